# What the bench scripts share: checking their tools, and the long stream that makes
# their big files. Sourced, not run.

# require_tools "HINT" TOOL...: stops with the hint when a tool is missing.
require_tools() {
    local hint=$1 missing=() tool
    shift
    for tool in "$@"; do
        command -v "$tool" >/dev/null || missing+=("$tool")
    done
    if ((${#missing[@]})); then
        echo "missing: ${missing[*]} (Debian: apt-get install $hint)" >&2
        exit 1
    fi
}

# require_program PATH TARGET: stops when the built program is not there.
require_program() {
    [ -x "$1" ] || { echo "no program at $1: build the target $2 first" >&2; exit 1; }
}

# make_big_mkv ROOT FOLDER FILE: a 2 GB Matroska file made by mkvmerge, unless FILE
# exists: the small streams, chapters and tags of the test media (made in
# FOLDER/media), and 350 s of 8-channel 32-bit PCM at 192 kHz as the long stream.
make_big_mkv() {
    local root=$1 out=$2 big=$3
    [ -f "$big" ] && return 0
    bash "$root/tests/support/make-media.sh" "$out/media"
    make_long_pcm 350 "$out/long.wav"
    mkvmerge --quiet -o "$big.part" --title "Two gigabytes" --engage native_mpeg4 "$out/media/video.mp4" \
        --language 0:ger "$out/long.wav" --attachment-description "Front cover" \
        --attach-file "$out/media/cover.jpg" --chapters "$out/media/chapters.xml" \
        --global-tags "$out/media/tags.xml" || [ $? -eq 1 ]
    rm "$out/long.wav"
    mv "$big.part" "$big"
}

# make_long_pcm SECONDS FILE: 8-channel 32-bit PCM at 192 kHz, about 6.1 MB a second.
make_long_pcm() {
    ffmpeg -nostdin -hide_banner -loglevel error -y -f lavfi -i "anoisesrc=r=192000:a=0.5" \
        -af "pan=8c|c0=c0|c1=c0|c2=c0|c3=c0|c4=c0|c5=c0|c6=c0|c7=c0" -t "$1" -c:a pcm_s32le "$2"
}

# make_matroska_folder MEDIA FOLDER: 2,000 small Matroska files in 20 subfolders of 100,
# copies of a few files made by mkvmerge from the test media's streams (MEDIA, made by
# tests/support/make-media.sh) with varied tracks, languages, flags, attachments,
# chapters and tags. A folder made before is kept.
make_matroska_folder() {
    local media=$1 folder=$2 sources i sub files
    [ -f "$folder/.complete" ] && return 0
    sources=$folder.sources
    rm -rf "$folder" "$folder.part" "$sources"
    mkdir -p "$sources" "$folder.part"
    mkvmerge --quiet -o "$sources/film.mkv" --engage native_mpeg4 "$media/video.mp4" \
        --language 0:jpn "$media/audio.ac3" --language 0:eng --forced-display-flag 0:1 "$media/subtitles.srt" \
        --attachment-mime-type font/ttf --attach-file "$media/font.ttf" --chapters "$media/chapters.xml" || [ $? -eq 1 ]
    mkvmerge --quiet -o "$sources/music.mka" --language 0:ger "$media/audio.flac" \
        --language 0:eng --commentary-flag 0:1 "$media/audio.aac" --global-tags "$media/tags.xml" || [ $? -eq 1 ]
    mkvmerge --quiet -o "$sources/subtitles.mks" --language 0:fre --hearing-impaired-flag 0:1 \
        "$media/subtitles.srt" || [ $? -eq 1 ]
    cp "$media/movie.mkv" "$media/vfw.mkv" "$media/ffmpeg.webm" "$sources/"
    files=("$sources"/*)
    for ((i = 0; i < 2000; i++)); do
        sub=$(printf 'part %02d' $((i / 100 + 1)))
        mkdir -p "$folder.part/$sub"
        cp "${files[i % ${#files[@]}]}" "$folder.part/$sub/$(printf '%04d ' $((i + 1)))$(basename "${files[i % ${#files[@]}]}")"
    done
    rm -rf "$sources"
    touch "$folder.part/.complete"
    mv "$folder.part" "$folder"
}
