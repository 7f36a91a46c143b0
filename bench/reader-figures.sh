#!/usr/bin/env bash
# Figures of the Matroska reader, each printed with the command that produced it:
#  1. read system calls of one information pass (open, GetSize, Parse) on ordinary
#     mkvmerge and FFmpeg files whose headers fit in 64 KiB (goal: at most 10);
#  2. the time of a pass on a 2 GB file against a 2 MB file with the same headers
#     (goal: the same);
#  3. the peak memory of a pass over a file with a 200 MB attachment against the same
#     file without it (goal: no more);
#  4. the time and peak memory of a pass over crafted files: 1,000,000 empty
#     TrackEntries, 300,000 empty editions, a valid start followed by 2 GB of zeros,
#     a CodecPrivate of 1 GiB, and the worst cases of the pass's own limits (10,000,000
#     Voids, 40 texts of 1 MiB, 65,536 named chapters); then qorvex-info over each, as
#     a whole process (goal: under 1 s and 64 MiB each);
#  5. the same over real files: the largest of the test media, a 2 GB file made by
#     mkvmerge (the one bench/info-vs-mkvinfo.sh uses; made once, it takes a while),
#     and two hours of sound with a cue point for every block (22,719), whose Cues the
#     pass reads.
#
# usage: bench/reader-figures.sh [READER_BENCH [FOLDER [QORVEX_INFO]]]
#   READER_BENCH  the program (default: build/bench/reader-bench)
#   FOLDER        where the files are made (default: bench/out; never in git)
#   QORVEX_INFO   the command for part 4 (default: build/commands/qorvex-info)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bench=$(realpath "${1:-$root/build/bench/reader-bench}")
out=${2:-$root/bench/out}
info=$(realpath "${3:-$root/build/commands/qorvex-info}")

source "$root/bench/common.sh"
require_tools "strace ffmpeg mkvtoolnix time" strace ffmpeg mkvmerge /usr/bin/time
require_program "$bench" reader-bench
require_program "$info" qorvex-info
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

echo
echo "== 4. time and peak memory of a pass over crafted files"
kinds=(tracks editions zeros codec-private voids texts chapters)
for kind in "${kinds[@]}"; do
    file=$out/reader-crafted-$kind.mkv
    run "$bench" craft "$kind" "$file"
    ls -ls "$file"
    run "$bench" pass "$file"
done
for kind in "${kinds[@]}"; do
    # Exit status 2 is qorvex-info's for a file it could not read (the zeros, the Voids).
    file=$out/reader-crafted-$kind.mkv
    echo "\$ /usr/bin/time -f '%e s, peak resident memory %M KiB' $info $file >/dev/null"
    /usr/bin/time -f "%e s, peak resident memory %M KiB" "$info" "$file" >/dev/null || true
done

echo
echo "== 5. time and peak memory of a pass over real files"
largest=$(ls -S "$out"/media/*.mk[av] "$out"/media/*.webm | head -n 1)
big=$out/info-2GB.mkv
make_big_mkv "$root" "$out" "$big"
cued=$out/reader-cues-2h.mkv
if [ ! -f "$cued" ]; then
    ffmpeg -nostdin -hide_banner -loglevel error -y -f lavfi -i "sine=frequency=440:sample_rate=8000:duration=7200" \
        -c:a pcm_s16le "$out/reader-2h.wav"
    mkvmerge --quiet -o "$cued" --cues 0:all "$out/reader-2h.wav"
    rm "$out/reader-2h.wav"
fi
for file in "$largest" "$big" "$cued"; do
    ls -l "$file"
    "$bench" pass "$file" >/dev/null # once to bring it into the page cache
    run "$bench" pass "$file"
done
