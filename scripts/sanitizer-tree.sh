# Sourced by test.sh --sanitize and scripts/fuzz.sh: the one build tree
# both use, so that CI compiles the program's sources once for the
# sanitizer tests and the fuzz targets together.
# It is built with clang, whose fuzzer the fuzz targets link, with
# AddressSanitizer and UndefinedBehaviorSanitizer; the program's libraries
# also carry the fuzzer's coverage (see CMakeLists.txt).
# Needs $here, the project's root.

# What the tree needs beyond the package list: clang and its sanitizer and
# fuzzer libraries.
nv_sanitize_packages=(clang libclang-rt-14-dev)
nv_sanitize_build="$here/build-sanitize"
# -O1 and line tables only: half the compile time of -O2 -g, and reports
# still name the file and line of each frame.
nv_sanitize_config=(-DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
                    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG"
                    -DNV_SANITIZE=ON -DNV_BUILD_BENCHMARKS=OFF)

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:suppressions=$here/scripts/asan.supp"
export LSAN_OPTIONS="suppressions=$here/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# A tree configured before with another compiler is configured afresh:
# CMake keeps the compiler it first found in its cache.
nv_sanitize_forget_other_compiler() {
  local cache="$nv_sanitize_build/CMakeCache.txt"
  if [[ -f $cache ]] && ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang++' "$cache"; then
    rm -f "$cache"
    rm -rf "$nv_sanitize_build/CMakeFiles"
  fi
}
