#!/usr/bin/env bash
# Times qorvex-extract's planning of a folder of 2,000 small Matroska files (made once
# by make_matroska_folder): the search of the folder, an information pass per file on
# worker threads, the plan and its conflicts, as whole --dry-run processes (hyperfine,
# files in memory). Goal: well under a second or two. Once with the outputs of each
# input in a subfolder beside it, once with every output in one folder and the rename
# policy (hundreds of attachments of the same name).
#
# usage: bench/extract-plan.sh [QORVEX_EXTRACT [FOLDER]]
#   QORVEX_EXTRACT  the program (default: build/commands/qorvex-extract)
#   FOLDER          where the files are made (default: bench/out; never in git)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
extract=$(realpath "${1:-$root/build/commands/qorvex-extract}")
out=${2:-$root/bench/out}

source "$root/bench/common.sh"
require_tools "hyperfine ffmpeg mkvtoolnix" hyperfine ffmpeg mkvmerge mkvextract
require_program "$extract" qorvex-extract
mkdir -p "$out"
bash "$root/tests/support/make-media.sh" "$out/media"
folder=$out/matroska-2000
make_matroska_folder "$out/media" "$folder"
echo "folder: $folder ($(find "$folder" -type f ! -name .complete | wc -l) files)"
find "$folder" -type f -exec cat {} + > /dev/null

selection="-t audio:jpn+ger,subtitles:eng+fre -a -c xml -g --mkvextract mkvextract --dry-run"
beside="$extract $selection --subfolder {file} $folder"
together="$extract $selection --on-conflict rename -o $out/extract-plan-out $folder"
for command in "$beside" "$together"; do
    echo "\$ $command | grep -c ' -> '"
    $command | grep -c ' -> '
done
echo
hyperfine -N --warmup 2 --runs 10 "$beside" "$together"
