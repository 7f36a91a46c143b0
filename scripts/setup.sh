#!/usr/bin/env bash
# Installs whatever is missing on a Debian 12 machine, then configures and builds
# the program and its tests in build/.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n  # lupdate and lrelease, and Qt's own translations
    mkvtoolnix ffmpeg            # the tool the wizard drives, and test media
    clang-14 libclang-rt-14-dev  # sanitizer and fuzz build of the reader
    help2man                     # manual pages, made from each program's --help when packaged
    dpkg-dev file lintian desktop-file-utils appstream bash-completion  # the package and its checks
    hyperfine time strace        # the bench scripts' timings and system-call counts
    xvfb xdotool x11-apps        # the real window under Xvfb: the desktop tests and the README's screenshots
    at-spi2-core python3-pyatspi dbus-x11 dbus-daemon  # the accessibility bus that they read and drive the window through
)
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if ((${#missing[@]})); then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

# A compiler cache, where one is installed, makes rebuilds of other checkouts cheap.
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}"
cmake --build "$root/build"
