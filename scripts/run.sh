#!/bin/sh
# The main job: builds the command-line host and the plug-ins (nothing else) and checks a sample declaration
# with the gswert plug-in through the command-line host. Arguments, when given, go to gshost instead (see
# gshost --help).
set -e
cd "$(dirname "$0")/.."
NUBO_TARGETS="gshost gswert gsni gshe gsby gshh gsbw" ./scripts/build.sh >/dev/null
if [ "$#" -eq 0 ]; then
    set -- check gswert host/samples/grundsteuerwert-gw1-001.xml
fi
exec build/bin/gshost "$@"
