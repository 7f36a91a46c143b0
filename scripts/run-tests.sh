#!/usr/bin/env bash
# Builds everything (installing what is missing) and runs every test: the normal
# build, then the reader's tests and fuzz corpus under AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/scripts/setup.sh"

export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$root/build" --output-on-failure -j2

# It reads the media that the normal build's tests made.
cmake -S "$root" -B "$root/build-sanitize" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_COMPILER=clang++-14 -DQORVEX_READER_ONLY=ON -DQORVEX_SANITIZE=ON -DQORVEX_FUZZ=ON \
    -DQORVEX_MEDIA_DIR="$root/build/tests/media"
cmake --build "$root/build-sanitize"
ctest --test-dir "$root/build-sanitize" --output-on-failure -j2
