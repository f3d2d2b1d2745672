#!/bin/sh
# Removes what `make install` wrote: the files its list names (one full
# path a line, DESTDIR included), then the folders of QUIRN's own
# documentation and library (the "doc/quirn" and "share/quirn" folders and
# those below them) that are left empty. Shared folders such as bin/ and share/man/man1/ stay, and so does
# every file the list does not name. The list goes too, so a second run has
# nothing to do.
set -e
installed=${1:?usage: uninstall.sh LIST_OF_INSTALLED_FILES}
if [ ! -f "$installed" ]; then
  echo "nothing to uninstall: $installed is missing (run make install first)"
  exit 0
fi
own_folders=""
while IFS= read -r file; do
  [ -n "$file" ] || continue
  if [ -e "$file" ] || [ -L "$file" ]; then
    rm -f "$file"
    echo "removed $file"
  fi
  folder=${file%/*}
  while :; do
    case "$folder" in
      */doc/quirn | */doc/quirn/* | */share/quirn | */share/quirn/*) ;;
      *) break ;;
    esac
    own_folders="$folder
$own_folders"
    folder=${folder%/*}
  done
done < "$installed"
# Deepest folders first, so a folder is emptied before its parent is tried.
printf '%s' "$own_folders" | sort -u | awk '{ print length($0) " " $0 }' | sort -rn |
  cut -d' ' -f2- | while IFS= read -r folder; do
    [ -d "$folder" ] && rmdir "$folder" 2>/dev/null && echo "removed $folder/" || true
  done
rm -f "$installed"
