#!/usr/bin/env bash
# Times the engine's run of one input (run-bench: version check, private folder, one
# mkvextract call with every mode, moves into place) on a file of more than 1 GB with
# every track, their timestamps, cues, tags, chapters and attachments, against
#   (1) mkvextract run directly with the same arguments (goal: at most 3 % slower), and
#   (2) one mkvextract call per mode: tracks; timestamps_v2; cues; tags; chapters;
#       attachments (goal: at most 0.65 of their time).
# Whole runs take turns, so that a change in the machine's load meets all alike; each
# is timed on the wall clock and by the processor time of all its processes.
#
# usage: bench/run-vs-mkvextract.sh [RUN_BENCH [FOLDER [ROUNDS]]]
#   RUN_BENCH  the program (default: build/bench/run-bench)
#   FOLDER     where the file is made once and kept, and the outputs are written
#              (default: /dev/shm/qorvex-bench: disk writes would drown the difference)
#   ROUNDS     timed rounds (default 11), after one untimed
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bench=$(realpath "${1:-$root/build/bench/run-bench}")
out=$(realpath -m "${2:-/dev/shm/qorvex-bench}")
rounds=${3:-11}

source "$root/bench/common.sh"
require_tools "ffmpeg mkvtoolnix python3" ffmpeg mkvmerge mkvextract python3
require_program "$bench" run-bench

mkdir -p "$out"
big=$out/run-1GB.mkv
if [ ! -f "$big" ]; then
    # 175 s of 8-channel 32-bit PCM at 192 kHz (1.07 GB), the small AC3, subtitle, VP8
    # and Vorbis streams of the test media, two attachments, chapters and tags.
    bash "$root/tests/support/make-media.sh" "$out/media"
    make_long_pcm 175 "$out/long.wav"
    mkvmerge --quiet -o "$big.part" "$out/long.wav" "$out/media/audio.ac3" \
        --sub-charset 0:UTF-8 "$out/media/subtitles.srt" "$out/media/ffmpeg.webm" \
        --attach-file "$out/media/cover.jpg" --attach-file "$out/media/notes.txt" \
        --chapters "$out/media/chapters.xml" --global-tags "$out/media/tags.xml" || [ $? -eq 1 ]
    rm "$out/long.wav"
    mv "$big.part" "$big"
fi
echo "file: $big ($(stat -c %s "$big") bytes)"

# Track 3 (VP8) is the one with cue points.
names=(0=long.wav 1=audio.ac3 2=subtitles.srt 3=video.ivf 4=audio.ogg)
engine=("$bench" mkvextract "$big" "$out/engine")
direct=(mkvextract "$big" --gui-mode --ui-language en_US)
tracks=(tracks) timestamps=(timestamps_v2) attachments=(attachments)
for name in "${names[@]}"; do
    id=${name%%=*}
    engine+=("track:$name" "timestamps:$id=timestamps$id.txt")
    tracks+=("$id:$out/direct/${name#*=}")
    timestamps+=("$id:$out/direct/timestamps$id.txt")
done
for id in 1 2; do
    engine+=("attachment:$id=attachment$id")
    attachments+=("$id:$out/direct/attachment$id")
done
engine+=(chapters=chapters.xml tags=tags.xml cues:3=cues3.txt)
chapters=(chapters "$out/direct/chapters.xml")
tags=(tags "$out/direct/tags.xml")
cues=(cues "3:$out/direct/cues3.txt")
# In the order the engine gives the modes.
direct+=("${tracks[@]}" "${attachments[@]}" "${chapters[@]}" "${tags[@]}" "${timestamps[@]}" "${cues[@]}")
per_mode=()
for mode in tracks timestamps cues tags chapters attachments; do
    declare -n words=$mode
    per_mode+=("$(printf '%q ' mkvextract "$big" --gui-mode --ui-language en_US "${words[@]}")")
done

echo "engine:     ${engine[*]}"
echo "direct:     ${direct[*]}"
for command in "${per_mode[@]}"; do echo "per mode:   $command"; done

# All three must write the same files (the Ogg stream's serial number is random).
written() { (cd "$1" && md5sum $(ls | grep -v '\.ogg$') && stat -c '%n %s' *); }
rm -rf "$out/engine" "$out/direct"
"${engine[@]}" >/dev/null || { echo "the engine's run did not complete" >&2; exit 1; }
mkdir -p "$out/direct"
"${direct[@]}" >/dev/null
[ "$(written "$out/engine")" = "$(written "$out/direct")" ] || { echo "the engine and mkvextract wrote different files" >&2; exit 1; }
rm -rf "$out/direct" && mkdir -p "$out/direct"
for command in "${per_mode[@]}"; do eval "$command" >/dev/null; done
[ "$(written "$out/engine")" = "$(written "$out/direct")" ] || { echo "the calls per mode wrote different files" >&2; exit 1; }

echo
python3 - "$out" "$rounds" "$(printf '%q ' "${engine[@]}")" "$(printf '%q ' "${direct[@]}")" "${per_mode[@]}" <<'PY'
import os, resource, shlex, shutil, statistics, subprocess, sys, time
out, rounds = sys.argv[1], int(sys.argv[2])
engine, direct = shlex.split(sys.argv[3]), shlex.split(sys.argv[4])
per_mode = [shlex.split(command) for command in sys.argv[5:]]

def cpu():
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    return usage.ru_utime + usage.ru_stime

# Wall time, and the processor time of the commands and every process they waited for
# (less sensitive to the machine's other load).
def timed(commands, folder):
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    start, start_cpu = time.perf_counter(), cpu()
    for command in commands:
        subprocess.run(command, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return time.perf_counter() - start, cpu() - start_cpu

runs = {"engine": ([engine], f"{out}/engine"), "mkvextract, one call": ([direct], f"{out}/direct"),
        "mkvextract, one call per mode": (per_mode, f"{out}/direct")}
times = {name: ([], []) for name in runs}
names = list(runs)
for round in range(1 + rounds):
    # Each takes its turn at going first.
    for name in names[round % 3:] + names[:round % 3]:
        wall, processor = timed(*runs[name])
        if round:
            times[name][0].append(wall)
            times[name][1].append(processor)
for name, (walls, processors) in times.items():
    print(f"{name:30} wall median {statistics.median(walls):.3f} s (min {min(walls):.3f}, max {max(walls):.3f}), "
          f"processor median {statistics.median(processors):.3f} s ({len(walls)} runs)")
for name, goal in (("mkvextract, one call", "at most 1.03"), ("mkvextract, one call per mode", "at most 0.65")):
    ratios = [statistics.median(times["engine"][i]) / statistics.median(times[name][i]) for i in (0, 1)]
    print(f"engine / {name}: wall medians {ratios[0]:.4f}, processor medians {ratios[1]:.4f} (goal: {goal})")
PY
