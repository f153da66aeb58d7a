#!/usr/bin/env bash
# The installed game finds its own music and manual and shows its first
# screen: installs the build into a temporary prefix and starts it with
# --smoke. Usage: installed_game_starts.sh BUILD_DIR
set -euo pipefail
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
prefix=$root/usr

cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }
[ -x "$prefix/bin/zekra" ] || fail "no bin/zekra"
[ -x "$prefix/bin/zekra-cli" ] || fail "no bin/zekra-cli"
for piece in bgm1.mid fan1.mid start.mp3; do
  [ -s "$prefix/share/zekra/Sound/$piece" ] || fail "no share/zekra/Sound/$piece"
done
[ -s "$prefix/share/zekra/manual/index.html" ] || fail "no manual"
for picture in $(grep -o 'images/[a-z0-9-]*\.png' "$prefix/share/zekra/manual/index.html" | sort -u); do
  [ -s "$prefix/share/zekra/manual/$picture" ] || fail "the manual's $picture is not installed"
done

# A desktop program: its menu entry, its icon at every size, its AppStream
# description, each valid.
desktop=$prefix/share/applications/io.zekra.Zekra.desktop
metainfo=$prefix/share/metainfo/io.zekra.Zekra.metainfo.xml
[ -s "$desktop" ] || fail "no menu entry"
[ -s "$metainfo" ] || fail "no AppStream metainfo"
desktop-file-validate "$desktop" || fail "the menu entry is not valid"
appstreamcli validate --no-net "$metainfo" >/dev/null || fail "the metainfo is not valid"
grep -q "^Exec=zekra$" "$desktop" || fail "the menu entry does not start zekra"
grep -q "^Icon=zekra$" "$desktop" || fail "the menu entry has not the game's icon"
for side in 16 22 24 32 48 64 128 256 512; do
  icon=$prefix/share/icons/hicolor/${side}x${side}/apps/zekra.png
  [ -s "$icon" ] || fail "no ${side}px icon"
  # PNG header: width and height as big-endian words at bytes 16 and 20.
  size=$(od -A n -t u1 -j 16 -N 8 "$icon" | awk '{print $3*256+$4 "x" $7*256+$8}')
  [ "$size" = "${side}x${side}" ] || fail "the ${side}px icon is $size"
done

out=$(timeout 60 "$prefix/bin/zekra" --smoke --data "$root/data")
echo "$out"
grep -Eq '^zekra: .+ shown after [0-9]+ ms, [0-9]+ MiB resident$' <<<"$out" ||
  fail "no first screen reported"
grep -Fxq "zekra: music $prefix/share/zekra/Sound" <<<"$out" ||
  fail "the installed game does not play its installed music"
grep -Fxq "zekra: manual $prefix/share/zekra/manual/index.html" <<<"$out" ||
  fail "the installed game does not open its installed manual"
# With a horse left from the last time, the first window is the question
# whether to resume it, and the smoke run ends there too.
resumed=$root/resumed
mkdir -p "$resumed"
"$prefix/bin/zekra-cli" foal --seed 1 --name マタアエタネ --out "$root/foal.dat" >/dev/null
"$prefix/bin/zekra-cli" record dump "$root/foal.dat" |
  jq '.GameTime = 50 | .WeeksLeft = 150 | .Money = {"type": "Double", "value": 5000}' >"$root/horse.json"
"$prefix/bin/zekra-cli" record write "$root/horse.json" "$resumed/log.dat"
out=$(timeout 60 "$prefix/bin/zekra" --smoke --data "$resumed")
grep -q '^zekra: 前回育成していた馬が残っています！ shown after ' <<<"$out" ||
  fail "no resume question shown: $out"
echo "installed and started"
