#!/bin/sh
# Checks the layering of the includes, builds everything and runs all tests. With --sanitize: the same under
# ASan+UBSan in build-asan/.
set -e
cd "$(dirname "$0")/.."
./scripts/deps.sh
python3 scripts/check_layers.py
if [ "$1" = "--sanitize" ]; then
    [ -f build-asan/build.ninja ] || cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DNUBO_SANITIZE=ON -DNUBO_BENCH=OFF >/dev/null
    cmake --build build-asan -j "$(nproc)"
    ctest --test-dir build-asan --output-on-failure -j "$(nproc)"
    exit 0
fi
./scripts/build.sh
ctest --test-dir build --output-on-failure -j "$(nproc)"
if [ -x scripts/fuzz.sh ]; then
    ./scripts/fuzz.sh --brief
fi
