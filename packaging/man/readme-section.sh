#!/usr/bin/env bash
# Prints parts of README.md as a help2man include: one manual section, in roff, made of
# each part named, in order. A part named by a heading ("### The JSON keys") is the
# text under it up to the next heading; any other names the paragraph whose first line
# starts with it. README is the one place the keys and formats are written; the manual
# pages take them from it. Tables become tagged paragraphs, `code` and **strong** bold.
#
# usage: readme-section.sh README MANUAL_SECTION PART...
set -euo pipefail
readme=${1:?usage: readme-section.sh README MANUAL_SECTION PART...}
section=${2:?}
shift 2

printf '[%s]\n' "$section"
first=1
for part in "$@"; do
    found=$(awk -v part="$part" -v first="$first" '
function inline(text,    out, start) {
    gsub(/\\/, "\\e", text)
    out = ""
    while (match(text, /`[^`]*`|\*\*[^*]*\*\*/)) {
        start = substr(text, RSTART, RLENGTH)
        sub(/^(`|\*\*)/, "", start)
        sub(/(`|\*\*)$/, "", start)
        out = out substr(text, 1, RSTART - 1) "\\fB" start "\\fR"
        text = substr(text, RSTART + RLENGTH)
    }
    return out text
}
# A line that starts with a dot or an apostrophe would be a request: \& before it.
function emit(text) {
    print (text ~ /^[.\047]/ ? "\\&" : "") text
}
# A paragraph is converted whole: its marks may span its lines.
function flush() {
    if (paragraph == "")
        return
    if (printed)
        print ".PP"
    printed = 1
    count = split(inline(paragraph), lines, "\n")
    for (i = 1; i <= count; i++)
        emit(lines[i])
    paragraph = ""
}
BEGIN { heading = part ~ /^#/; printed = !first }
!inside && heading && $0 == part { inside = 1; next }
!inside && !heading && index($0, part) == 1 { inside = 1 }
inside && /^#/ { exit }
inside && !heading && /^[ \t]*$/ { exit }
!inside { next }
/^\|[ -]*(key|---)/ { next }
/^\|/ {
    flush()
    row = $0
    sub(/^\| */, "", row)
    sub(/ *\|$/, "", row)
    split_at = index(row, " | ")
    print ".TP"
    emit(inline(substr(row, 1, split_at - 1)))
    emit(inline(substr(row, split_at + 3)))
    printed = 1
    next
}
/^[ \t]*$/ { flush(); next }
{ paragraph = paragraph == "" ? $0 : paragraph "\n" $0 }
END { flush() }
' "$readme")
    [ -n "$found" ] || { echo "readme-section.sh: no \"$part\" in $readme" >&2; exit 1; }
    printf '%s\n' "$found"
    first=0
done
