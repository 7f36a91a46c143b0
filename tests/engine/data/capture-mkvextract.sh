#!/usr/bin/env bash
# Captures what an mkvextract says in the cases the parser tests read, and its answer
# to a track of each codec the codec table knows, into a folder named for its version
# (mkvextract-92): run it once for each new release.
# Usage: capture-mkvextract.sh MKVEXTRACT MEDIA_DIR CODEC_FILES
#        MEDIA_DIR: the media of tests/support/make-media.sh (build/tests/media)
#        CODEC_FILES: the program that makes the codecs' files
#                     (build/tests/presentation/codec-track-files)
set -euo pipefail
usage="usage: capture-mkvextract.sh MKVEXTRACT MEDIA_DIR CODEC_FILES"
tool=$(readlink -f "$(command -v "${1:?$usage}")")
media=$(cd "${2:?$usage}" && pwd)
codecFiles=$(readlink -f "${3:?$usage}")
version=$("$tool" --version | sed -nE '1s/^mkvextract v([0-9]+).*/\1/p')
[ -n "$version" ] || { echo "capture-mkvextract.sh: $tool tells no version" >&2; exit 1; }
out=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/mkvextract-$version
mkdir -p "$out"

# The tool runs as qorvex-extract runs it, in a folder holding the inputs, and writes
# into private/.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir private
ln -s "$media/movie.mkv" "$media/truncated.mka" .
Capture() {
    local name=$1
    shift
    "$tool" "$@" --gui-mode --ui-language en_US > "$out/$name.txt" || echo "$name: exit code $?"
}

"$tool" --version > "$out/version.txt"
Capture every-mode movie.mkv tracks 1:private/movie_Track2.ac3 3:private/movie_Track4.srt \
    attachments 1:private/cover.jpg 2:private/notes.txt chapters private/movie_Chapters.xml \
    tags private/movie_Tags.xml cuesheet private/movie.cue timestamps_v2 1:private/movie_Track2_timestamps.txt \
    cues 0:private/movie_Track1_cues.txt
Capture truncated-in-a-cluster truncated.mka tracks 0:private/truncated_Track1.ac3
Capture cues-without-cue-points movie.mkv tracks 1:private/movie_Track2.ac3 cues 1:private/movie_Track2_cues.txt
Capture missing-input "Filmé – 2.mkv" tracks 0:private/track0.ac3

# A file of one track per codec ID, its track asked for as the codec table names its
# file: whether the tool refuses the codec, its exit code, the files it writes.
mkdir codecs
"$codecFiles" codecs > codecs/list
{
    printf '# codec ID, exit code, refused ("is not supported"), the files written\n'
    while IFS=$'\t' read -r n id extension; do
        mkdir "codecs/$n.out"
        code=0
        "$tool" "codecs/$n.mkv" tracks "0:codecs/$n.out/t.$extension" --ui-language en_US < /dev/null > "codecs/$n.log" 2>&1 || code=$?
        refused=no
        grep -q "is not supported" "codecs/$n.log" && refused=yes
        printf '%s\t%s\t%s\t%s\n' "$id" "$code" "$refused" "$(cd "codecs/$n.out" && LC_ALL=C ls | paste -sd ' ' -)"
    done < codecs/list
} > "$out/codec-answers.txt"
echo "captured into $out"
