#!/usr/bin/env bash
# zekra-cli week as a player's script calls it: the JSON keys in order, the
# autosave in the data folder given, and the exit statuses of refusals.
set -u
cli=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$cli" foal --seed 7 --out "$work/horse.dat" >/dev/null || fail "no foal to play with"

"$cli" week --horse "$work/horse.dat" --seed 3 --data "$work/ranch" --out "$work/after.dat" \
  >"$work/week.json" 2>"$work/err" || fail "a default week failed: $(cat "$work/err")"
keys=$(grep -o '^  "[A-Za-z]*"' "$work/week.json" | tr -d ' "' | paste -sd,)
[ "$keys" = "Choices,Cost,Bankrupt,Report,LogEntry,Advice,RaceWeek,RaceReport,Retired,HallOfFameRank,Autosaved,MainScreen,HostCalls,DrawsUsed,Record" ] ||
  fail "keys out of order: $keys"
grep -q '^  "Cost": " 12",$' "$work/week.json" || fail "the cost of the default week"
grep -q '^  "Autosaved": true,$' "$work/week.json" || fail "not autosaved"
cmp -s "$work/ranch/log.dat" "$work/after.dat" || fail "the autosave is not the horse written by --out"
"$cli" record dump "$work/after.dat" | grep -q '"GameTime": 1,' || fail "the week did not advance"

"$cli" week --horse "$work/horse.dat" --training 8 --seed 1 --data "$work/never" >"$work/out" 2>"$work/err"
[ $? -eq 2 ] || fail "a menu not offered: exit status is not 2"
[ -s "$work/out" ] && fail "a refused week printed a result"
[ -e "$work/never" ] && fail "a refused week made its data folder"
grep -q 'not offered' "$work/err" || fail "no clear message: $(cat "$work/err")"

"$cli" week --horse "$work/none.dat" --seed 1 >/dev/null 2>&1
[ $? -eq 2 ] || fail "a missing horse file: exit status is not 2"
echo "zekra-cli week end to end: all checks passed"
