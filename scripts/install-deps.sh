#!/bin/sh
# Installs, from Debian's archive, whatever this machine lacks to build and
# test QUIRN; with the argument "fuzz", also what fuzzing needs. Does
# nothing when everything is present.
set -e
packages="cmake ninja-build g++ libgtest-dev python3 python3-pexpect libpng-dev console-data mandoc"
# The terminal tests drive quirn through the clients Linux users put in
# front of a REPL, Emacs's inferior Lisp and rlwrap, and show quirnpc's
# graphics in an xterm that draws sixels, on a virtual X server.
packages="$packages emacs-nox rlwrap xterm xvfb x11-apps"
[ "${1:-}" = fuzz ] && packages="$packages clang-14 libclang-rt-14-dev"
needed=""
for pkg in $packages; do
  dpkg -s "$pkg" >/dev/null 2>&1 || needed="$needed $pkg"
done
[ -z "$needed" ] && exit 0
echo "installing:$needed"
if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq $needed
