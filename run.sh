#!/usr/bin/env bash
# Installs what is missing, builds Brivolte and the machine emulator and
# starts Brivolte with the emulator as its machine (tools/demo/launch.sh).
# ./run.sh --machine starts it for a real machine instead.
set -euo pipefail
cd "$(dirname "$0")"
source ./scripts-common.sh
brivolte_install_packages
cmake -S . -B build -G Ninja "${BRIVOLTE_COMPILERS[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(brivolte_jobs)" --target brivolte brivolte-machine-emulator
exec tools/demo/launch.sh "$@"
