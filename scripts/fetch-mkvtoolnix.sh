#!/usr/bin/env bash
# Puts MKVToolNix of another Debian release into a folder of its own, leaving the
# system as it is: apt-get, with a state of its own, resolves and downloads the
# release's mkvtoolnix package and every library it needs from the Debian archive
# that apt already uses; dpkg-deb unpacks them; DIR/bin/mkvextract runs the unpacked
# program with the unpacked loader and libraries. A folder made before is kept.
# Prints the tool's version; any failure ends the script with an error.
# Usage: fetch-mkvtoolnix.sh [DIR [SUITE]]
#        default SUITE trixie (Debian 13), DIR build/mkvtoolnix-SUITE
# QORVEX_DEBIAN_MIRROR overrides the archive found in apt's sources.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
suite=${2:-trixie}
dir=${1:-$root/build/mkvtoolnix-$suite}
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
tool=$dir/bin/mkvextract

if [ -x "$tool" ] && "$tool" --version > /dev/null 2>&1; then
    "$tool" --version
    exit 0
fi

Fail() {
    echo "fetch-mkvtoolnix.sh: $*" >&2
    exit 1
}

keyring=/usr/share/keyrings/debian-archive-keyring.gpg
[ -f "$keyring" ] || Fail "no $keyring (package debian-archive-keyring)"

# The Debian archive of apt's own sources (a mirror's too), not its security archive.
mirror=${QORVEX_DEBIAN_MIRROR:-}
if [ -z "$mirror" ]; then
    mirror=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources 2> /dev/null |
        sed -nE 's/^deb[[:space:]]+(\[[^]]*\][[:space:]]+)?([^[:space:]]+).*/\2/p; s/^URIs:[[:space:]]*//p' |
        tr -s ' \t' '\n\n' | grep -E '/debian/?$' | head -n 1 || true)
fi
mirror=${mirror:-http://deb.debian.org/debian}

state=$dir/apt
rm -rf "$state" "$dir/root" "$dir/bin"
mkdir -p "$state/lists/partial" "$state/archives/partial" "$state/none"
: > "$state/status"
echo "deb [signed-by=$keyring] $mirror $suite main" > "$state/sources.list"
apt=(apt-get -q
    -o "Dir::State=$state" -o "Dir::State::Lists=$state/lists" -o "Dir::State::status=$state/status"
    -o "Dir::Cache=$state" -o "Dir::Cache::archives=$state/archives"
    -o "Dir::Etc::SourceList=$state/sources.list" -o "Dir::Etc::SourceParts=$state/none"
    -o "Dir::Etc::Preferences=/dev/null" -o "Dir::Etc::PreferencesParts=$state/none"
    -o "Acquire::Languages=none" -o "APT::Install-Recommends=false" -o "Debug::NoLocking=true")
echo "Downloading mkvtoolnix of Debian $suite from $mirror into $dir"
"${apt[@]}" update > "$state/update.log" 2>&1 || { cat "$state/update.log" >&2; Fail "apt-get update failed"; }
"${apt[@]}" install -y --download-only mkvtoolnix > "$state/install.log" 2>&1 ||
    { cat "$state/install.log" >&2; Fail "downloading mkvtoolnix failed"; }

mkdir -p "$dir/root"
for deb in "$state"/archives/*.deb; do
    dpkg-deb -x "$deb" "$dir/root"
done
# The loader itself, not one of the links to the system's that the packages hold.
loader=$(find "$dir/root" -type f -name 'ld-linux*.so*' | sort | head -n 1)
[ -n "$loader" ] || Fail "the packages hold no loader"
libraries=${loader%/*}
multiarch=${libraries##*/}
[ -x "$dir/root/usr/bin/mkvextract" ] || Fail "the packages hold no mkvextract"

mkdir -p "$dir/bin"
cat > "$tool.new" << EOF
#!/bin/sh
# mkvextract of Debian $suite with its own loader and libraries (scripts/fetch-mkvtoolnix.sh).
root=\$(dirname "\$(readlink -f "\$0")")/../root
exec "\$root/${loader#"$dir/root/"}" --library-path "\$root/usr/lib/$multiarch:\$root/lib/$multiarch" \\
    "\$root/usr/bin/mkvextract" "\$@"
EOF
chmod +x "$tool.new"
"$tool.new" --version | grep -q '^mkvextract v' || Fail "the unpacked mkvextract does not run"
mv "$tool.new" "$tool"
rm -rf "$state"
"$tool" --version
