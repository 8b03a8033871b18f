#!/bin/sh
# The main job: builds the project and runs the command-line host.
set -e
cd "$(dirname "$0")/.."
./scripts/build.sh >/dev/null
exec build/bin/gshost "$@"
