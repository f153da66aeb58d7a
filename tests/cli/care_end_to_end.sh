#!/usr/bin/env bash
# zekra-cli care as a player's script calls it: the JSON keys in order and the
# exit statuses of a week that runs, a choice not offered and too few draws.
set -u
cli=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# A record file assembled byte by byte: name "マロン", Money Integer 1000,
# everything else 0 (mood 0: the temper takes a draw).
{
  printf '\x06\x00\x83\x7d\x83\x8d\x83\x93'
  head -c 278 /dev/zero
  printf '\x02\x00\xe8\x03'
  head -c 34 /dev/zero
} >"$work/horse.dat"

before=$(md5sum <"$work/horse.dat")
draws=0.5,0.5,0.5,0.5,0.5,0.5,0.5,0.5,0.5,0.5,0.5,0.5
"$cli" care --horse "$work/horse.dat" --draws "$draws" >"$work/week.json" 2>"$work/err" ||
  fail "a default week failed: $(cat "$work/err")"
keys=$(grep -o '^  "[A-Za-z]*"' "$work/week.json" | tr -d ' "' | paste -sd,)
[ "$keys" = "Choices,Cost,TrainingGrade,FeedGrade,Report,DrawsUsed,Record" ] ||
  fail "keys out of order: $keys"
grep -q '^  "Cost": " 12",$' "$work/week.json" || fail "cost of the default week"
grep -q '^  "DrawsUsed": 11,$' "$work/week.json" || fail "draws used"
grep -q '"FaceState": 6,' "$work/week.json" || fail "the face derived from the mood"
[ "$(md5sum <"$work/horse.dat")" = "$before" ] || fail "the week changed the horse file"

"$cli" care --horse "$work/horse.dat" --training 8 --seed 1 >"$work/out" 2>"$work/err"
[ $? -eq 2 ] || fail "a menu not offered: exit status is not 2"
[ -s "$work/out" ] && fail "a refused week printed a result"
grep -q 'not offered' "$work/err" || fail "no clear message: $(cat "$work/err")"

"$cli" care --horse "$work/horse.dat" --training 3 --intensity 0 --seed 1 >/dev/null 2>&1
[ $? -eq 2 ] || fail "an intensity the menu forbids: exit status is not 2"

"$cli" care --horse "$work/horse.dat" --draws 0.5,0.5,0.5 >"$work/out" 2>"$work/err"
[ $? -eq 2 ] || fail "too few draws: exit status is not 2"
[ -s "$work/out" ] && fail "too few draws printed a result"

"$cli" care --horse "$work/none.dat" --seed 1 >/dev/null 2>&1
[ $? -eq 2 ] || fail "a missing horse file: exit status is not 2"
echo "zekra-cli care end to end: all checks passed"
