#!/usr/bin/env bash
# What a user waits for, timed from the X server's own events: the real
# program on a virtual display (Xvfb) with a window manager (fluxbox), a
# generated book, real key presses (xdotool), and the time from the start
# or the key press until the window is mapped, first painted and done
# painting (bench/paint_watch; nothing is polled). A benchmark, not a test.
#   bench/window_times.sh [PROGRAM...]      (default: the build's norvale)
# Several programs (an older build copied aside, say) are run in turn, run
# by run, so that they are compared on the same machine at the same time.
# Environment: LINES (book size, default 1000000), RUNS (default 5),
# BUILD (default ./build), KEYS (action names, default: all below), PAGES
# (Page Down presses per run, default 5), SETTLE_MS (the quiet that ends a
# paint, default 300). The general journal's page step is a Page Down key
# press in a freshly opened journal, whose first date box has the focus:
# timed from the key arriving at the window, as every key here; its first
# paint is the new page (the journal repaints again some 150 ms later, which
# its "settled" column shows).
# Prints, per program and action, medians in ms of: mapped, first paint,
# done painting. "start" actions time from the program's launch.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD:-$here/build}"
runs="${RUNS:-5}"
lines="${LINES:-1000000}"
pages="${PAGES:-5}"
cmake --build "$build" --target norvale generate_book paint_watch >/dev/null
watch="$build/bench/paint_watch"
programs=()
for p in "${@:-$build/app/norvale}"; do programs+=("$(realpath "$p")"); done

# A scratch folder, the display, the window manager and the program's
# private home, all gone when the script ends.
source "$here/bench/virtual_display.sh"
book="$work/book.acc"
"$build/bench/generate_book" "$lines" "$book"
cat "$book" >/dev/null # a warm page cache, as for a book just worked on

# action name, key (xdotool's name; "" for a start), title of the window it shows
actions=(
  "start-no-book||Norvale"
  "start-book||Norvale"
  "F1|F1|General Journal" "F2|F2|T-Accounts Ledger" "F3|F3|Running Balance Ledger"
  "F4|F4|Trial Balance" "F5|F5|Income Statement" "F6|F6|Comparative Statement"
  "F7|F7|Balance Sheet" "Ctrl+R|ctrl+r|Reconciled Running" "Ctrl+T|ctrl+t|Reconciled T-Accounts"
  "New-Entry|ctrl+n|" "Page-Down||"
)
if [[ -n "${KEYS:-}" ]]; then
  chosen=()
  for a in "${actions[@]}"; do [[ " $KEYS " == *" ${a%%|*} "* ]] && chosen+=("$a"); done
  actions=("${chosen[@]}")
fi

# Starts the program (with the book unless told otherwise) and leaves its
# window id and process id in $window and $pid, its start timing in $timing.
launch() {
  local program="$1" withBook="$2" line
  if [[ "$withBook" == yes ]]; then
    line="$(cd "$work/empty" && "$watch" launch Norvale -- "$program" "$book")"
  else
    line="$(cd "$work/empty" && "$watch" launch Norvale -- "$program")"
  fi
  read -r window pid timing <<<"$line"
  started+=("$pid")
}

finish() {
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

: >"$work/results"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg), $runs runs, $lines-line book"
for ((r = 0; r < runs; ++r)); do
  for p in "${!programs[@]}"; do
    program="${programs[$p]}"
    for a in "${actions[@]}"; do
      IFS='|' read -r name key title <<<"$a"
      case "$name" in
      start-no-book) launch "$program" no; echo "$p $name $timing" >>"$work/results" ;;
      start-book) launch "$program" yes; echo "$p $name $timing" >>"$work/results" ;;
      Page-Down)
        launch "$program" yes
        read -r journal _ <<<"$("$watch" key "$window" "General Journal" -- xdotool key F1)"
        # The journal pages from its first date box, which has the focus.
        for ((k = 0; k < pages; ++k)); do
          read -r _ _ timing <<<"$("$watch" key "$journal" "" -- xdotool key Next)"
          echo "$p $name $timing" >>"$work/results"
        done
        ;;
      *)
        launch "$program" yes
        read -r _ _ timing <<<"$("$watch" key "$window" "$title" -- xdotool key "$key")"
        echo "$p $name $timing" >>"$work/results"
        ;;
      esac
      finish
    done
  done
done

printf '%-14s %-40s %8s %8s %8s\n' action program mapped painted settled
for a in "${actions[@]}"; do
  name="${a%%|*}"
  for p in "${!programs[@]}"; do
    col() { awk -v p="$p" -v n="$name" -v c="$1" '$1 == p && $2 == n { print $c }' "$work/results" | median -; }
    shown="${programs[$p]}"
    ((${#shown} <= 40)) || shown="...${shown: -37}"
    printf '%-14s %-40s %8s %8s %8s\n' "$name" "$shown" "$(col 3)" "$(col 4)" "$(col 5)"
  done
done
