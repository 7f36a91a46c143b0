#!/usr/bin/env bash
# Runs a command inside a desktop of its own: an Xvfb display (the first free one), a
# D-Bus session and the accessibility bus, with Qt's accessibility on. The window under
# test shows there as a person's would, and the command reads and drives it through
# the accessibility tree. Everything started here ends with the command.
#
# usage: run-desktop.sh COMMAND [ARG...]
set -euo pipefail

missing=()
for program in Xvfb dbus-run-session /usr/libexec/at-spi-bus-launcher xdotool; do
    command -v "$program" > /dev/null || missing+=("$program")
done
/usr/bin/python3 -c 'import pyatspi' 2> /dev/null || missing+=(python3-pyatspi)
if ((${#missing[@]})); then
    echo "run-desktop.sh: missing ${missing[*]}: run scripts/setup.sh" >&2
    exit 1
fi

if [ "${QORVEX_DESKTOP_SESSION:-}" != 1 ]; then
    # Without the bus's complaint that it may not raise its file limit, which it needs not.
    QORVEX_DESKTOP_SESSION=1 exec dbus-run-session -- bash "$0" "$@" 2> >(grep -v "fd limit" >&2)
fi

work=$(mktemp -d)
xvfb=
bus=
cleanup() {
    [ -n "$bus" ] && kill "$bus" 2> /dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2> /dev/null
    wait 2> /dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb writes the number of the display it took once it accepts clients. A server that
# goes away at once or does not answer (a display another server took meanwhile) is
# started again. -noreset: by default the server resets whenever its last client leaves
# (the check below, the accessibility bus's launcher), and a window that connects just
# then is refused.
start_display() {
    rm -f "$work/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3> "$work/display" 2> "$work/xvfb.log" &
    xvfb=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        kill -0 "$xvfb" 2> /dev/null || return 1
        sleep 0.1
    done
    export DISPLAY=:$(head -n 1 "$work/display")
    xdotool getdisplaygeometry > /dev/null 2>&1
}
for try in 1 2 3; do
    start_display && break
    kill "$xvfb" 2> /dev/null
    wait "$xvfb" 2> /dev/null || true
    ((try < 3)) || { cat "$work/xvfb.log" >&2; echo "run-desktop.sh: no display could be started" >&2; exit 1; }
done

/usr/libexec/at-spi-bus-launcher --launch-immediately > /dev/null 2>&1 &
bus=$!
# A window started before the accessibility bus is there never joins it: wait for it
# (long, for a loaded machine), and say so when it does not come.
for try in $(seq 600); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2> /dev/null | grep -q true && break
    ((try < 600)) || { echo "run-desktop.sh: the accessibility bus did not start" >&2; exit 1; }
    sleep 0.1
done
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

"$@"
