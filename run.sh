#!/usr/bin/env bash
# Builds the program in Release and starts it: ./run.sh [book.acc]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/ensure-packages.sh"
# Compiled objects are cached by content with paths relative to the project,
# so another clone on this machine reuses them.
export CCACHE_BASEDIR="$here" CCACHE_NOHASHDIR=1
cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$here/build" --target norvale
exec "$here/build/app/norvale" "$@"
