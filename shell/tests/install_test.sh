#!/usr/bin/env bash
# cmake --install into a scratch prefix puts every built program there with its
# desktop entry and the icon in both sizes; every entry passes
# desktop-file-validate and names an installed program and icon.
set -euo pipefail
build="$1"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

status=0
fail() { echo "FAIL: $*"; status=1; }
[ -f "$prefix/share/icons/hicolor/32x32/apps/programas-numericos.png" ] || fail "no 32x32 icon"
[ -f "$prefix/share/icons/hicolor/scalable/apps/programas-numericos.svg" ] || fail "no scalable icon"
programs=$(find "$prefix/bin" -type f -executable -printf '%f\n' | sort)
[ -n "$programs" ] || fail "no program installed"
for program in $programs; do
  entry="$prefix/share/applications/$program.desktop"
  if [ ! -f "$entry" ]; then fail "$program has no desktop entry"; continue; fi
  desktop-file-validate "$entry" || fail "$entry does not validate"
  grep -qx "Exec=$program" "$entry" || fail "$entry does not start $program"
  grep -qx "Icon=programas-numericos" "$entry" || fail "$entry names another icon"
  grep -qx "Categories=Education;Math;" "$entry" || fail "$entry is not in Education;Math;"
  echo "$program: installed with its desktop entry"
done
exit $status
