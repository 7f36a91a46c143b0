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

# make_season FOLDER: 2,000 episodes of a season in one folder, hard links of twelve
# distinct files made by mkvmerge from ffmpeg's test sources. Each has what a real
# episode has: a video track, two audio tracks, three subtitle tracks, three fonts
# attached, chapters and tags. A folder made before is kept.
make_season() {
    local folder=$1 streams i n lang
    [ -f "$folder/.complete" ] && return 0
    streams=$folder.streams
    rm -rf "$folder" "$folder.part" "$streams"
    mkdir -p "$streams" "$folder.part"
    ffmpeg -nostdin -hide_banner -loglevel error -y -f lavfi -i testsrc2=size=320x180:rate=24 -t 120 \
        -c:v libx264 -preset ultrafast -g 48 "$streams/video.h264"
    ffmpeg -nostdin -hide_banner -loglevel error -y -f lavfi -i sine=frequency=440:sample_rate=48000 -t 120 \
        -ac 2 -c:a ac3 -b:a 96k "$streams/main.ac3"
    ffmpeg -nostdin -hide_banner -loglevel error -y -f lavfi -i sine=frequency=660:sample_rate=48000 -t 120 \
        -ac 2 -c:a aac -b:a 64k "$streams/commentary.aac"
    for lang in eng fre ger; do
        for ((i = 0; i < 60; i++)); do
            printf '%d\r\n00:%02d:%02d,000 --> 00:%02d:%02d,500\r\n%s line %d\r\n\r\n' \
                $((i + 1)) $((i * 2 / 60)) $((i * 2 % 60)) $((i * 2 / 60)) $((i * 2 % 60)) "$lang" $((i + 1))
        done > "$streams/$lang.srt"
    done
    for i in Regular Bold Italic; do
        head -c 80000 /dev/urandom > "$streams/Sans-$i.ttf"
    done
    for ((n = 1; n <= 12; n++)); do
        {
            echo '<?xml version="1.0" encoding="UTF-8"?><Chapters><EditionEntry>'
            for ((i = 0; i < 6; i++)); do
                printf '<ChapterAtom><ChapterTimeStart>00:%02d:%02d.000</ChapterTimeStart><ChapterDisplay>' \
                    $((i * 20 / 60)) $((i * 20 % 60))
                printf '<ChapterString>Episode %d, part %d</ChapterString><ChapterLanguage>eng</ChapterLanguage>' "$n" $((i + 1))
                echo '</ChapterDisplay></ChapterAtom>'
            done
            echo '</EditionEntry></Chapters>'
        } > "$streams/chapters.xml"
        printf '<?xml version="1.0" encoding="UTF-8"?><Tags><Tag><Targets><TargetTypeValue>50</TargetTypeValue></Targets>%s%s</Tag></Tags>\n' \
            "<Simple><Name>TITLE</Name><String>Episode $n</String></Simple>" \
            "<Simple><Name>PART_NUMBER</Name><String>$n</String></Simple>" > "$streams/tags.xml"
        mkvmerge --quiet -o "$streams/episode-$n.mkv" --title "Episode $n" \
            --chapters "$streams/chapters.xml" --global-tags "$streams/tags.xml" \
            --language 0:eng --default-duration 0:24fps "$streams/video.h264" \
            --language 0:jpn --track-name 0:Main "$streams/main.ac3" \
            --language 0:eng --track-name 0:Commentary --commentary-flag 0:1 "$streams/commentary.aac" \
            --language 0:eng "$streams/eng.srt" --language 0:fre "$streams/fre.srt" \
            --language 0:ger --forced-display-flag 0:1 "$streams/ger.srt" \
            --attachment-mime-type font/ttf --attach-file "$streams/Sans-Regular.ttf" \
            --attachment-mime-type font/ttf --attach-file "$streams/Sans-Bold.ttf" \
            --attachment-mime-type font/ttf --attach-file "$streams/Sans-Italic.ttf" || [ $? -eq 1 ]
    done
    for ((i = 1; i <= 2000; i++)); do
        ln "$streams/episode-$((i % 12 + 1)).mkv" "$folder.part/$(printf 'Show S01E%04d.mkv' "$i")"
    done
    touch "$folder.part/.complete"
    mv "$folder.part" "$folder"
}
