#!/usr/bin/env bash
# Fuzz one target for a while with AddressSanitizer and UBSan:
#   fuzz/run.sh fuzz_NAME SECONDS [libFuzzer flags...]
# Builds in build-fuzz/ with clang; new inputs go to build-fuzz/corpus-NAME,
# the committed seeds in fuzz/corpus/NAME are read but not changed. Flags
# given after SECONDS follow the defaults and so override them
# (e.g. -timeout=2 -max_len=4096). BRIVOLTE_JOBS caps the build's jobs (4).
set -euo pipefail
target=${1:?usage: fuzz/run.sh fuzz_NAME SECONDS [libFuzzer flags...]}
seconds=${2:-600}
shift $(( $# < 2 ? $# : 2 ))
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRIVOLTE_FUZZ=ON -DBRIVOLTE_SANITIZE=ON -DBRIVOLTE_BENCH=OFF >/dev/null
cmake --build "$build" --target "$target" -j"${BRIVOLTE_JOBS:-4}"
work="$build/corpus-$target"
mkdir -p "$work"
export QT_QPA_PLATFORM=offscreen BRIVOLTE_LOOPBACK_ONLY=1
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp"
# The leak suppressions name Qt functions; targets that start an application
# object need full allocation stacks for them to match (slower, so only there).
if grep -q "Application" "$root/fuzz/$target.cpp"; then
  export ASAN_OPTIONS="fast_unwind_on_malloc=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
fi
exec "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 "$@" \
  "$work" "$root/fuzz/corpus/$target"
