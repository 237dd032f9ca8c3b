#!/usr/bin/env bash
# Builds the program in Release and starts it: ./run.sh [book.acc]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/ensure-packages.sh"
# Configure only a build folder that has never been configured for Release:
# after that the build itself re-runs the configure step when a CMakeLists
# file changes or a source file comes or goes.
if ! grep -qs '^CMAKE_BUILD_TYPE:STRING=Release$' "$here/build/CMakeCache.txt" || [[ ! -f "$here/build/build.ninja" ]]; then
  cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$here/build" --target norvale
exec "$here/build/app/norvale" "$@"
