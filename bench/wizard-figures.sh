#!/usr/bin/env bash
# Figures of the wizard's real window, on an X server (Xvfb), while it opens a season
# of 2,000 episodes (made once by make_season: six tracks, fonts, chapters and tags
# each), each printed with the command that produced it:
#  - the time until every root is in the tree and the caption is final (goal: at most
#    2 s), with the times at which a quarter, half and three quarters were in;
#  - the longest stall of the user-interface thread meanwhile, until page 2's choices
#    are made as well (goal: at most 100 ms), the five longest with what the window
#    showed around them, and the processor time that thread used (the window's own
#    work, apart from the passes on the workers);
#  - the longest stall while one file replaces them.
#
# usage: bench/wizard-figures.sh [WIZARD_BENCH [FOLDER]]
#   WIZARD_BENCH  the program (default: build/bench/wizard-bench)
#   FOLDER        where the files are made (default: bench/out; never in git)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bench=$(realpath "${1:-$root/build/bench/wizard-bench}")
out=${2:-$root/bench/out}

source "$root/bench/common.sh"
require_tools "ffmpeg mkvtoolnix xvfb xauth" ffmpeg mkvmerge xvfb-run
require_program "$bench" wizard-bench
mkdir -p "$out"
make_season "$out/season"
bash "$root/tests/support/make-media.sh" "$out/media"
echo "folder: $out/season ($(find "$out/season" -type f -name '*.mkv' | wc -l) files)"
# Read from memory, as a folder just browsed to is.
find "$out/season" -type f -exec cat {} + > /dev/null

command=(xvfb-run -a -s "-screen 0 1920x1080x24" env QT_QPA_PLATFORM=xcb "$bench" "$out/season" 2000 "$out/media/movie.mkv")
for run in 1 2 3; do
    # The load beside each run: the longest stall depends on what else the machine runs.
    echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
    echo "\$ ${command[*]}"
    "${command[@]}"
done
