#!/usr/bin/env bash
# Times qorvex-info against mkvinfo on the same 2 GB Matroska file, as whole
# processes (hyperfine), and measures the peak memory of each (/usr/bin/time -v).
# Goal: qorvex-info at least twice as fast, with less memory.
#
# usage: bench/info-vs-mkvinfo.sh [QORVEX_INFO [FOLDER]]
#   QORVEX_INFO  the program (default: build/commands/qorvex-info)
#   FOLDER       where the 2 GB file is made once and kept (default: bench/out)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
info=$(realpath "${1:-$root/build/commands/qorvex-info}")
out=${2:-$root/bench/out}

source "$root/bench/common.sh"
require_tools "hyperfine time ffmpeg mkvtoolnix" hyperfine /usr/bin/time ffmpeg mkvmerge mkvinfo
require_program "$info" qorvex-info

mkdir -p "$out"
big=$out/info-2GB.mkv
make_big_mkv "$root" "$out" "$big"
echo "file: $big ($(stat -c %s "$big") bytes)"

"$info" "$big" >/dev/null || { echo "qorvex-info did not read the file" >&2; exit 1; }

echo
hyperfine -N --warmup 3 --runs 50 "$info $big" "mkvinfo $big"

echo
for command in "$info" mkvinfo; do
    peak=0
    for _ in 1 2 3 4 5; do
        kb=$(/usr/bin/time -f %M "$command" "$big" 2>&1 >/dev/null | tail -n 1)
        ((kb > peak)) && peak=$kb
    done
    echo "peak memory of $(basename "$command") (largest of 5 runs): $peak KB"
done
