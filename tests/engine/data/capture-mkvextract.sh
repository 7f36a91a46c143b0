#!/usr/bin/env bash
# Captures what an mkvextract says in the cases the parser tests read, into a folder
# named for its version (mkvextract-92): run it once for each new release.
# Usage: capture-mkvextract.sh MKVEXTRACT MEDIA_DIR
#        MEDIA_DIR: the media of tests/support/make-media.sh (build/tests/media)
set -euo pipefail
tool=$(readlink -f "$(command -v "${1:?usage: capture-mkvextract.sh MKVEXTRACT MEDIA_DIR}")")
media=$(cd "${2:?}" && pwd)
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
echo "captured into $out"
