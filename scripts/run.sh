#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it. Neither the tests
# nor what they need: scripts/test.sh sees to those.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
cmake --build build -j"$(nproc)" --target falling-scene
exec build/falling-scene
