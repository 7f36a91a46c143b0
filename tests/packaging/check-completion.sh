#!/usr/bin/env bash
# The bash completion of the commands, run as bash runs it on a TAB: the options each
# command's --help lists, the values of options, Matroska files and folders.
# Usage: check-completion.sh COMPLETION_DIR BIN_DIR
set -uo pipefail
completions=$(realpath "${1:?usage: check-completion.sh COMPLETION_DIR BIN_DIR}")
bin=$(realpath "${2:?}")
source /usr/share/bash-completion/bash_completion
failures=0

# Splits LINE as readline does (at blanks, and around the word-break characters = and :),
# calls the command's completion function and prints the candidates, sorted, on one line.
Complete()
{
    local line=$1 word="" i char
    COMP_WORDS=()
    for ((i = 0; i < ${#line}; i++)); do
        char=${line:i:1}
        if [[ $char == " " ]]; then
            [ -n "$word" ] && COMP_WORDS+=("$word")
            word=""
        elif [[ $char == [=:] ]]; then
            [ -n "$word" ] && COMP_WORDS+=("$word")
            COMP_WORDS+=("$char")
            word=""
        else
            word+=$char
        fi
    done
    COMP_WORDS+=("$word")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE=$line
    COMP_POINT=${#line}
    COMPREPLY=()
    local function
    function=$(complete -p "${COMP_WORDS[0]}" | sed -n 's/.* -F \([^ ]*\) .*/\1/p')
    "$function" "${COMP_WORDS[0]}" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}" 2> /dev/null
    printf '%s\n' "${COMPREPLY[@]}" | sort | xargs
}

Expect()
{
    local line=$1 expected=$2 got
    got=$(Complete "$line")
    if [ "$got" != "$expected" ]; then
        echo "FAIL: \"$line\" completes to \"$got\", expected \"$expected\""
        failures=$((failures + 1))
    fi
}

# Every long option of the command's --help, and no other, is offered after "--".
ExpectHelpOptions()
{
    local program=$1 help
    help=$("$bin/$program" --help 2> /dev/null) || { echo "FAIL: $program --help"; failures=$((failures + 1)); return; }
    Expect "$program --" "$(grep -oE -- '--[a-z][a-z-]*' <<< "$help" | sort -u | xargs)"
}

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder" || exit 1
mkdir "Season 1" notes
touch film.mkv song.MKA subs.mks clip.webm readme.txt cover.jpg

source "$completions/qorvex-info"
ExpectHelpOptions qorvex-info
Expect "qorvex-info --x" "--xml"
Expect "qorvex-info " "Season 1 clip.webm film.mkv notes song.MKA subs.mks"
Expect "qorvex-info --xml f" "film.mkv"
Expect "qorvex-info -- --" ""

source "$completions/qorvex-extract"
[ -x "$bin/qorvex-extract" ] && ExpectHelpOptions qorvex-extract
Expect "qorvex-extract --on-conflict " "overwrite rename skip"
Expect "qorvex-extract --on-conflict=re" "rename"
Expect "qorvex-extract -c " "simple xml"
Expect "qorvex-extract --preset " "jellyfin kodi plex"
Expect "qorvex-extract --chapters x" "xml"
Expect "qorvex-extract -c xml,s" "xml,simple"
Expect "qorvex-extract -t " "all audio sub subs subtitle subtitles video"
# Readline replaces only what follows the last ":", so that is what the candidates hold.
Expect "qorvex-extract --tracks audio:jpn,subt" "jpn,subtitle jpn,subtitles"
Expect "qorvex-extract --tracks audio:j" ""
Expect "qorvex-extract --with default,h" "default,hearing-impaired"
Expect "qorvex-extract --without " "commentary default forced hearing-impaired original text-descriptions visual-impaired"
Expect "qorvex-extract -o " "Season 1 notes"
Expect "qorvex-extract --codec " ""
Expect "qorvex-extract --attachments=" ""
Expect "qorvex-extract -a " "Season 1 clip.webm film.mkv notes song.MKA subs.mks"
Expect "qorvex-extract -t all --dry-r" "--dry-run"
Expect "qorvex-extract -t all -- -" ""

if ((failures)); then
    echo "$failures completion check(s) failed"
    exit 1
fi
echo "completion checks passed"
