#!/usr/bin/env bash
# Plays every music file of the Sound folder offline and checks what its use
# asks for: each MIDI file is a format 1 Standard MIDI File that FluidSynth
# renders to sound (peak above 100) of the right length; start.mp3 is MPEG
# Layer III of about a second by its frames (the sound_sdl tests decode it
# through SDL2_mixer and check that it sounds). Prints one line per file.
#
#   tests/sound/music_files.sh [SOUNDFONT [FOLDER]]
#   (default: TimGM6mb and the repository's assets/Sound)
#
# Exit status 77, nothing checked, when FluidSynth, Python 3 or the soundfont
# is missing.
set -u
soundfont=${1:-/usr/share/sounds/sf2/TimGM6mb.sf2}
folder=${2:-"$(cd "$(dirname "$0")/../.." && pwd)/assets/Sound"}

for tool in fluidsynth python3; do
  command -v "$tool" >/dev/null || { echo "music_files: $tool is not installed" >&2; exit 77; }
done
[ -f "$soundfont" ] || { echo "music_files: no soundfont at $soundfont" >&2; exit 77; }
[ -d "$folder" ] || { echo "music_files: no folder $folder" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# file, shortest and longest seconds: loops must last, one-shots must fit.
midi_files=(
  "bgm1.mid 30 600" "retrace.mid 5 600" "lascia.mid 30 600" "samba.mid 30 600"
  "inv4.mid 5 600" "inv7.mid 5 600" "spring02.mid 30 600" "kanon3.mid 20 45"
  "running.mid 30 600" "fan1.mid 8 13" "shock3.mid 1.5 8"
)
status=0

for entry in "${midi_files[@]}"; do
  read -r name shortest longest <<<"$entry"
  file="$folder/$name"
  if [ ! -f "$file" ]; then
    echo "FAIL $name: missing"; status=1; continue
  fi
  rm -f "$work/out.raw"
  if ! fluidsynth -ni -T raw -F "$work/out.raw" -r 44100 "$soundfont" "$file" \
    >"$work/log" 2>&1; then
    echo "FAIL $name: fluidsynth failed:"; sed 's/^/    /' "$work/log"; status=1; continue
  fi
  if ! python3 - "$file" "$work/out.raw" "$shortest" "$longest" <<'EOF'; then status=1; fi
import sys
from array import array

name, raw, shortest, longest = sys.argv[1], sys.argv[2], float(sys.argv[3]), float(sys.argv[4])
label = name.rsplit("/", 1)[-1]
with open(name, "rb") as f:
    head = f.read(14)
if head[:4] != b"MThd" or int.from_bytes(head[8:10], "big") != 1:
    print(f"FAIL {label}: not a format 1 Standard MIDI File")
    sys.exit(1)
samples = array("h")
try:
    with open(raw, "rb") as f:
        samples.frombytes(f.read())
except FileNotFoundError:
    pass
if sys.byteorder == "big":
    samples.byteswap()
peak = max(max(samples, default=0), -min(samples, default=0))
# FluidSynth goes on rendering silence for a few seconds after the end, so
# the length is up to the last sample within 40 dB of the peak.
end = len(samples)
while end > 0 and abs(samples[end - 1]) * 100 <= peak:
    end -= 1
seconds = end / 2 / 44100  # stereo, 44.1 kHz
problems = []
if peak <= 100:
    problems.append(f"silent (peak {peak})")
if not shortest <= seconds <= longest:
    problems.append(f"{seconds:.1f} s, wanted {shortest:g}-{longest:g} s")
verdict = "FAIL" if problems else "ok  "
detail = "; ".join(problems) if problems else f"{seconds:.1f} s, peak {peak}"
print(f"{verdict} {label}: {detail}")
sys.exit(1 if problems else 0)
EOF
done

# start.mp3: an MPEG audio frame (after any ID3 tag), about a second long by
# its frames.
mp3="$folder/start.mp3"
if [ ! -f "$mp3" ]; then
  echo "FAIL start.mp3: missing"; status=1
else
  if ! python3 - "$mp3" <<'EOF'; then status=1; fi
import sys

path = sys.argv[1]
data = open(path, "rb").read()
at = 0
if data[:3] == b"ID3":
    at = 10 + sum((data[6 + i] & 0x7F) << (7 * (3 - i)) for i in range(4))
rates = {3: [44100, 48000, 32000], 2: [22050, 24000, 16000], 0: [11025, 12000, 8000]}
kbps = {3: [0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320],
        2: [0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160]}
frames = samples = 0
while at + 4 <= len(data):
    b1, b2, b3 = data[at + 1], data[at + 2], data[at + 3]
    version, layer = (b1 >> 3) & 3, (b1 >> 1) & 3
    if data[at] != 0xFF or b1 & 0xE0 != 0xE0 or version == 1 or layer != 1:
        break  # only Layer III frames; anything else ends the audio
    rate_index, bitrate_index = (b2 >> 2) & 3, b2 >> 4
    if rate_index == 3 or bitrate_index in (0, 15):
        break
    rate = rates[version][rate_index]
    bitrate = kbps[3 if version == 3 else 2][bitrate_index] * 1000
    per_frame = 1152 if version == 3 else 576
    size = (144 if version == 3 else 72) * bitrate // rate + ((b2 >> 1) & 1)
    side = (32 if b3 >> 6 != 3 else 17) if version == 3 else (17 if b3 >> 6 != 3 else 9)
    body = data[at + 4 + side:at + 4 + side + 4]
    if not (frames == 0 and body in (b"Xing", b"Info")):  # the encoder's tag frame
        samples += per_frame
    frames += 1
    at += size
if frames == 0:
    print("FAIL start.mp3: no MPEG audio frame header")
    sys.exit(1)
seconds = samples / rate
problems = []
if not 0.7 <= seconds <= 1.5:
    problems.append(f"{seconds:.2f} s by its frames, wanted 0.7-1.5 s")
detail = f"{frames} frames, {seconds:.2f} s"
print(f"{'FAIL' if problems else 'ok  '} start.mp3: {'; '.join(problems) or detail}")
sys.exit(1 if problems else 0)
EOF
fi

if [ $status -ne 0 ]; then
  echo "music_files: some music files in $folder are not as the game needs them" >&2
fi
exit $status
