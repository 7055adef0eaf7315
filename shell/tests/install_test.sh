#!/usr/bin/env bash
# cmake --install into a scratch prefix puts every built program there with its
# desktop entry, its icons, its metainfo and its manual page, and the package's
# documents, and they pass check_install.sh and check_documents.sh.
#   install_test.sh BUILD_DIR SOURCE_DIR VERSION
set -euo pipefail
build="$1" source_dir="$2" version="$3"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
mapfile -t programs < <(find "$prefix/bin" -type f -executable -printf '%f\n' | sort)
[ ${#programs[@]} -gt 0 ] || { echo "FAIL: no program installed"; exit 1; }
status=0
bash "$(dirname "$0")/check_install.sh" "$prefix" "$source_dir" "$version" "${programs[@]}" || status=1
bash "$(dirname "$0")/check_documents.sh" "$prefix" "$version" "${programs[@]}" || status=1
# The programs are installed stripped: a debug build's notes are no user's.
for program in "${programs[@]}"; do
  ! grep -q '\.debug_info' <<<"$(readelf --section-headers "$prefix/bin/$program")" ||
    { echo "FAIL: $program is installed with its debugging information"; status=1; }
done
# The charts' sound plugin, where the programs look for it, stripped too.
plugins=("$prefix"/lib/*/programas-numericos/libplatform_sound_pulse.so "$prefix"/lib/programas-numericos/plugins/libplatform_sound_pulse.so)
found=0
for plugin in "${plugins[@]}"; do
  [ -f "$plugin" ] || continue
  found=1
  ! grep -q '\.debug_info' <<<"$(readelf --section-headers "$plugin")" ||
    { echo "FAIL: $plugin is installed with its debugging information"; status=1; }
done
[ $found = 1 ] || { echo "FAIL: the sound plugin is not installed"; status=1; }
# Nothing in the software centres that no installed program backs.
for metainfo in "$prefix"/share/metainfo/*; do
  [ -e "$metainfo" ] || continue
  launched=$(sed -n 's|.*<launchable[^>]*>\(.*\)\.desktop</launchable>.*|\1|p' "$metainfo")
  # A here-string, not a pipe: grep -q leaving early would fail the pipe (pipefail).
  grep -qx -- "$launched" <<<"$(printf '%s\n' "${programs[@]}")" || { echo "FAIL: $metainfo launches no installed program"; status=1; }
done
exit $status
