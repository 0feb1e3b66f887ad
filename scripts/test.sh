#!/bin/sh
# Sets up, builds and runs every test (core tests and window tests without a display), then
# builds the WebAssembly build and runs its tests (the core tests under node, the command line
# under node against the desktop program's, and the browser page in headless Chromium).
set -eu
cd "$(dirname "$0")/.."
./scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j "$(nproc)"
./scripts/web.sh
./scripts/web-test.sh
