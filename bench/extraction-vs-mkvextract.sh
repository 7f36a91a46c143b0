#!/usr/bin/env bash
# Times the extraction of every track of a file of more than 1 GB through the run
# machinery (extraction-bench: the commands built, started, watched and completed as
# the wizard does, without a window) against mkvextract run directly with the same
# arguments, taking turns. The run is timed twice: as a whole process, and from Next
# to its end (without the program's own start, which the wizard has behind it).
# Goal: at most 3 % slower.
#
# usage: bench/extraction-vs-mkvextract.sh [EXTRACTION_BENCH [FOLDER]]
#   EXTRACTION_BENCH  the program (default: build/bench/extraction-bench)
#   FOLDER            where the 1 GB file is made once and kept, and the tracks are
#                     written (default: bench/out); a folder in memory such as
#                     /dev/shm/qorvex-bench keeps disk writes from drowning the difference
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bench=$(realpath "${1:-$root/build/bench/extraction-bench}")
out=$(realpath -m "${2:-$root/bench/out}")

source "$root/bench/common.sh"
require_tools "ffmpeg mkvtoolnix python3" ffmpeg mkvmerge mkvextract python3
require_program "$bench" extraction-bench

mkdir -p "$out"
big=$out/extraction-1GB.mkv
if [ ! -f "$big" ]; then
    # 175 s of 8-channel 32-bit PCM at 192 kHz (1.07 GB), and the small AC3, subtitle,
    # VP8 and Vorbis streams of the test media.
    bash "$root/tests/support/make-media.sh" "$out/media"
    make_long_pcm 175 "$out/long.wav"
    mkvmerge --quiet -o "$big.part" "$out/long.wav" "$out/media/audio.ac3" \
        --sub-charset 0:UTF-8 "$out/media/subtitles.srt" "$out/media/ffmpeg.webm" || [ $? -eq 1 ]
    rm "$out/long.wav"
    mv "$big.part" "$big"
fi
echo "file: $big ($(stat -c %s "$big") bytes)"

tools=$(dirname "$(command -v mkvextract)")/
tracks=$out/tracks
mkdir -p "$tracks"
items=("Track 1 : Audio A_PCM/INT/LIT" "Track 2 : Audio Dolby AC3 (A_AC3)"
       "Track 3 : Subtitles UTF-8 Plain Text (S_TEXT/UTF8)" "Track 4 : Video V_VP8" "Track 5 : Audio A_VORBIS")
name=$tracks/extraction-1GB_Track
through_run="$bench $tools $big $tracks/"
for item in "${items[@]}"; do through_run+=" '$item'"; done
direct="mkvextract tracks $big 0:${name}1.wav 1:${name}2.ac3 2:${name}3.srt 3:${name}4.ivf 4:${name}5.ogg --ui-language en_US"

# Both must write the same five files (the Ogg stream's serial number is random).
written() { md5sum "$name"1.wav "$name"2.ac3 "$name"3.srt "$name"4.ivf; stat -c '%n %s' "$tracks"/*; }
rm -f "$tracks"/*
eval "$through_run" 2>/dev/null || { echo "the run did not complete" >&2; exit 1; }
sums=$(written)
rm -f "$tracks"/*
$direct >/dev/null
[ "$sums" = "$(written)" ] || { echo "the two wrote different files" >&2; exit 1; }

# The two commands alternate, so that a change in the machine's load meets both alike.
echo
python3 - "$through_run" "$direct" <<'PY'
import shlex, statistics, subprocess, sys, time
through_run, direct = shlex.split(sys.argv[1]), shlex.split(sys.argv[2])
times = {"run, whole process": [], "run, Next to end": [], "mkvextract directly": []}
def timed(command, **options):
    start = time.perf_counter()
    result = subprocess.run(command, check=True, **options)
    return time.perf_counter() - start, result.stdout

for round in range(2 + 21):
    # Each goes first every other round.
    for turn in ((0, 1) if round % 2 else (1, 0)):
        if turn == 0:
            whole, output = timed(through_run, capture_output=True, text=True)
        else:
            alone, _ = timed(direct, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if round >= 2:
        times["run, whole process"].append(whole)
        times["run, Next to end"].append(float(output))
        times["mkvextract directly"].append(alone)
for name, values in times.items():
    print(f"{name:20} median {statistics.median(values):.3f} s, min {min(values):.3f} s, "
          f"max {max(values):.3f} s ({len(values)} runs)")
base = times["mkvextract directly"]
for name in ("run, whole process", "run, Next to end"):
    values = times[name]
    print(f"{name} / mkvextract directly: medians {statistics.median(values) / statistics.median(base):.4f}, "
          f"minimums {min(values) / min(base):.4f}")
print("goal: at most 1.03")
PY
