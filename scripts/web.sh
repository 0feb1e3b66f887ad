#!/bin/sh
# Builds the WebAssembly build into build-web/ with Debian's emscripten: the program's command
# line as build-web/cli/dravolit-balka.js (with its .wasm, and resource/ beside it as in the
# desktop build), run by node on the real file system,
#     node build-web/cli/dravolit-balka.js --calc examples/Перекрытие.lvl --json
# the core's tests as build-web/tests/balka_core_tests.js, and the browser page as
# build-web/site/ (index.html, one file that works from disk, with its help in help/ beside it).
# Everything comes from Debian's packages; nothing is downloaded while building.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-packages.sh emscripten nodejs googletest

# Debian's emscripten carries its libraries built in its cache (/usr/share/emscripten/cache), so
# the build writes nothing there and needs no root. Its JavaScript optimizer loads Debian's
# node-acorn from /usr/share/nodejs, where a node not built by Debian does not look by itself.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DBALKA_WERROR=ON
cmake --build build-web -j "$(nproc)"
