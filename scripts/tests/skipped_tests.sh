#!/usr/bin/env bash
# scripts/skipped-tests names every test a CTest run skipped (by its return
# code or by a phrase in its output) or left disabled, each with the reason it
# gave, and no test that ran, passed or failed.
#   skipped_tests.sh SOURCE_DIR
set -euo pipefail
source_dir="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(skips NONE)
enable_testing()
add_test(NAME by_return_code COMMAND sh -c "echo starting; echo 'skipped: Orca is not installed'; exit 77")
set_tests_properties(by_return_code PROPERTIES SKIP_RETURN_CODE 77)
add_test(NAME by_phrase COMMAND sh -c "echo '[  SKIPPED ] no display here'; echo '[  PASSED  ] 0 tests.'")
set_tests_properties(by_phrase PROPERTIES SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
add_test(NAME switched_off COMMAND true)
set_tests_properties(switched_off PROPERTIES DISABLED TRUE)
add_test(NAME passes COMMAND sh -c "echo skip nothing")
add_test(NAME fails COMMAND sh -c "echo skipped nothing; exit 1")
CMAKE
cmake -S "$work" -B "$work/build" -G Ninja >/dev/null
ctest --test-dir "$work/build" --output-junit "$work/results.xml" >/dev/null 2>&1 || true
listed=$(python3 "$source_dir/scripts/skipped-tests" "$work/results.xml")
expected="Skipped tests (3):
  by_return_code: skipped: Orca is not installed
  by_phrase: [  SKIPPED ] no display here
  switched_off: disabled"
if [ "$listed" != "$expected" ]; then
  printf 'FAIL: listed\n%s\nexpected\n%s\n' "$listed" "$expected"
  exit 1
fi
# A run that skipped nothing says so.
ctest --test-dir "$work/build" -R passes --output-junit "$work/none.xml" >/dev/null
[ "$(python3 "$source_dir/scripts/skipped-tests" "$work/none.xml")" = "No test was skipped." ] ||
  { echo "FAIL: a run without skips"; exit 1; }
echo "skipped tests listed with their reasons"
