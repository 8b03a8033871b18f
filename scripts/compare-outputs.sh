#!/bin/sh
# Runs "gshost check PLUGIN DOCUMENT --json --both" (and, to cover the other dispatch paths, --errors and
# --hints) on every sample document (host/samples, each with the plug-in of its form: grundsteuerni-*.xml and
# grundsteueraendazni-*.xml with gsni, ..., the others with gswert) and every test document of a plug-in
# (forms/gswert/tests/data with gswert, forms/gsni/tests/data with gsni, forms/gshe/tests/data with gshe,
# forms/gsby/tests/data with gsby, forms/gshh/tests/data with gshh, forms/gsbw/tests/data with gsbw) and compares what it printed on stdout
# and stderr and its exit status byte for byte with the recorded output in forms/gswert/tests/output-baseline/. The TeleNummer, drawn at random for every
# block, is recorded as "###".
#
#   scripts/compare-outputs.sh [--gshost PATH] [--record]
#
# --record writes the recorded output anew (only when a change of the output is intended). Documents are passed
# by their path relative to the project root, so the output does not depend on where the tree lives.
set -e
cd "$(dirname "$0")/.."

gshost=build/bin/gshost
record=0
while [ $# -gt 0 ]; do
    case "$1" in
        --gshost) gshost="$2"; shift 2 ;;
        --record) record=1; shift ;;
        *) echo "usage: $0 [--gshost PATH] [--record]" >&2; exit 4 ;;
    esac
done
if [ ! -x "$gshost" ]; then
    echo "compare-outputs: no gshost at $gshost (build first)" >&2
    exit 4
fi

baseline=forms/gswert/tests/output-baseline
actual=$(mktemp -d)
trap 'rm -rf "$actual"' EXIT

# The recorded name of a document: its folder's tag and its file name.
for document in host/samples/*.xml forms/gswert/tests/data/*.xml forms/gsni/tests/data/*.xml forms/gshe/tests/data/*.xml forms/gsby/tests/data/*.xml forms/gshh/tests/data/*.xml forms/gsbw/tests/data/*.xml; do
    case "$document" in
        host/samples/grundsteuerni-* | host/samples/grundsteueraendazni-*) tag=samples plugin=gsni ;;
        host/samples/grundsteuerhe-* | host/samples/grundsteueraendazhe-*) tag=samples plugin=gshe ;;
        host/samples/grundsteuerby-* | host/samples/grundsteueraendazby-*) tag=samples plugin=gsby ;;
        host/samples/grundsteuerhh-* | host/samples/grundsteueraendazhh-*) tag=samples plugin=gshh ;;
        host/samples/grundsteuerbw-* | host/samples/grundsteueraendazbw-*) tag=samples plugin=gsbw ;;
        host/samples/*) tag=samples plugin=gswert ;;
        forms/gsni/*) tag=gsni-data plugin=gsni ;;
        forms/gshe/*) tag=gshe-data plugin=gshe ;;
        forms/gsby/*) tag=gsby-data plugin=gsby ;;
        forms/gshh/*) tag=gshh-data plugin=gshh ;;
        forms/gsbw/*) tag=gsbw-data plugin=gsbw ;;
        *) tag=gswert-data plugin=gswert ;;
    esac
    name="$tag-$(basename "$document" .xml).out"
    for kind in --both --errors --hints; do
        status=0
        "$gshost" check $plugin "$document" --json $kind >"$actual/stdout" 2>"$actual/stderr" || status=$?
        {
            echo "=== gshost check $plugin $document --json $kind"
            sed 's/"teleNummer":"[1-9A-NP-Z]\{3\}"/"teleNummer":"###"/g' "$actual/stdout"
            echo
            echo "--- stderr"
            cat "$actual/stderr"
            echo "--- exit status: $status"
        } >>"$actual/$name"
    done
done

rm -f "$actual/stdout" "$actual/stderr"
if [ "$record" = 1 ]; then
    rm -rf "$baseline"
    mkdir -p "$baseline"
    cp "$actual"/*.out "$baseline"/
    echo "compare-outputs: recorded $(ls "$baseline" | wc -l) outputs in $baseline"
    exit 0
fi

failed=0
for file in "$actual"/*.out; do
    name=$(basename "$file")
    if [ ! -f "$baseline/$name" ]; then
        echo "compare-outputs: $name has no recorded output" >&2
        failed=1
    elif ! cmp -s "$file" "$baseline/$name"; then
        echo "compare-outputs: $name differs from the recorded output:" >&2
        diff "$baseline/$name" "$file" >&2 || true
        failed=1
    fi
done
for file in "$baseline"/*.out; do
    [ -f "$actual/$(basename "$file")" ] || { echo "compare-outputs: $(basename "$file") has no document" >&2; failed=1; }
done
[ "$failed" = 0 ] && echo "compare-outputs: $(ls "$actual" | wc -l) outputs identical"
exit "$failed"
