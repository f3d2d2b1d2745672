#!/bin/sh
# Installs, from Debian's archive, whatever this machine lacks to build and
# test QUIRN; with the argument "fuzz", also what fuzzing needs; with "web",
# also what the web build, the web site and its browser tests need
# (emscripten, and the npm packages the site vendors, from
# web/package-lock.json). Does nothing when everything is present.
set -e
packages="cmake ninja-build g++ libgtest-dev python3 python3-pexpect libpng-dev console-data mandoc clang-format-14"
# The terminal tests drive quirn through the clients Linux users put in
# front of a REPL, Emacs's inferior Lisp and rlwrap, and show quirnpc's
# graphics in an xterm that draws sixels, on a virtual X server.
packages="$packages emacs-nox rlwrap xterm xvfb x11-apps"
[ "${1:-}" = fuzz ] && packages="$packages clang-14 libclang-rt-14-dev"
# The web build compiles with Debian's emscripten; the web page's tests run
# in headless Chromium. Node and npm may come from elsewhere than Debian (a
# node package that carries its own npm): only a missing command is
# installed.
if [ "${1:-}" = web ]; then
  packages="$packages chromium emscripten"
  command -v node >/dev/null 2>&1 || packages="$packages nodejs"
  command -v npm >/dev/null 2>&1 || packages="$packages npm"
fi

# The packages the web site vendors, installed again when the lock file is
# newer than the installed tree.
install_web_packages() {
  [ "${1:-}" = web ] || return 0
  web="$(dirname "$0")/../web"
  [ "$web/node_modules/.package-lock.json" -nt "$web/package-lock.json" ] && return 0
  echo "installing the npm packages of web/package-lock.json"
  (cd "$web" && npm ci --no-audit --no-fund --loglevel=error)
}
needed=""
for pkg in $packages; do
  dpkg -s "$pkg" >/dev/null 2>&1 || needed="$needed $pkg"
done
[ -z "$needed" ] && { install_web_packages "${1:-}"; exit 0; }
echo "installing:$needed"
if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq $needed
install_web_packages "${1:-}"
