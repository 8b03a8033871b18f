#!/bin/sh
# Builds the libFuzzer targets into build/fuzz/ (clang-14, ASan+UBSan) and runs each of them.
#
#   scripts/fuzz.sh --brief   every target for 10 seconds (called by scripts/test.sh), all at once
#   scripts/fuzz.sh           every target for 10 minutes (FUZZ_SECONDS overrides the time), all at once
#   scripts/fuzz.sh [--brief] fuzz_name ...   only the named targets
#
# A target is every CMake target fuzz_* (built into build/fuzz/bin); its fixed seed corpus is the directory
# corpus/<target>/ and its optional dictionary <target>.dict in the fuzz/ folder beside its source
# (found under framework/, forms/, host/ or installer/). Runs start from seed 1. A brief run starts
# from the seed corpus alone; a long run keeps the inputs it finds in build/fuzz/corpus/<target>/.
# Findings go to build/fuzz/artifacts/; any finding ends the script with a non-zero exit code.
set -e
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-600}
brief=""
if [ "$1" = "--brief" ]; then
    seconds=10
    brief=1
    shift
fi

./scripts/deps.sh
out=build/fuzz
if [ ! -f "$out/build.ninja" ]; then
    # Line tables only as debug information (the reports still name file and line); under CI warnings are errors.
    werror=OFF
    [ -z "$CI" ] || werror=ON
    CC=clang-14 CXX=clang++-14 cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
        -DNUBO_FUZZ=ON -DNUBO_TESTS=OFF -DNUBO_BENCH=OFF -DNUBO_WERROR=$werror >/dev/null
fi

targets="$*"
if [ -z "$targets" ]; then
    targets=$(cmake --build "$out" --target help | sed -n 's/^\(fuzz_[A-Za-z0-9_]*\):.*/\1/p' | sort -u)
fi
if [ -z "$targets" ]; then
    echo "fuzz.sh: no fuzz targets" >&2
    exit 0
fi
# shellcheck disable=SC2086
cmake --build "$out" -j "${NUBO_JOBS:-$(nproc)}" --target $targets

mkdir -p "$out/artifacts"
# Every target runs as its own process, all of them side by side; each writes its log, and its exit status
# into $out/$t.status.
for t in $targets; do
    bin="$out/bin/$t"
    rm -f "$out/$t.status" "$out/$t.log"
    [ -x "$bin" ] || { echo "fuzz.sh: $bin missing" >&2; echo 1 >"$out/$t.status"; continue; }
    seeds=$(find framework forms host installer -type d -path "*/fuzz/corpus/$t" 2>/dev/null | head -n 1)
    dict=""
    [ -n "$seeds" ] && [ -f "$seeds/../../$t.dict" ] && dict="-dict=$seeds/../../$t.dict"
    work="$out/corpus/$t"
    [ -n "$brief" ] && work="$out/corpus/brief-$t" && rm -rf "$work"
    mkdir -p "$work"
    echo "fuzz.sh: $t for ${seconds}s" >&2
    # shellcheck disable=SC2086
    (
        result=0
        ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
            "$bin" -seed=1 -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
            -artifact_prefix="$out/artifacts/$t-" $dict "$work" $seeds >"$out/$t.log" 2>&1 || result=$?
        echo "$result" >"$out/$t.status"
    ) &
done
wait
status=0
for t in $targets; do
    [ "$(cat "$out/$t.status" 2>/dev/null)" = 0 ] && continue
    status=1
    [ -f "$out/$t.log" ] || continue
    echo "fuzz.sh: $t found a fault; see $out/$t.log and $out/artifacts/" >&2
    tail -n 40 "$out/$t.log" >&2
done
exit $status
