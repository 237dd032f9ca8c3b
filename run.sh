#!/usr/bin/env bash
# Builds the program in Release and starts it: ./run.sh [book.acc]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/ensure-packages.sh"
cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$here/build" --target norvale
exec "$here/build/app/norvale" "$@"
