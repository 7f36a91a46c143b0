#!/usr/bin/env bash
# Figures of the Matroska reader, each printed with the command that produced it:
#  1. read system calls of one information pass (open, GetSize, Parse) on ordinary
#     mkvmerge and FFmpeg files whose headers fit in 64 KiB (goal: at most 10);
#  2. the time of a pass on a 2 GB file against a 2 MB file with the same headers
#     (goal: the same);
#  3. the peak memory of a pass over a file with a 200 MB attachment against the same
#     file without it (goal: no more).
#
# usage: bench/reader-figures.sh [READER_BENCH [FOLDER]]
#   READER_BENCH  the program (default: build/bench/reader-bench)
#   FOLDER        where the files are made (default: bench/out; never in git)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bench=$(realpath "${1:-$root/build/bench/reader-bench}")
out=${2:-$root/bench/out}

source "$root/bench/common.sh"
require_tools "strace ffmpeg mkvtoolnix" strace ffmpeg mkvmerge
require_program "$bench" reader-bench
mkdir -p "$out"
bash "$root/tests/support/make-media.sh" "$out/media"

run() {
    echo "\$ $*"
    "$@"
}

echo "== 1. read system calls of one information pass"
for name in movie.mkv vfw.mkv audio.mka ffmpeg.mkv ffmpeg-pipe.mkv; do
    file=$out/media/$name
    # -P keeps only the calls on the file itself, not those of the program's start.
    echo "\$ strace -c -e trace=read,pread64 -P $file $bench pass $file"
    strace -c -e trace=read,pread64 -P "$file" "$bench" pass "$file" 2>&1 | grep -E 'Parse|pread64|read$|total'
done

echo
echo "== 2. time of a pass: 2 MB against 2 GB, same headers"
run "$bench" make "$out/reader-2MB.mkv" 2000000
run "$bench" make "$out/reader-2GB.mkv" 2000000000
ls -ls "$out/reader-2MB.mkv" "$out/reader-2GB.mkv"
run "$bench" time "$out/reader-2MB.mkv" 1000
run "$bench" time "$out/reader-2GB.mkv" 1000

echo
echo "== 3. peak memory: with a 200 MB attachment against without"
if [ ! -f "$out/reader-with-attachment.mkv" ]; then
    head -c 200M /dev/urandom > "$out/reader-attachment.bin"
    mkvmerge --quiet -o "$out/reader-with-attachment.mkv" "$out/media/video.mp4" \
        --attachment-mime-type application/octet-stream --attach-file "$out/reader-attachment.bin"
    mkvmerge --quiet -o "$out/reader-without-attachment.mkv" "$out/media/video.mp4"
    rm "$out/reader-attachment.bin"
fi
ls -l "$out/reader-with-attachment.mkv" "$out/reader-without-attachment.mkv"
run "$bench" pass "$out/reader-without-attachment.mkv"
run "$bench" pass "$out/reader-with-attachment.mkv"
