#!/bin/sh
# Installs the Debian packages the build needs, when any is missing.
set -eu
PACKAGES="cmake ninja-build g++ clang libclang-rt-14-dev libgtest-dev libgmock-dev libbenchmark-dev \
nlohmann-json3-dev libbox2d-dev libcurl4-openssl-dev libcpp-httplib-dev \
libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev fonts-dejavu-core libstb-dev zlib1g-dev"

missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "farmbook needs these Debian packages:$missing" >&2
  echo "install them with: sudo apt-get install$missing" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get install -y --no-install-recommends $missing || { apt-get update && apt-get install -y --no-install-recommends $missing; }
