#!/bin/sh
# Configures and builds the project into build/ (executables in build/bin, libraries in build/lib);
# NUBO_TARGETS, when set, names the only targets to build.
set -e
cd "$(dirname "$0")/.."
./scripts/deps.sh
[ -f build/build.ninja ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build build -j "${NUBO_JOBS:-$(nproc)}" ${NUBO_TARGETS:+--target $NUBO_TARGETS}
