#!/bin/sh
# Installs, from Debian's archive, whatever this machine lacks to build and
# test QUIRN. Does nothing when everything is present.
set -e
needed=""
for pkg in cmake ninja-build g++ libgtest-dev python3 python3-pexpect libpng-dev console-data; do
  dpkg -s "$pkg" >/dev/null 2>&1 || needed="$needed $pkg"
done
[ -z "$needed" ] && exit 0
echo "installing:$needed"
if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq $needed
