#!/bin/sh
# Installs the Debian packages the build and the tests need; quick when all are present.
set -e
PKGS="cmake ninja-build g++ ccache pkg-config python3 \
libxerces-c-dev libpcre2-dev pcre2-utils zlib1g-dev gzip \
libboost-dev libboost-thread-dev libboost-date-time-dev libboost-system-dev libboost-iostreams-dev \
libgtest-dev libgmock-dev libbenchmark-dev libtsan2 \
clang-14 clang-format-14 libfuzzer-14-dev libclang-rt-14-dev \
libacl1-dev \
libcairo2-dev fonts-dejavu-core poppler-utils \
libxml2-utils libxerces-c-samples valgrind unicode-data tzdata publicsuffix python3-stdnum"
missing=""
for p in $PKGS; do
    dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "installing:$missing" >&2
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -qq
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing >/dev/null
