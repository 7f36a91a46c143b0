#!/usr/bin/env bash
# Takes the README's screenshots from the real wizard under Xvfb, driven by xdotool:
# six episodes and a file that is no Matroska file opened at once (page 1), rules ticked for all of them (page 2), the
# settings window with a name pattern, and page 3 after their run. Each picture is the
# window's own pixels (xwd), made PNG by ffmpeg, written into docs/screenshots/.
#
# usage: scripts/screenshots.sh [BUILD_FOLDER]   (default: build)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(realpath "${1:-$root/build}")
shots=$root/docs/screenshots
for tool in Xvfb xdotool xwd ffmpeg mkvmerge; do
    command -v "$tool" > /dev/null || { echo "$tool is missing: run scripts/setup.sh" >&2; exit 1; }
done

work=/tmp/qorvex-screenshots
rm -rf "$work"
videos=$work/Videos
mkdir -p "$videos/Series" "$work/bin" "$work/config"
bash "$root/tests/support/make-media.sh" "$work/media"
media=$work/media

# Six episodes: Japanese audio, English subtitles (forced in three), a commentary in
# two, a font, chapters.
for i in 1 2 3 4 5 6; do
    extra=()
    ((i <= 2)) && extra+=(--language 0:eng --commentary-flag 0:yes --track-name 0:Commentary "$media/audio.aac")
    ((i >= 4)) && extra+=(--language 0:eng --forced-display-flag 0:yes --track-name 0:Signs --sub-charset 0:UTF-8 "$media/subtitles.srt")
    mkvmerge --quiet -o "$videos/Series/Episode 0$i.mkv" --title "Episode $i" --chapters "$media/chapters.xml" \
        --attachment-mime-type font/ttf --attach-file "$media/font.ttf" \
        --language 0:jpn "$media/video.avi" --language 0:jpn "$media/audio.ac3" "${extra[@]}" \
        --language 0:eng --sub-charset 0:UTF-8 "$media/subtitles.srt" || [ $? -eq 1 ]
done

# A file that only looks like an episode: page 1 names it, page 3 counts it.
echo "not a Matroska file" > "$videos/Series/Episode 07.mkv"

# A copy of the program of its own, so that its settings file stands beside it.
cp "$build/app/qorvex-wizard" "$work/bin/"
display=:73
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp &
xvfb=$!
wizard=
cleanup() {
    [ -n "$wizard" ] && kill "$wizard" 2> /dev/null
    kill "$xvfb" 2> /dev/null
    wait 2> /dev/null
    rm -rf "$work"
}
trap cleanup EXIT
export DISPLAY=$display XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=xcb
sleep 1

# shot WINDOW NAME: the window's pixels as docs/screenshots/NAME.png.
shot() {
    xwd -silent -id "$1" > "$work/$2.xwd"
    ffmpeg -nostdin -loglevel error -y -i "$work/$2.xwd" "$shots/$2.png"
    echo "$shots/$2.png"
}
# click WINDOW X Y: a left click at a point of the window.
click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
    sleep 0.3
}
key() {
    xdotool windowfocus --sync "$1" key --window "$1" "${@:2}"
    sleep 0.5
}

cd "$videos"
"$work/bin/qorvex-wizard" "$videos/Series" &
wizard=$!
window=$(xdotool search --sync --onlyvisible --name '^QORVEX Wizard$' | head -1)
xdotool windowmove "$window" 0 0 windowfocus --sync "$window"
sleep 2
# Page 1: the six roots, the first one closed again.
click "$window" 90 203
key "$window" Left
shot "$window" page1

# Page 2: the Japanese audio, the forced English subtitles and the chapters.
key "$window" alt+n
for row in 2 5 7; do
    click "$window" 32 $((116 + 14 * (row - 1)))
done
shot "$window" page2

# The settings window, with a pattern that makes a folder per episode.
key "$window" alt+s
settings=$(xdotool search --sync --onlyvisible --name '^$' | tail -1)
xdotool windowmove "$settings" 0 0
sleep 0.5
click "$settings" 200 148
xdotool type --delay 20 '{file}/{language}.{ext}'
sleep 0.5
shot "$settings" settings
key "$settings" alt+o

# Page 3 after the run, beside the episodes: Next.
click "$window" 446 393
sleep 4
shot "$window" page3
