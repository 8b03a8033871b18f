#!/bin/sh
# Whole-process comparison of a whole check (gshost check PLUGIN) with a bare Xerces SAX2 parse of the same
# file (SAX2Count of libxerces-c-samples: namespaces on, no validation, no schema), on the documents of
# bench_MainFormCheckBench and on every form's largest documents of bench_EveryFormBench (for each plug-in
# its declaration with every list at its maximum, a fifth of it and its change notice near the input limit),
# built as Release into build-release/.
#
#   scripts/wholecheck-vs-sax.sh [--runs N] [--instructions] [--only TEXT]
#
# --only TEXT compares only the documents whose file name contains TEXT (e.g. "gsni-", "maximum").
# For each document and rule kind: the medians over N paired runs (default 7; gshost and SAX2Count in turn,
# the ratio taken pair by pair) of the cpu time (user + system) and of gshost's peak resident memory over the
# document size, also above the idle process (a check of the plug-in's small clean sample); with
# --instructions also the instruction counts of one run of each under valgrind (cachegrind without cache
# simulation). Then the growth from each form's fifth to its maximum, and the wall time of loading each
# plug-in and checking its clean sample (target: under 50 ms).
set -e
cd "$(dirname "$0")/.."
./scripts/deps.sh
if [ ! -f build-release/build.ninja ]; then
    cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DNUBO_TESTS=OFF >/dev/null
fi
cmake --build build-release -j "${NUBO_JOBS:-$(nproc)}" --target gshost gswert gsni gshe gsby gshh gsbw \
    bench_MainFormCheckBench bench_EveryFormBench >/dev/null
mkdir -p build-release/wholecheck-docs
build-release/bin/bench_MainFormCheckBench --write-documents=build-release/wholecheck-docs >/dev/null
build-release/bin/bench_EveryFormBench --write-documents=build-release/wholecheck-docs >/dev/null
exec python3 scripts/wholecheck_vs_sax.py build-release "$@"
