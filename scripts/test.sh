#!/bin/sh
# Checks the layering of the includes and the formatting, builds everything and runs all tests.
#   --sanitize  the same under ASan+UBSan in build-asan/
#   --tsan      the concurrent-check test under ThreadSanitizer in build-tsan/ (only the targets it needs)
# Under CI (CI set) a build tree is removed once its tests passed, so the runs never hold more than one.
set -e
cd "$(dirname "$0")/.."
./scripts/deps.sh
python3 scripts/check_layers.py
./scripts/check_format.sh
if [ "$1" = "--sanitize" ]; then
    [ -f build-asan/build.ninja ] || cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DNUBO_SANITIZE=ON -DNUBO_BENCH=OFF >/dev/null
    cmake --build build-asan -j "${NUBO_JOBS:-$(nproc)}"
    ctest --test-dir build-asan --output-on-failure -j "${NUBO_JOBS:-$(nproc)}"
    [ -z "$CI" ] || rm -rf build-asan
    exit 0
fi
if [ "$1" = "--tsan" ]; then
    [ -f build-tsan/build.ninja ] || cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNUBO_TSAN=ON -DNUBO_BENCH=OFF >/dev/null
    cmake --build build-tsan -j "${NUBO_JOBS:-$(nproc)}" --target gswert_tests
    TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$(pwd)/scripts/tsan.supp" \
        build-tsan/bin/gswert_tests --gtest_filter='ConcurrentChecks.*'
    [ -z "$CI" ] || rm -rf build-tsan
    exit 0
fi
# CI treats warnings as errors.
if [ -n "$CI" ]; then ./scripts/build.sh -DNUBO_WERROR=ON; else ./scripts/build.sh; fi
ctest --test-dir build --output-on-failure -j "${NUBO_JOBS:-$(nproc)}"
if [ -x scripts/fuzz.sh ]; then
    ./scripts/fuzz.sh --brief
fi
[ -z "$CI" ] || rm -rf build
