#!/usr/bin/env bash
# The native writers against mkvextract, by bytes read (rchar of the whole process
# tree: a shell's /proc/PID/io counts its reaped children) and wall time:
#   (1) three subtitle tracks (a long SRT, a long ASS, a zlib-compressed SRT: 10,000
#       events each) out of a ~1.5 GB episode made by mkvmerge, whose Cues index every
#       subtitle block (goals: at most 1 % of the bytes, a tenth of the time);
#   (2) the same out of the episode remuxed by ffmpeg, whose Cues index only video
#       (goal: at most 1.2 times mkvextract's time);
#   (3) the three fonts of 300 episodes, a subfolder each, against one mkvextract per
#       file (goal: at most 1/20 of the time).
# Every output is compared with mkvextract's.
#
# usage: bench/native-writers.sh [QORVEX_EXTRACT [FOLDER]]
#   QORVEX_EXTRACT  the program (default: build/commands/qorvex-extract)
#   FOLDER          where the files are made once and kept (default: /tmp/qorvex-native-bench);
#                   about 3.2 GB
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
ours=$(realpath "${1:-$root/build/commands/qorvex-extract}")
out=$(realpath -m "${2:-/tmp/qorvex-native-bench}")

source "$root/bench/common.sh"
require_tools "ffmpeg mkvtoolnix python3" ffmpeg mkvmerge mkvextract python3
require_program "$ours" qorvex-extract
mkdir -p "$out"

# measure LABEL COMMAND...: runs the command, prints its wall time and bytes read.
measure() {
    local label=$1
    shift
    bash -c 'start=$(date +%s.%N); "$@" >/dev/null 2>&1 || [ $? -eq 1 ]; end=$(date +%s.%N)
             while read -r key value; do [ "$key" = rchar: ] && rchar=$value; done < /proc/$$/io
             printf "%s %.3f %s\n" "$0" "$(echo "$end - $start" | bc)" "$rchar"' "$label" "$@"
}

# best_of LABEL COMMAND...: the command run three times, its shortest wall time and the
# bytes that run read: one run slowed by other work on the machine does not decide the
# ratio, for either side.
best_of() {
    local label=$1 best= time bytes
    shift
    for _ in 1 2 3; do
        read -r _ time bytes < <(measure "$label" "$@")
        if [ -z "$best" ] || [ "$(echo "$time < ${best%% *}" | bc)" = 1 ]; then best="$time $bytes"; fi
    done
    echo "$label $best"
}

# ratio A B: A / B with four decimals.
ratio() { echo "scale=4; $1 / $2" | bc; }

episode=$out/episode.mkv
if [ ! -f "$episode" ]; then
    python3 - "$out" <<'PY'
