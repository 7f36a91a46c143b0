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

# make_long_pcm SECONDS FILE: 8-channel 32-bit PCM at 192 kHz, about 6.1 MB a second.
make_long_pcm() {
    ffmpeg -nostdin -hide_banner -loglevel error -y -f lavfi -i "anoisesrc=r=192000:a=0.5" \
        -af "pan=8c|c0=c0|c1=c0|c2=c0|c3=c0|c4=c0|c5=c0|c6=c0|c7=c0" -t "$1" -c:a pcm_s32le "$2"
}
