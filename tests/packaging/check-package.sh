#!/usr/bin/env bash
# Makes the Debian package from a build folder and checks it as a user's machine would
# meet it: lintian finds neither error nor warning, it holds every file of the desktop
# integration, those files validate, and the programs unpacked from it run.
# Usage: check-package.sh BUILD_DIR VERSION PROGRAM...
set -euo pipefail
build=${1:?usage: check-package.sh BUILD_DIR VERSION PROGRAM...}
version=${2:?}
shift 2
programs=("$@")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
Fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" > "$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; exit 1; }
deb=$work/qorvex-wizard_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { cat "$work/cpack.log"; echo "FAIL: no $deb"; exit 1; }
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"

lintian --fail-on error,warning --display-info "$deb" > "$work/lintian.log" 2>&1 ||
    Fail "lintian reports an error or a warning"
echo "lintian:"
grep -v "root privileges" "$work/lintian.log" || true

[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || Fail "package version is not $version"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# mkvtoolnix is named; the libraries come from the binaries.
for needed in mkvtoolnix libqt6core6 libc6; do
    [[ ", $depends," == *", $needed"[\ ,]* ]] || Fail "Depends lacks $needed"
done

root=$work/root
dpkg-deb -x "$deb" "$root"
files=(
    usr/share/applications/qorvex-wizard.desktop
    usr/share/icons/hicolor/scalable/apps/qorvex-wizard.svg
    usr/share/metainfo/io.github.qorvex.wizard.metainfo.xml
    usr/share/doc/qorvex-wizard/copyright
    usr/share/doc/qorvex-wizard/changelog.gz
    usr/share/doc/qorvex-wizard/README.md
)
# Every picture README shows, at the path it names.
readme=$root/usr/share/doc/qorvex-wizard/README.md
if [ -f "$readme" ]; then
    pictures=$(grep -o '](docs/screenshots/[^)]*)' "$readme" | sed 's/^](//; s/)$//')
    [ -n "$pictures" ] || Fail "README shows no picture"
    for picture in $pictures; do
        files+=(usr/share/doc/qorvex-wizard/"$picture")
    done
fi
for program in "${programs[@]}"; do
    files+=(usr/bin/"$program" usr/share/man/man1/"$program".1.gz)
    [ "$program" = qorvex-wizard ] || files+=(usr/share/bash-completion/completions/"$program")
done
for file in "${files[@]}"; do
    [ -f "$root/$file" ] || Fail "package lacks /$file"
done

desktop-file-validate "$root/usr/share/applications/qorvex-wizard.desktop" ||
    Fail "desktop entry does not validate"
metainfo=$root/usr/share/metainfo/io.github.qorvex.wizard.metainfo.xml
appstreamcli validate --no-net --explain "$metainfo" || Fail "metainfo does not validate"

# The one version number is also the newest release of the metainfo and of the changelog.
newest=$(grep -m1 -o '<release version="[^"]*"' "$metainfo" | cut -d'"' -f2)
[ "$newest" = "$version" ] || Fail "metainfo's newest release is $newest, not $version"
logged=$(zcat "$root/usr/share/doc/qorvex-wizard/changelog.gz" | head -1 | sed -n 's/^qorvex-wizard (\([^)]*\)).*/\1/p')
[ "$logged" = "$version" ] || Fail "changelog's newest entry is $logged, not $version"

for program in "${programs[@]}"; do
    grep -q "<binary>$program</binary>" "$metainfo" || Fail "metainfo does not list $program"
    binary=$root/usr/bin/$program
    if ! shown=$("$binary" --version 2> "$work/stderr") || [ "$shown" != "$program $version" ]; then
        Fail "$program --version printed \"$shown\" $(cat "$work/stderr")"
    fi
    if ! help=$("$binary" --help 2> "$work/stderr") || [[ $help != *"$program"* ]]; then
        Fail "$program --help printed \"$help\" $(cat "$work/stderr")"
    fi
    # The manual page tells the version the package carries.
    zcat "$root/usr/share/man/man1/$program.1.gz" | grep -q "^\.TH .*\"$program $version\"" ||
        Fail "manual page of $program does not carry $version"
done

# The commands' pages carry README's parts: what each prints where, and its JSON keys.
page_has() {
    grep -q -- "$2" <<< "$(zcat "$root/usr/share/man/man1/$1.1.gz")" || Fail "manual page of $1 lacks \"$2\""
}
for program in qorvex-info qorvex-extract; do
    [[ " ${programs[*]} " == *" $program "* ]] || continue
    page_has "$program" '^\.SH "STANDARD OUTPUT AND ERROR"'
    grep -q "README lists" <<< "$(zcat "$root/usr/share/man/man1/$program.1.gz")" &&
        Fail "manual page of $program sends to README"
done
page_has qorvex-info '^\.SH "JSON KEYS"'
page_has qorvex-info '^\\fBpath_bytes\\fR$'
page_has qorvex-info '^\\fBlanguage_bcp47\\fR$'
[[ " ${programs[*]} " == *" qorvex-extract "* ]] && {
    page_has qorvex-extract '^\.SH "REPORT FORMAT"'
    page_has qorvex-extract '^\\fBnot_written\\fR$'
}

echo "files:"
(cd "$root" && find . -type f | sort)
if ((failures)); then
    echo "$failures check(s) failed"
    exit 1
fi
echo "package checks passed"
