#!/bin/sh
# Runs the benchmark programs in quirn and, side by side, in the peer
# interpreters from Debian's archive, and writes the table of medians,
# ratios and peak memory to bench/results.md. Installs hyperfine, GNU time
# and the chosen peers first when they are missing (pass --no-install to
# skip that). All options go to bench/bench.py; see bench/run.sh --help.
set -e
here=$(cd "$(dirname "$0")" && pwd)

# Debian package of each peer, by the name the runner knows it under.
package_of() {
  case "$1" in
    picolisp) echo picolisp ;;
    newlisp) echo newlisp ;;
    clisp) echo clisp ;;
    guile) echo guile-3.0 ;;
    tinyscheme) echo tinyscheme ;;
  esac
}

# The peers named by -e/--peers (all of them when not given), and whether
# installing is wanted.
peers="picolisp newlisp clisp guile tinyscheme"
install=yes
previous=
for arg in "$@"; do
  case "$previous" in
    -e|--peers) peers=$(echo "$arg" | tr ',' ' ') ;;
  esac
  case "$arg" in
    --peers=*) peers=$(echo "${arg#--peers=}" | tr ',' ' ') ;;
    --no-install) install=no ;;
    -h|--help) install=no ;;
  esac
  previous=$arg
done

if [ "$install" = yes ]; then
  needed=""
  for pkg in hyperfine time python3; do
    dpkg -s "$pkg" >/dev/null 2>&1 || needed="$needed $pkg"
  done
  for peer in $peers; do
    pkg=$(package_of "$peer")
    [ -n "$pkg" ] || continue
    dpkg -s "$pkg" >/dev/null 2>&1 || needed="$needed $pkg"
  done
  if [ -n "$needed" ]; then
    echo "installing:$needed"
    if [ "$(id -u)" -ne 0 ]; then sudo=sudo; else sudo=; fi
    export DEBIAN_FRONTEND=noninteractive
    # $needed is a list of package names: split on purpose.
    # shellcheck disable=SC2086
    $sudo apt-get install -y -qq $needed ||
      { $sudo apt-get update -qq && $sudo apt-get install -y -qq $needed; }
  fi
fi

exec python3 "$here/bench.py" "$@"
