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
# The sanitizer trees, and under CI (whose trees are removed after their tests) every tree, carry line tables
# only as debug information: faster to compile and link, and the reports still name file and line.
lines_only="-O2 -g1 -DNDEBUG"
if [ "$1" = "--sanitize" ]; then
    # Assertions on, -O1 and line tables only: the tests run several times faster than at -O0, and the reports
    # still name file and line.
    [ -f build-asan/build.ninja ] || cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DNUBO_SANITIZE=ON \
        -DNUBO_BENCH=OFF -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DCMAKE_C_FLAGS_DEBUG="-O1 -g1" >/dev/null
    cmake --build build-asan -j "${NUBO_JOBS:-$(nproc)}"
    ctest --test-dir build-asan --output-on-failure -j "${NUBO_JOBS:-$(nproc)}"
    [ -z "$CI" ] || rm -rf build-asan
    exit 0
fi
if [ "$1" = "--tsan" ]; then
    [ -f build-tsan/build.ninja ] || cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNUBO_TSAN=ON \
        -DNUBO_BENCH=OFF -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$lines_only" -DCMAKE_C_FLAGS_RELWITHDEBINFO="$lines_only" \
        >/dev/null
    cmake --build build-tsan -j "${NUBO_JOBS:-$(nproc)}" --target gswert_tests
    TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$(pwd)/scripts/tsan.supp" \
        build-tsan/bin/gswert_tests --gtest_filter='ConcurrentChecks.*'
    [ -z "$CI" ] || rm -rf build-tsan
    exit 0
fi
# CI treats warnings as errors.
if [ -n "$CI" ]; then
    ./scripts/build.sh -DNUBO_WERROR=ON -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$lines_only" -DCMAKE_C_FLAGS_RELWITHDEBINFO="$lines_only"
else
    ./scripts/build.sh
fi
ctest --test-dir build --output-on-failure -j "${NUBO_JOBS:-$(nproc)}"
if [ -x scripts/fuzz.sh ]; then
    ./scripts/fuzz.sh --brief
fi
[ -z "$CI" ] || rm -rf build
