#!/usr/bin/env bash
# Times `qorvex-info --json FOLDER` over a folder of 2,000 small Matroska files against
# `mkvmerge -J` run once per file, as whole processes (hyperfine), with the page cache
# warm for both. Goal: qorvex-info at least 100 times faster.
#
# usage: bench/info-json-vs-mkvmerge.sh [QORVEX_INFO [FOLDER]]
#   QORVEX_INFO  the program (default: build/commands/qorvex-info)
#   FOLDER       where the 2,000 files are made once and kept (default: bench/out)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
info=$(realpath "${1:-$root/build/commands/qorvex-info}")
out=${2:-$root/bench/out}

source "$root/bench/common.sh"
require_tools "hyperfine ffmpeg mkvtoolnix python3" hyperfine ffmpeg mkvmerge python3
require_program "$info" qorvex-info

folder=$out/json-2000
if [ ! -f "$folder/.complete" ]; then
    # A few small files with varied tracks, attachments, chapters and tags, all made by
    # mkvmerge from the test media's streams; then 20 subfolders of 100 copies each.
    bash "$root/tests/support/make-media.sh" "$out/media"
    m=$out/media
    sources=$out/json-sources
    rm -rf "$folder" "$sources"
    mkdir -p "$sources"
    mux() { mkvmerge --quiet "$@" || [ $? -eq 1 ]; }
    cp "$m/movie.mkv" "$sources/movie.mkv"
    mux -o "$sources/video-audio.mkv" --engage native_mpeg4 "$m/video.mp4" --language 0:eng "$m/audio.ac3"
    mux -o "$sources/vfw.mkv" "$m/video.avi"
    mux -o "$sources/languages.mka" --language 0:jpn "$m/audio.flac" --language 0:eng --commentary-flag 0:1 \
        "$m/audio.aac" --language 0:ger --default-track-flag 0:0 "$m/audio.ac3"
    mux -o "$sources/subtitles.mks" --language 0:eng --forced-display-flag 0:1 "$m/subtitles.srt" \
        --language 0:fre --hearing-impaired-flag 0:1 "$m/subtitles.srt"
    mux -o "$sources/extras.mka" --title "Extras" "$m/audio.aac" --attachment-mime-type image/jpeg \
        --attach-file "$m/cover.jpg" --attach-file "$m/notes.txt" --chapters "$m/chapters.xml" \
        --global-tags "$m/tags.xml"
    mux -o "$sources/clip.webm" --webm "$m/ffmpeg.webm"
    files=("$sources"/*)
    mkdir -p "$folder.part"
    for ((i = 0; i < 2000; i++)); do
        source_file=${files[i % ${#files[@]}]}
        sub=$(printf 'set-%02d' $((i / 100 + 1)))
        mkdir -p "$folder.part/$sub"
        cp "$source_file" "$folder.part/$sub/$(printf 'clip-%04d-' $((i + 1)))$(basename "$source_file")"
    done
    touch "$folder.part/.complete"
    mv "$folder.part" "$folder"
fi
list=$out/json-2000.list
find "$folder" -type f ! -name .complete -print0 | sort -z > "$list"
echo "folder: $folder ($(tr -cd '\0' < "$list" | wc -c) files, $(du -sh "$folder" | cut -f1))"

# Both read every file from memory: the cache is warmed once here, and by hyperfine's
# warm-up runs.
xargs -0 cat < "$list" > /dev/null
"$info" --json "$folder" | python3 -c '
import json, sys
files = json.load(sys.stdin)
assert len(files) == 2000 and all(f["outcome"] == "read" for f in files), "qorvex-info did not read all 2,000 files"'

echo
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
hyperfine -N --warmup 3 --runs 20 --export-json "$results/info.json" "$info --json $folder"
hyperfine -N --runs 2 --export-json "$results/mkvmerge.json" "xargs -0 -n 1 -a $list mkvmerge -J"

echo
python3 - "$results/info.json" "$results/mkvmerge.json" <<'PY'
import json, sys
info, mkvmerge = (json.load(open(path))["results"][0] for path in sys.argv[1:])
print(f"mean of {info['command']!r}: {info['mean']:.3f} s")
print(f"mean of {mkvmerge['command']!r}: {mkvmerge['mean']:.3f} s")
print(f"qorvex-info --json is {mkvmerge['mean'] / info['mean']:.0f} times faster (goal: at least 100)")
# On a busy machine the wall-clock times depend on the other load; processor time less so.
cpu = {name: r["user"] + r["system"] for name, r in (("info", info), ("mkvmerge", mkvmerge))}
print(f"processor time (user + system): {cpu['info']:.3f} s against {cpu['mkvmerge']:.3f} s, "
      f"{cpu['mkvmerge'] / cpu['info']:.0f} times less")
PY
