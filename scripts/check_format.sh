#!/bin/sh
# Fails when a tracked C++ file differs from what clang-format makes of it (.clang-format). Generated files,
# which say so in their first line, are left out. With --fix: formats them in place.
set -e
cd "$(dirname "$0")/.."
mode="--dry-run -Werror"
[ "$1" = "--fix" ] && mode="-i"
git ls-files '*.cpp' '*.h' | while read -r f; do
    head -n 1 "$f" | grep -q '^// Generated' || echo "$f"
done | xargs -r -P "$(nproc)" -n 20 clang-format-14 $mode --style=file
