#!/usr/bin/env bash
# Builds everything (installing what is missing) and runs every test: the normal
# build; the tests that run mkvextract again with the current release of MKVToolNix
# (Debian 13's, unpacked into build/mkvtoolnix-trixie beside the installed one); then
# the reader's tests and fuzz corpus under AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# The download goes on while the build and the first tests run; a failed one fails
# the whole run.
release=$root/build/mkvtoolnix-trixie
mkdir -p "$root/build"
bash "$root/scripts/fetch-mkvtoolnix.sh" "$release" trixie > "$root/build/fetch-mkvtoolnix.log" 2>&1 &
fetching=$!

bash "$root/scripts/setup.sh"

export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$root/build" --output-on-failure -j2

if ! wait "$fetching"; then
    cat "$root/build/fetch-mkvtoolnix.log" >&2
    echo "run-tests.sh: MKVToolNix of Debian 13 could not be fetched; its tests did not run" >&2
    exit 1
fi
echo "The tests that run mkvextract, with $(tail -n 1 "$root/build/fetch-mkvtoolnix.log"):"
QORVEX_TEST_MKVEXTRACT=$release/bin/mkvextract ctest --test-dir "$root/build" --output-on-failure -j2 -L mkvextract

# It reads the media that the normal build's tests made.
cmake -S "$root" -B "$root/build-sanitize" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_COMPILER=clang++-14 -DQORVEX_READER_ONLY=ON -DQORVEX_SANITIZE=ON -DQORVEX_FUZZ=ON \
    -DQORVEX_MEDIA_DIR="$root/build/tests/media"
cmake --build "$root/build-sanitize"
ctest --test-dir "$root/build-sanitize" --output-on-failure -j2
