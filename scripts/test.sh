#!/usr/bin/env bash
# Sets up and builds (scripts/setup.sh), then runs every test through ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cd build
# Twice as many tests as cores: most of a test's time goes into waiting for
# the program it started, a timer or a socket, which leaves a core idle.
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(( 2 * $(nproc) ))" --timeout 300
