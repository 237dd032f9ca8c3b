#!/usr/bin/env bash
# Builds and runs every test headless: ./test.sh [--sanitize]
# --sanitize builds into build-sanitize with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs the same tests. Both builds go through
# the same compiler cache (see CMakeLists.txt).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/scripts/steps.sh"

nv_step "install packages" "The package manager's messages are above." \
  "$here/scripts/ensure-packages.sh"

build="$here/build"
config=(-DCMAKE_BUILD_TYPE=Release)
if [[ "${1:-}" == "--sanitize" ]]; then
  build="$here/build-sanitize"
  # -O1 and line tables only: half the compile time of -O2 -g, and reports
  # still name the file and line of each frame.
  config=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG"
          -DNV_SANITIZE=ON -DNV_BUILD_BENCHMARKS=OFF)
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:suppressions=$here/scripts/asan.supp"
  export LSAN_OPTIONS="suppressions=$here/scripts/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
fi

nv_step "configure" "CMake's messages are above; to see them again: cmake -S '$here' -B '$build' -G Ninja ${config[*]}" \
  nv_quiet cmake -S "$here" -B "$build" -G Ninja "${config[@]}"
nv_step "build" "The compiler's messages are above; to see them again: cmake --build '$build'" \
  cmake --build "$build"
export QT_QPA_PLATFORM=offscreen
cd "$build"
nv_step "tests" "The failed tests are listed above; to run them again: cd '$build' && ctest --rerun-failed --output-on-failure" \
  ctest --output-on-failure -j "$(nproc)"
