#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ and runs each in turn:
#   scripts/fuzz.sh SECONDS [TARGET...]
# SECONDS is each target's run time; without TARGETs every target runs.
# SECONDS 0 runs each target once over its seeds and grows nothing: CI
# does that, so that a target that no longer builds, or a seed that now
# crashes a reader, fails it.
# They are built in the sanitizer tree that ./test.sh --sanitize builds
# (scripts/sanitizer-tree.sh), so the two share the program's objects.
# Seeds are written by the program's own writers into
# build-sanitize/fuzz/seeds; the corpus each run grows stays in
# build-sanitize/fuzz/corpus for the next run; inputs that crash, leak or
# hang are kept in build-sanitize/fuzz/findings.
# One job at a time (NV_FUZZ_JOBS sets the build's jobs, 2 by default).
# Ends non-zero when any target found something, and says which step failed
# when the build did.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
source "$here/scripts/steps.sh"
seconds="${1:?usage: scripts/fuzz.sh SECONDS [TARGET...]}"
[[ $seconds =~ ^[0-9]+$ ]] || { echo "fuzz.sh: SECONDS must be a whole number, not '$seconds'" >&2; exit 2; }
shift
source "$here/scripts/sanitizer-tree.sh"
build=$nv_sanitize_build
nv_step "install packages" "The package manager's messages are above." \
  "$here/scripts/ensure-packages.sh" "${nv_sanitize_packages[@]}"
nv_sanitize_forget_other_compiler
nv_step "configure the fuzz targets" "CMake's messages are above." \
  nv_quiet cmake -S "$here" -B "$build" -G Ninja "${nv_sanitize_config[@]}"
nv_step "build the fuzz targets" "The compiler's messages are above; to see them again: cmake --build '$build' --target nv_fuzz_targets" \
  cmake --build "$build" --target nv_fuzz_targets -j "${NV_FUZZ_JOBS:-2}"

targets=("$@")
if ((${#targets[@]} == 0)); then
  for binary in "$build"/fuzz/fuzz_*; do
    targets+=("$(basename "$binary" | sed 's/^fuzz_//')")
  done
fi

export QT_QPA_PLATFORM=offscreen

work="$build/fuzz"
rm -rf "$work/seeds"
nv_step "write the seeds" "The seed writer's messages are above." "$work/nv_fuzz_seeds" "$work/seeds"
mkdir -p "$work/findings" "$work/logs"

found=0
printf '%-16s %12s %8s %s\n' target executions "exec/s" outcome
for target in "${targets[@]}"; do
  mkdir -p "$work/corpus/$target" "$work/seeds/$target"
  log="$work/logs/$target.log"
  outcome=clean
  # -timeout: an input taking 10 s is a hang; -rss_limit_mb: out of memory.
  if ((seconds == 0)); then
    inputs=("$work/seeds/$target") length=(-runs=0)
  else
    inputs=("$work/corpus/$target" "$work/seeds/$target") length=(-max_total_time="$seconds")
  fi
  if ! "$build/fuzz/fuzz_$target" "${inputs[@]}" "${length[@]}" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
        -print_final_stats=1 -artifact_prefix="$work/findings/$target-" >"$log" 2>&1; then
    outcome="FOUND (see $log)"
    found=1
  fi
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')
  rate=$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')
  printf '%-16s %12s %8s %s\n' "$target" "$runs" "$rate" "$outcome"
done
exit "$found"
