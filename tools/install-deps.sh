#!/bin/sh
# Installs the Debian packages that building, running and testing need, if any
# are missing. Uses apt-get as root, or through sudo.
set -e
packages="cmake g++ make pkg-config libsdl2-dev libpng-dev libgtest-dev googletest libbenchmark-dev xvfb xauth libx11-dev libxtst-dev openbox"
missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
if [ "$(id -u)" = 0 ]; then
  run=""
elif command -v sudo >/dev/null 2>&1; then
  run="sudo"
else
  echo "These Debian packages are missing:$missing" >&2
  echo "Install them as root (apt-get install$missing), or install sudo." >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
$run apt-get update -qq
$run apt-get install -y -qq $missing
