#!/usr/bin/env bash
# Builds the program in Release and starts it: ./run.sh [book.acc]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/scripts/steps.sh"

nv_step "install packages" "The package manager's messages are above." \
  "$here/scripts/ensure-packages.sh"
# Configure only a build folder that has never been configured for Release:
# after that the build itself re-runs the configure step when a CMakeLists
# file changes or a source file comes or goes.
if ! grep -qs '^CMAKE_BUILD_TYPE:STRING=Release$' "$here/build/CMakeCache.txt" || [[ ! -f "$here/build/build.ninja" ]]; then
  nv_step "configure" "CMake's messages are above; to see them again: cmake -S '$here' -B '$here/build' -G Ninja -DCMAKE_BUILD_TYPE=Release" \
    nv_quiet cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=Release
fi
nv_step "build" "The compiler's messages are above; to see them again: cmake --build '$here/build' --target norvale" \
  cmake --build "$here/build" --target norvale
trap - ERR
exec "$here/build/app/norvale" "$@"
