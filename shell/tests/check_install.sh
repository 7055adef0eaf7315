#!/usr/bin/env bash
# Checks the programs installed under a prefix, each with its desktop entry,
# its own icon in every size and its metainfo, as a desktop and a software
# centre read them. The install test runs it on a scratch prefix; scripts/package
# --check on the installed package.
#   check_install.sh PREFIX SOURCE_DIR VERSION PROGRAM...
set -uo pipefail
prefix="$1" source_dir="$2" version="$3"
shift 3
sizes=(16 24 32 48 64 128 256)

status=0
fail() { echo "FAIL: $*"; status=1; }
# A PNG's width and height, from its header.
png_size() {
  local b
  read -ra b < <(od -An -tu1 -j16 -N8 "$1")
  echo "$(( (b[0] << 24) + (b[1] << 16) + (b[2] << 8) + b[3] ))x$(( (b[4] << 24) + (b[5] << 16) + (b[6] << 8) + b[7] ))"
}
# The text of the first element of that name in an XML file.
xml_text() { sed -n "s|.*<$1[^>]*>\\(.*\\)</$1>.*|\\1|p" "$2" | head -1; }

[ $# -gt 0 ] || fail "no program to check"
for program in "$@"; do
  [ -x "$prefix/bin/$program" ] || fail "$program is not installed"
  entry="$prefix/share/applications/$program.desktop"
  if [ ! -f "$entry" ]; then fail "$program has no desktop entry"; continue; fi
  desktop-file-validate "$entry" || fail "$entry does not validate"
  grep -qx "Exec=$program" "$entry" || fail "$entry does not start $program"
  grep -qx "Icon=$program" "$entry" || fail "$entry does not name the program's own icon"
  grep -qx "Categories=Education;Math;" "$entry" || fail "$entry is not in Education;Math;"

  icons="$prefix/share/icons/hicolor"
  [ -f "$icons/scalable/apps/$program.svg" ] || fail "$program has no scalable icon"
  for size in "${sizes[@]}"; do
    png="$icons/${size}x${size}/apps/$program.png"
    if [ ! -f "$png" ]; then fail "$program has no ${size}x${size} icon"; continue; fi
    [ "$(png_size "$png")" = "${size}x${size}" ] || fail "$png is $(png_size "$png"), not ${size}x${size}"
  done

  metainfo=("$prefix"/share/metainfo/*."$program".metainfo.xml)
  if [ ! -f "${metainfo[0]}" ] || [ ${#metainfo[@]} -ne 1 ]; then fail "$program has no metainfo file of its own"; continue; fi
  metainfo="${metainfo[0]}"
  appstreamcli validate --no-net --pedantic "$metainfo" || fail "$metainfo does not validate"
  [ "$(xml_text id "$metainfo").metainfo.xml" = "$(basename "$metainfo")" ] || fail "$metainfo is not named by its id"
  [ "$(xml_text launchable "$metainfo")" = "$program.desktop" ] || fail "$metainfo does not launch $program.desktop"
  [ "$(xml_text name "$metainfo")" = "$(sed -n 's/^Name=//p' "$entry")" ] ||
    fail "$metainfo and $entry name the program differently"
  screenshot=$(xml_text image "$metainfo")
  case "$screenshot" in https://*) ;; *) fail "$metainfo: the screenshot $screenshot is not an https address" ;; esac
  [ -f "$source_dir/docs/$(basename "$screenshot")" ] || fail "$metainfo shows a screenshot docs/ does not have"
  newest=$(sed -n 's|.*<release version="\([^"]*\)".*|\1|p' "$metainfo" | head -1)
  [ "$newest" = "$version" ] || fail "$metainfo's newest release is $newest, the project's version is $version"
  echo "$program: installed with its desktop entry, icons and metainfo"
done
exit $status
