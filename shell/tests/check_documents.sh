#!/usr/bin/env bash
# Checks what a Debian package documents under a prefix: each program's manual
# page (section 1, compressed with gzip -9n, rendered by man without a warning,
# its name line read by lexgrog as whatis reads it, telling the keys and where
# the chart is), the machine-readable copyright file and the changelog in
# Debian's form. The install test runs it on a scratch prefix; scripts/package
# --check on the package's own files.
#   check_documents.sh PREFIX VERSION PROGRAM...
set -uo pipefail
prefix="$1" version="$2"
shift 2
doc="$prefix/share/doc/programas-numericos"

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# gzip -9n: no file name and no time stamp in the header, the best compression.
check_gzip() {
  local b
  read -ra b < <(od -An -tu1 -N10 "$1")
  [ "${b[0]}" = 31 ] && [ "${b[1]}" = 139 ] || { fail "$1 is not gzip"; return; }
  (( (b[3] & 8) == 0 )) || fail "$1 keeps a file name (gzip -n)"
  [ "$(( b[4] + b[5] + b[6] + b[7] ))" = 0 ] || fail "$1 keeps a time stamp (gzip -n)"
  [ "${b[8]}" = 2 ] || fail "$1 is not compressed with gzip -9"
}

[ $# -gt 0 ] || fail "no program to check"
for program in "$@"; do
  before=$failures
  page="$prefix/share/man/man1/$program.1.gz"
  if [ ! -f "$page" ]; then fail "$program has no manual page"; continue; fi
  check_gzip "$page"
  warnings=$(LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man warns on $page: $warnings"
  grep -q ": \"$program - " <<<"$(lexgrog "$page")" || fail "$page has no name line whatis reads"
  # Wide enough that no paragraph is broken, so none is justified.
  shown=$(LC_ALL=C.UTF-8 MANWIDTH=1000 man -P cat -l "$page" 2>/dev/null)
  for expected in "$program - " "TECLADO" "F11" "GRÁFICA" "«Gráfica - "; do
    grep -qF -- "$expected" <<<"$shown" || fail "$page does not say \"$expected\""
  done
  [ "$failures" != "$before" ] || echo "$program: its manual page renders"
done

copyright="$doc/copyright"
if [ -f "$copyright" ]; then
  [ "$(head -1 "$copyright")" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
    fail "$copyright is not in the machine-readable format"
  for field in Files Copyright License; do
    grep -q "^$field: " "$copyright" || fail "$copyright has no $field field"
  done
else
  fail "no copyright file in $doc"
fi
changelog="$doc/changelog.gz"
if [ -f "$changelog" ]; then
  check_gzip "$changelog"
  newest=$(zcat "$changelog" | head -1)
  [[ "$newest" == "programas-numericos ($version) "* ]] || fail "$changelog's newest entry is not $version: $newest"
else
  fail "no changelog.gz in $doc"
fi
[ "$failures" = 0 ]
