#!/usr/bin/env bash
# zekra-cli as a player's script calls it: exit statuses and a byte-exact
# round trip of a record file through its JSON dump.
set -u
cli=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$cli" record dump "$work/none.dat" 2>"$work/err" && fail "dump of a missing file succeeded"
[ $? -eq 2 ] || fail "dump of a missing file: exit status is not 2"
[ -e "$work/none.dat" ] && fail "dump created the file it was asked to read"
grep -q 'no such file' "$work/err" || fail "no clear message: $(cat "$work/err")"

# A record file assembled byte by byte: name "マロン", Money Integer 1000.
{
  printf '\x06\x00\x83\x7d\x83\x8d\x83\x93'
  head -c 278 /dev/zero
  printf '\x02\x00\xe8\x03'
  head -c 34 /dev/zero
} >"$work/horse.dat"
[ "$(stat -c %s "$work/horse.dat")" -eq 324 ] || fail "fixture size"

"$cli" record dump "$work/horse.dat" >"$work/horse.json" || fail "dump failed"
grep -q '"Name": "マロン"' "$work/horse.json" || fail "name not in dump"
"$cli" record write "$work/horse.json" "$work/again.dat" || fail "write failed"
cmp "$work/horse.dat" "$work/again.dat" || fail "round trip changed the bytes"

"$cli" record write - "$work/stdin.dat" <"$work/horse.json" || fail "write from stdin failed"
cmp "$work/horse.dat" "$work/stdin.dat" || fail "stdin round trip changed the bytes"

echo '{"Name": "x"}' >"$work/bad.json"
"$cli" record write "$work/bad.json" "$work/bad.dat" 2>/dev/null
[ $? -eq 2 ] || fail "incomplete JSON: exit status is not 2"
[ -e "$work/bad.dat" ] && fail "a refused write left a file"
"$cli" calendar --class 5 44 >"$work/derby.json" || fail "calendar failed"
grep -q '"RaceName": "英ダービー"' "$work/derby.json" || fail "week 44 is not the derby"
"$cli" calendar --class 13 2>/dev/null
[ $? -eq 2 ] || fail "calendar with class 13: exit status is not 2"

"$cli" foal --seed 7 --out "$work/foal.dat" >"$work/foal.json" || fail "foal failed"
"$cli" record dump "$work/foal.dat" >"$work/foal-dump.json" || fail "dump of the foal failed"
grep -q '"EntryWeek": -1' "$work/foal-dump.json" || fail "the foal's file is not a new foal"
"$cli" foal --draws 0.5,0.5 --out "$work/short.dat" 2>/dev/null
[ $? -eq 2 ] || fail "foal with too few draws: exit status is not 2"
[ -e "$work/short.dat" ] && fail "a foal that ran out of draws left a file"

"$cli" race --seed 7 --week 12 --horse "$work/foal.dat" >"$work/race.json" || fail "race failed"
"$cli" race --seed 7 --week 12 >"$work/race-again.json" || fail "race of the seed's foal failed"
cmp -s "$work/race.json" "$work/race-again.json" || fail "the foal's file ran another race"
grep -q '"WinnerTime": "[0-9]*:[0-9]*:[0-9]"' "$work/race.json" || fail "no winner's time"
"$cli" race --seed 7 --week 1 --class 5 --trace "$work/none.jsonl" 2>/dev/null
[ $? -eq 2 ] || fail "race of a week without one: exit status is not 2"
[ -e "$work/none.jsonl" ] && fail "a refused race left a trace"
echo "zekra-cli end to end: all checks passed"
