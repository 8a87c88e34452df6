#!/usr/bin/env bash
# Runs the test suite of a build folder at moments where the calendar and
# the clock turn: a year's last seconds, a leap day, and both daylight-saving
# changes of Europe/Berlin. Each test process starts its clock at the moment
# given and lets it run from there (libfaketime, Debian package faketime);
# the monotonic clock is left alone so that timers run as usual.
#   tools/dates/run-at-other-dates.sh [BUILD_FOLDER] [ctest arguments...]
# e.g. tools/dates/run-at-other-dates.sh build -R designfile
# Use an ordinary build: the sanitizers' run-time must come first in a
# process and refuses a library loaded before it.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
[ $# -gt 0 ] && shift
library=/usr/lib/$(gcc -print-multiarch 2>/dev/null || echo x86_64-linux-gnu)/faketime/libfaketime.so.1
if [ ! -f "$library" ]; then
  echo "libfaketime is missing: apt-get install faketime" >&2
  exit 2
fi
if [ ! -f "$build/CTestTestfile.cmake" ]; then
  echo "$build is not a build folder with tests: build first (./test.sh or cmake --build build)" >&2
  exit 2
fi
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -lt 4 ] && jobs=4
moments=(
  "2026-12-31 23:59:30|UTC"
  "2028-02-29 12:00:00|UTC"
  "2027-03-28 01:59:30|Europe/Berlin"
  "2027-10-31 02:59:30|Europe/Berlin"
)
export QT_QPA_PLATFORM=offscreen BRIVOLTE_LOOPBACK_ONLY=1
failed=()
for entry in "${moments[@]}"; do
  moment=${entry%|*}
  zone=${entry#*|}
  echo "== $moment ($zone) =="
  if ! FAKETIME="@$moment" FAKETIME_DONT_FAKE_MONOTONIC=1 TZ=$zone LD_PRELOAD=$library \
       ctest --test-dir "$build" --output-on-failure -j"$jobs" "$@"; then
    failed+=("$moment $zone")
  fi
done
echo
if [ ${#failed[@]} -gt 0 ]; then
  printf 'Failed at: %s\n' "${failed[@]}"
  exit 1
fi
echo "Passed at every moment."
