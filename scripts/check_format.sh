#!/bin/sh
# Checks that the C++ sources follow the house style of .clang-format:
# prints each departure clang-format would mend and fails if there is any.
# With file arguments, checks only those; without, every tracked .cpp and .h
# under src/, tests/ and bench/. Needs clang-format-14 (Debian: clang-format-14).
cd "$(dirname "$0")/.." || exit 2
format=$(command -v clang-format-14 || command -v clang-format) || {
  echo "clang-format-14 is not installed" >&2
  exit 2
}
if [ $# -eq 0 ]; then
  set -- $(git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp')
fi
"$format" --style=file --dry-run -Werror "$@"
