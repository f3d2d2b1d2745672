#!/bin/sh
# Checks that the #include lines of src/ keep the layers: each folder may
# include only the folders listed for it (itself always), so every call
# that goes upward is a hook a higher layer installs at start-up, never an
# include. The list runs from the bottom up; doc/architecture.md draws it.
# Prints every offending line and fails if there is one.
cd "$(dirname "$0")/../src" || exit 2

allowed='
core:
host: core
io: core host
eval: core io
lib: core io eval
console: core host io
dos: core host io eval lib console
pc: core host io eval lib console
toplevel: core host io eval lib console dos pc
'

folders=$(echo "$allowed" | sed -n 's/^\([a-z]*\):.*/\1/p')
for present in */; do
  present=${present%/}
  echo "$folders" | grep -qx "$present" || { echo "src/$present/ has no row in the layer list"; exit 1; }
done

offences=$(echo "$allowed" | while IFS=: read -r folder may; do
  [ -n "$folder" ] || continue
  grep -Hn '^#include "' "$folder"/*.h "$folder"/*.cpp 2>/dev/null | while IFS= read -r line; do
    target=$(echo "$line" | sed 's/.*#include "\([^/"]*\)\/.*/\1/')
    [ "$target" = "$folder" ] && continue
    case " $may " in *" $target "*) continue ;; esac
    echo "$line"
  done
done)
if [ -n "$offences" ]; then
  echo "includes that leave the layers:"
  echo "$offences"
  exit 1
fi
