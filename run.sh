#!/usr/bin/env bash
# Installs what is missing, builds Brivolte and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source ./scripts-common.sh
brivolte_install_packages
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(brivolte_jobs)"
exec ./build/brivolte "$@"
