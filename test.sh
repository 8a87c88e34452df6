#!/usr/bin/env bash
# Installs what is missing, checks the code's layout and the default
# generator's moc outputs, builds everything and runs every test headless,
# then once more built with AddressSanitizer and UndefinedBehaviorSanitizer.
# Both halves build with warnings as errors and always run, so a failure in
# one never hides what the other finds; the script fails when either did,
# and ends with both summaries.
set -uo pipefail
cd "$(dirname "$0")"
source ./scripts-common.sh
brivolte_install_packages || exit 1
export QT_QPA_PLATFORM=offscreen
export BRIVOLTE_LOOPBACK_ONLY=1
jobs=$(brivolte_jobs)
# Most tests wait on timers, windows and the emulator rather than on the
# processor: on a small machine run a few more than there are cores.
test_jobs=$(( jobs < 4 ? 4 : jobs ))
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

# run_half NAME BUILD_FOLDER CMAKE_ARGUMENTS...
run_half() {
  local name=$1 folder=$2
  shift 2
  local started=$SECONDS status=0
  echo "== $name: build =="
  if cmake -S . -B "$folder" -G Ninja "${BRIVOLTE_COMPILERS[@]}" "$@" && cmake --build "$folder" -j"$jobs"; then
    echo "== $name: test =="
    ctest --test-dir "$folder" --output-on-failure -j"$test_jobs" 2>&1 | tee "$logs/$name.log"
    status=${PIPESTATUS[0]}
  else
    status=1
    echo "The build failed." > "$logs/$name.log"
  fi
  local seconds=$(( SECONDS - started ))
  {
    echo "-- $name: $(( seconds / 60 )) min $(( seconds % 60 )) s, exit $status"
    grep -E '^[0-9]+% tests passed|^The build failed' "$logs/$name.log" || echo "no test summary"
    sed -n '/^The following tests FAILED:/,$p' "$logs/$name.log"
  } > "$logs/$name.summary"
  return "$status"
}

# The C++ files are laid out as .clang-format says (generated tables aside):
# a file that differs fails the run at once, before anything is built.
echo "== layout: tools/format/check.sh =="
format_report=$(tools/format/check.sh --files) || exit 1
echo "$format_report" | tail -n 3
if ! grep -q '^files that differ: 0$' <<<"$format_report"; then
  echo "These files differ from .clang-format (run clang-format -i on them, or git clang-format):"
  grep -E '^ +[0-9]+ ' <<<"$format_report"
  exit 1
fi

# A plain "cmake -S . -B folder" takes CMake's default generator (Unix
# Makefiles) and compiler, as IDEs, packagers and newcomers do: that
# configuration is checked as far as every test, fuzz and bench program's
# moc outputs, which is where it has differed from Ninja's.
echo "== default generator: configure and moc =="
started=$SECONDS
plain_status=0
if cmake -S . -B build-plain > "$logs/plain.log" 2>&1 &&
  cmake --build build-plain --target brivolte_moc_outputs -j"$jobs" >> "$logs/plain.log" 2>&1; then
  echo "-- default generator: $(( SECONDS - started )) s, moc outputs made" > "$logs/plain.summary"
else
  plain_status=1
  tail -n 30 "$logs/plain.log"
  echo "-- default generator: FAILED (see above)" > "$logs/plain.summary"
fi
cat "$logs/plain.summary"

run_half normal build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRIVOLTE_WERROR=ON
normal=$?
run_half sanitizers build-asan -DCMAKE_BUILD_TYPE=Debug -DBRIVOLTE_SANITIZE=ON -DBRIVOLTE_BENCH=OFF \
  -DBRIVOLTE_WERROR=ON -DCMAKE_C_FLAGS_DEBUG=-g1 -DCMAKE_CXX_FLAGS_DEBUG=-g1
sanitizers=$?

echo
echo "== Summary =="
cat "$logs/plain.summary" "$logs/normal.summary" "$logs/sanitizers.summary"
if [ "$plain_status" -ne 0 ] || [ "$normal" -ne 0 ] || [ "$sanitizers" -ne 0 ]; then
  exit 1
fi
