#!/usr/bin/env bash
# Takes the README's screenshots from the real wizard under Xvfb, driven through its
# accessibility tree by scripts/screenshots.py: six episodes and a file that is no
# Matroska file opened at once (page 1), the settings window with a name pattern, page 3
# after a run of rules ticked for all of them, the conflict dialog of the same run again,
# and page 2 with the named tracks of one episode. Each picture is the window's pixels
# cut from the screen (xwd), made PNG by ffmpeg, written into docs/screenshots/.
#
# With a LANGUAGE (a translation's code: de, pt_BR, ...) the window speaks it, and the
# pictures go into docs/screenshots/LANGUAGE/.
#
# usage: scripts/screenshots.sh [BUILD_FOLDER [LANGUAGE]]   (default: build, English)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(realpath "${1:-$root/build}")
language=${2:-}
shots=$root/docs/screenshots${language:+/$language}
for tool in Xvfb xwd ffmpeg mkvmerge; do
    command -v "$tool" > /dev/null || { echo "$tool is missing: run scripts/setup.sh" >&2; exit 1; }
done

work=/tmp/qorvex-screenshots
rm -rf "$work"
videos=$work/Videos
mkdir -p "$videos/Series" "$work/bin" "$work/config" "$shots"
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
if [ -n "$language" ]; then
    printf '[Main]\nLanguage=%s\n' "$language" > "$work/bin/QORVEXWizard.cfg"
fi
trap 'rm -rf "$work"' EXIT
cd "$videos"
XDG_CONFIG_HOME=$work/config bash "$root/tests/desktop/run-desktop.sh" \
    /usr/bin/python3 "$root/scripts/screenshots.py" "$work/bin/qorvex-wizard" "$videos/Series" "$shots" "$work" \
    "${language:+$root/translations/qorvex_$language.ts}"
