#!/usr/bin/env bash
# Installs what is missing, builds the benchmark and runs the scene's first
# minute in the real window (in its own Xvfb when no X display is set).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh --tests  # Xvfb among them, for the run
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target scene-benchmark
exec build/bench/scene-benchmark "$@"
