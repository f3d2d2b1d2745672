#!/bin/sh
# Checks that the #include lines of src/ keep the layers. Each rule names a
# folder and the include prefixes its files must not use: core/ is the
# bottom and includes nothing above it (what it calls upward is named in
# core/upcalls.h and core/errors.h), the evaluator and the object system
# reach the top level only through those seams, and each build's device
# layer is included by no shared file. Prints every offending line and
# fails if there is one.
cd "$(dirname "$0")/../src" || exit 2

rules='
core: eval/ io/ lib/ objects/ toplevel/ machine/
eval: toplevel/ machine/dos/ machine/pc/
objects: toplevel/ machine/dos/ machine/pc/
io: machine/dos/ machine/pc/
lib: machine/dos/ machine/pc/
toplevel: machine/dos/ machine/pc/
machine: machine/dos/ machine/pc/
machine/dos: machine/pc/
machine/pc: machine/dos/
'

offences=$(echo "$rules" | while IFS=: read -r folder forbidden; do
  [ -n "$folder" ] || continue
  for prefix in $forbidden; do
    grep -Hn "^#include \"$prefix" "$folder"/*.h "$folder"/*.cpp 2>/dev/null
  done
done)
if [ -n "$offences" ]; then
  echo "includes that cross the layers upward:"
  echo "$offences"
  exit 1
fi
