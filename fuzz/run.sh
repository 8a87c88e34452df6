#!/usr/bin/env bash
# Fuzz one target for a while with AddressSanitizer and UBSan:
#   fuzz/run.sh fuzz_NAME SECONDS
# Builds in build-fuzz/ with clang; new inputs go to build-fuzz/corpus-NAME,
# the committed seeds in fuzz/corpus/NAME are read but not changed.
set -euo pipefail
target=${1:?usage: fuzz/run.sh fuzz_NAME SECONDS}
seconds=${2:-600}
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRIVOLTE_FUZZ=ON -DBRIVOLTE_SANITIZE=ON -DBRIVOLTE_BENCH=OFF >/dev/null
cmake --build "$build" --target "$target" -j"$(nproc)"
work="$build/corpus-$target"
mkdir -p "$work"
export QT_QPA_PLATFORM=offscreen BRIVOLTE_LOOPBACK_ONLY=1
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp"
binary="$build/fuzz/$target"
[ -x "$binary" ] || binary="$build/$target"
exec "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
  "$work" "$root/fuzz/corpus/$target"
