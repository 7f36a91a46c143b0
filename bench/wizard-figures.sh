#!/usr/bin/env bash
# Figures of the wizard's real window, on an X server (Xvfb), while it opens a season
# of 2,000 episodes (made once by make_season: six tracks, fonts, chapters and tags
# each), each printed with the command that produced it:
#  - from outside, as a screen reader meets it (wizard-window.py, under the desktop of
#    the window tests: Xvfb, the accessibility bus, Qt's accessibility on): the time
#    from the start of qorvex-wizard FOLDER until every root is in the tree and the
#    caption is final (goal: at most 2 s), and the longest the window took to answer;
#  - from inside (wizard-bench): the longest stall of the user-interface thread while
#    it lists them and makes page 2's choices (goal: at most 100 ms), the five longest
#    with what the window showed around them, the processor time that thread used, and
#    the longest stall while one file replaces them.
#
# usage: bench/wizard-figures.sh [BUILD [FOLDER]]
#   BUILD   the build folder, with -DQORVEX_BENCH=ON (default: build)
#   FOLDER  where the files are made (default: bench/out; never in git)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(realpath "${1:-$root/build}")
bench=$build/bench/wizard-bench
wizard=$build/app/qorvex-wizard
out=${2:-$root/bench/out}

source "$root/bench/common.sh"
require_tools "ffmpeg mkvtoolnix xvfb xauth" ffmpeg mkvmerge xvfb-run
require_program "$bench" wizard-bench
require_program "$wizard" qorvex-wizard
mkdir -p "$out"
make_season "$out/season"
bash "$root/tests/support/make-media.sh" "$out/media"
echo "folder: $out/season ($(find "$out/season" -type f -name '*.mkv' | wc -l) files)"
# Read from memory, as a folder just browsed to is.
find "$out/season" -type f -exec cat {} + > /dev/null

command=(bash "$root/tests/desktop/run-desktop.sh" /usr/bin/python3 "$root/bench/wizard-window.py" "$wizard" "$out/season" 2000)
for run in 1 2 3; do
    echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
    echo "\$ ${command[*]}"
    "${command[@]}"
done

command=(xvfb-run -a -s "-screen 0 1920x1080x24" env QT_QPA_PLATFORM=xcb "$bench" "$out/season" 2000 "$out/media/movie.mkv")
for run in 1 2 3; do
    # The load beside each run: the longest stall depends on what else the machine runs.
    echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
    echo "\$ ${command[*]}"
    "${command[@]}"
done