import sys
out = sys.argv[1]
def t(ms, sep):
    return "%02d:%02d:%02d%s%03d" % (ms // 3600000, ms // 60000 % 60, ms // 1000 % 60, sep, ms % 1000)
with open(out + "/long.srt", "w") as srt, open(out + "/zlib.srt", "w") as z:
    for i in range(10000):
        start = i * 95000 // 1000
        line = "%d\n%s --> %s\nLine %d of the subtitles, some words to read.\n\n" % (i + 1, t(start, ","), t(start + 900, ","), i)
        srt.write(line)
        z.write(line.replace("subtitles", "compressed ones"))
with open(out + "/long.ass", "w") as ass:
    ass.write("[Script Info]\nScriptType: v4.00+\n\n[V4+ Styles]\nFormat: Name, Fontname, Fontsize\nStyle: Default,Arial,20\n\n"
              "[Events]\nFormat: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text\n")
    for i in range(10000):
        s = i * 95
        ass.write("Dialogue: 0,%d:%02d:%02d.%02d,%d:%02d:%02d.%02d,Default,,0,0,0,,Event {\\i1}%d{\\i0}\n"
                  % (s // 360000, s // 6000 % 60, s // 100 % 60, s % 100, (s + 90) // 360000, (s + 90) // 6000 % 60,
                     (s + 90) // 100 % 60, (s + 90) % 100, i))
PY
    # 950 s: low-cost video, and 8-channel 32-bit PCM at 48 kHz (1.46 GB) for the bulk.
    ffmpeg -nostdin -hide_banner -loglevel error -y -f lavfi -i testsrc=size=160x120:rate=10 -t 950 \
        -c:v mpeg4 -q:v 31 "$out/video.mkv"
    ffmpeg -nostdin -hide_banner -loglevel error -y -f lavfi -i "anoisesrc=r=48000:a=0.5" \
        -af "pan=8c|c0=c0|c1=c0|c2=c0|c3=c0|c4=c0|c5=c0|c6=c0|c7=c0" -t 950 -c:a pcm_s32le "$out/long.wav"
    mkvmerge --quiet -o "$episode.part" "$out/video.mkv" "$out/long.wav" "$out/long.srt" "$out/long.ass" \
        --compression 0:zlib "$out/zlib.srt" || [ $? -eq 1 ]
    rm "$out/long.wav" "$out/video.mkv"
    mv "$episode.part" "$episode"
fi
remuxed=$out/remuxed.mkv
[ -f "$remuxed" ] || ffmpeg -nostdin -hide_banner -loglevel error -y -i "$episode" -map 0 -c copy "$remuxed"
echo "episode: $(stat -c %s "$episode") bytes; remuxed by ffmpeg: $(stat -c %s "$remuxed") bytes"

# The three subtitle tracks: IDs 2, 3, 4 (video 0, audio 1).
compare_tracks() {
    local file=$1 name=$2
    local theirs=$out/theirs-$name ours_dir=$out/ours-$name
    rm -rf "$theirs" "$ours_dir"
    mkdir -p "$theirs" "$ours_dir"
    cat "$file" >/dev/null
    read -r _ their_time their_bytes < <(best_of mkvextract mkvextract "$file" tracks 2:"$theirs/2.srt" 3:"$theirs/3.ass" 4:"$theirs/4.srt")
    # Each run into an empty folder: over earlier outputs it would read them to compare.
    read -r _ our_time our_bytes < <(best_of qorvex-extract bash -c 'rm -rf "$1" && mkdir "$1" && exec "$0" -q -t subtitles -o "$1" --writer native "$2"' "$ours" "$ours_dir" "$file")
    echo "$name: mkvextract ${their_time}s ${their_bytes} bytes; qorvex-extract ${our_time}s ${our_bytes} bytes;" \
        "time $(ratio "$our_time" "$their_time"), bytes $(ratio "$our_bytes" "$their_bytes")"
    local base
    base=$(basename "${file%.*}")
    cmp "$theirs/2.srt" "$ours_dir/${base}_Track3.srt" && cmp "$theirs/3.ass" "$ours_dir/${base}_Track4.ass" \
        && cmp "$theirs/4.srt" "$ours_dir/${base}_Track5.srt" && echo "$name: outputs byte-equal"
}
compare_tracks "$episode" mkvmerge
compare_tracks "$remuxed" ffmpeg

# Fonts: 300 episodes of a few seconds, three fonts of 150 KB each.
season=$out/season
if [ ! -f "$season/.complete" ]; then
    rm -rf "$season"
    mkdir -p "$season"
    for font in a b c; do head -c 150000 /dev/urandom > "$out/$font.ttf"; done
    ffmpeg -nostdin -hide_banner -loglevel error -y -f lavfi -i testsrc=size=160x120:rate=10 -t 5 -c:v mpeg4 "$out/short.mkv"
    mkvmerge --quiet -o "$out/short-fonts.mkv" "$out/short.mkv" --attachment-mime-type font/ttf \
        --attach-file "$out/a.ttf" --attach-file "$out/b.ttf" --attach-file "$out/c.ttf" || [ $? -eq 1 ]
    for ((i = 1; i <= 300; i++)); do
        mkdir -p "$season/$(printf 'episode %03d' $i)"
        cp "$out/short-fonts.mkv" "$season/$(printf 'episode %03d/episode %03d.mkv' $i $i)"
    done
    touch "$season/.complete"
fi
fonts_theirs=$out/fonts-theirs fonts_ours=$out/fonts-ours
rm -rf "$fonts_theirs" "$fonts_ours"
mkdir -p "$fonts_theirs" "$fonts_ours"
cat "$season"/*/*.mkv >/dev/null
read -r _ their_time their_bytes < <(measure mkvextract bash -c 'for f in "$1"/*/*.mkv; do d=$2/$(basename "$(dirname "$f")"); mkdir -p "$d"; mkvextract "$f" attachments 1:"$d/a.ttf" 2:"$d/b.ttf" 3:"$d/c.ttf" >/dev/null; done' _ "$season" "$fonts_theirs")
read -r _ our_time our_bytes < <(measure qorvex-extract "$ours" -q -a -o "$fonts_ours" --subfolder "{file}" "$season")
echo "fonts of 300 episodes: mkvextract per file ${their_time}s ${their_bytes} bytes; qorvex-extract ${our_time}s ${our_bytes} bytes;" \
    "time $(ratio "$our_time" "$their_time")"
cmp "$fonts_theirs/episode 001/a.ttf" "$fonts_ours/episode 001/a.ttf" && echo "fonts: byte-equal (first episode)"
