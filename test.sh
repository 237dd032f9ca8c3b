#!/usr/bin/env bash
# Builds and runs every test headless: ./test.sh [--sanitize]
# --sanitize builds into build-sanitize with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer (scripts/sanitizer-tree.sh) and runs the same
# tests. Both builds go through the same compiler cache (see CMakeLists.txt).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/scripts/steps.sh"

build="$here/build"
config=(-DCMAKE_BUILD_TYPE=Release)
packages=()
if [[ "${1:-}" == "--sanitize" ]]; then
  source "$here/scripts/sanitizer-tree.sh"
  build=$nv_sanitize_build
  config=("${nv_sanitize_config[@]}")
  packages=("${nv_sanitize_packages[@]}")
  nv_sanitize_forget_other_compiler
fi

nv_step "install packages" "The package manager's messages are above." \
  "$here/scripts/ensure-packages.sh" "${packages[@]}"

nv_step "configure" "CMake's messages are above; to see them again: cmake -S '$here' -B '$build' -G Ninja ${config[*]}" \
  nv_quiet cmake -S "$here" -B "$build" -G Ninja "${config[@]}"
nv_step "build" "The compiler's messages are above; to see them again: cmake --build '$build'" \
  cmake --build "$build"
export QT_QPA_PLATFORM=offscreen
cd "$build"
nv_step "tests" "The failed tests are listed above; to run them again: cd '$build' && ctest --rerun-failed --output-on-failure" \
  ctest --output-on-failure -j "$(nproc)"
