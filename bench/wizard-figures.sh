#!/usr/bin/env bash
# Figures of the wizard's window while it opens a folder of 2,000 small Matroska files
# (made once by make_matroska_folder), on Qt's offscreen platform, each printed with
# the command that produced it:
#  - the longest stall of the user-interface thread while the files are read and
#    listed (goal: at most 100 ms);
#  - the time until all are listed (goal: at most 2 s);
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
require_tools "ffmpeg mkvtoolnix" ffmpeg mkvmerge
require_program "$bench" wizard-bench
mkdir -p "$out"
bash "$root/tests/support/make-media.sh" "$out/media"
make_matroska_folder "$out/media" "$out/matroska-2000"
echo "folder: $out/matroska-2000 ($(find "$out/matroska-2000" -type f ! -name .complete | wc -l) files)"
# Read from memory, as a folder just browsed to is.
find "$out/matroska-2000" -type f -exec cat {} + > /dev/null

for run in 1 2 3; do
    echo "\$ QT_QPA_PLATFORM=offscreen $bench $out/matroska-2000 2000 $out/media/movie.mkv"
    QT_QPA_PLATFORM=offscreen "$bench" "$out/matroska-2000" 2000 "$out/media/movie.mkv"
done
