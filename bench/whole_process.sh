#!/usr/bin/env bash
# The whole program measured from outside, started directly (not through
# run.sh) with a generated book on its command line, until its main window
# has painted once with the book shown:
#   bench/whole_process.sh [LINES...]       (default: 1000000 5000000)
# Environment: RUNS (default 5), CPU (the core to run on, default 0),
# BUILD (default ./build), PROGRAMS (the programs to time side by side,
# default BUILD's app/norvale; e.g. a copy of an earlier build and this
# one: each book is timed with every program in turn, run by run),
# QT_QPA_PLATFORM (default offscreen; with xvfb-run on PATH, PLATFORM=xcb
# runs on a virtual X display instead).
# Prints the median of RUNS runs of elapsed seconds, CPU seconds (user and
# system, of the program and what it waits on: with PLATFORM=xcb the
# virtual display's too), peak resident memory and minor page faults, read
# from /usr/bin/time -v. A small book (say 20
# lines) gives the program's own share of the peak, without a book's.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD:-$here/build}"
runs="${RUNS:-5}"
cpu="${CPU:-0}"
cmake --build "$build" --target norvale generate_book >/dev/null
read -r -a programs <<<"${PROGRAMS:-$build/app/norvale}"
books="$(mktemp -d)"
trap 'rm -rf "$books"' EXIT
# The program's settings and lock files go to a private home.
export HOME="$books/home" XDG_RUNTIME_DIR="$books/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

launch=(env NV_EXIT_AFTER_FIRST_PAINT=1)
if [[ "${PLATFORM:-offscreen}" == xcb ]]; then
  launch=(xvfb-run -a "${launch[@]}" QT_QPA_PLATFORM=xcb)
else
  launch+=(QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}")
fi

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg), core $cpu, $runs runs"
for lines in "${@:-1000000 5000000}"; do
  for n in $lines; do
    book="$books/book-$n.acc"
    "$build/bench/generate_book" "$n" "$book"
    cat "$book" >/dev/null # a warm page cache, as for a book just worked on
    for p in "${!programs[@]}"; do : >"$books/times-$p"; done
    for ((r = 0; r < runs; ++r)); do
      for p in "${!programs[@]}"; do
        /usr/bin/time -v -o "$books/one" taskset -c "$cpu" "${launch[@]}" "${programs[$p]}" "$book" >/dev/null 2>&1
        awk -F': ' '/Elapsed \(wall clock\)/ { n = split($2, t, ":"); s = 0; for (i = 1; i <= n; ++i) s = s * 60 + t[i]; e = s }
                    /Maximum resident/ { m = $2 }
                    /Minor/ { f = $2 }
                    /User time|System time/ { c += $2 }
                    END { print e, m, f, c }' "$books/one" >>"$books/times-$p"
      done
    done
    for p in "${!programs[@]}"; do
      times="$books/times-$p"
      label=""
      ((${#programs[@]} > 1)) && label="$(printf '%-40s ' "${programs[$p]}")"
      printf '%s%9d lines, %5.1f MB file: %.3f s, CPU %.3f s, peak %.1f MiB (%.1f MB), %d page faults (medians)\n' \
        "$label" "$n" \
        "$(echo "$(stat -c %s "$book") / 1000000" | bc -l)" \
        "$(cut -d' ' -f1 "$times" | median)" \
        "$(cut -d' ' -f4 "$times" | median)" \
        "$(echo "$(cut -d' ' -f2 "$times" | median) / 1024" | bc -l)" \
        "$(echo "$(cut -d' ' -f2 "$times" | median) * 1024 / 1000000" | bc -l)" \
        "$(cut -d' ' -f3 "$times" | median)"
    done
  done
done
