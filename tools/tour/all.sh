#!/usr/bin/env bash
# Runs the tour at every screen size number in English, German, Russian,
# Japanese and Hindi, one after another; screenshots in build/tour/<lang>-<size>/.
# Exit code 1 when any run failed its checks or could not run.
#
#   tools/tour/all.sh [extra tour.py arguments...]
set -uo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
status=0
for language in en de ru ja hi; do
  for size in 1 2 3 4 5 6 7; do
    echo "== tour: $language, size $size"
    /usr/bin/python3 "$top/tools/tour/tour.py" --language "$language" --size "$size" \
      --out "$top/build/tour/$language-$size" "$@" || status=1
  done
done
exit "$status"
