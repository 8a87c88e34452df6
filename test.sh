#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test headless,
# then once more built with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
source ./scripts-common.sh
brivolte_install_packages
export QT_QPA_PLATFORM=offscreen
export BRIVOLTE_LOOPBACK_ONLY=1
jobs=$(brivolte_jobs)

echo "== Build and test =="
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

echo "== Build and test with AddressSanitizer + UBSan =="
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBRIVOLTE_SANITIZE=ON -DBRIVOLTE_BENCH=OFF
cmake --build build-asan -j"$jobs"
ctest --test-dir build-asan --output-on-failure -j"$jobs"
