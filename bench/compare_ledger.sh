#!/usr/bin/env bash
# The program side by side with ledger-cli (and hledger) on the same book:
# one generated book (generate_book) and the same entries as a plain-text
# journal (book_to_ledger, which reads the book through the program's own
# loader), a check that both agree on the trial balance totals, then in one
# interleaved run (ours, ledger, hledger, ours, ...) the time to open the
# book and show the trial balance against `ledger -f BOOK balance` and
# `hledger -f BOOK balance`. A benchmark, not a test.
#   bench/compare_ledger.sh [PROGRAM...]     (default: the build's norvale)
# Several programs (an older build copied aside, say) take their turns in
# the same interleaved run.
# Environment: LINES (book size, default 1000000), RUNS (default 5), BUILD
# (default ./build), CPUS (a taskset core list every timed process is
# pinned to, e.g. 6,7; default none), HLEDGER (yes, no or auto, default
# auto: hledger is timed only when its first run takes under a minute).
# Ours is the real program on a virtual display (Xvfb) with a window
# manager, timed from the X server's own events (bench/paint_watch): from
# its start until the main window with the book is first painted, plus from
# the F4 key arriving until the trial balance window is first painted; the
# wait between the two (the key being sent) is not the program's. Its peak
# memory is the process's VmHWM once the trial balance is painted. The
# peers are timed by /usr/bin/time until they exit, with their peak
# resident memory. Prints medians and the ratios.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD:-$here/build}"
runs="${RUNS:-5}"
lines="${LINES:-1000000}"
hledger_mode="${HLEDGER:-auto}"
pin=()
[[ -n "${CPUS:-}" ]] && pin=(taskset -c "$CPUS")

# The peers come from the distribution's packages, installed when missing.
"$here/scripts/ensure-packages.sh" ledger hledger
cmake --build "$build" --target norvale generate_book book_to_ledger paint_watch >/dev/null
watch="$build/bench/paint_watch"
programs=()
for p in "${@:-$build/app/norvale}"; do programs+=("$(realpath "$p")"); done

# A scratch folder, the display, the window manager and the program's
# private home, all gone when the script ends.
source "$here/bench/virtual_display.sh"

book="$work/book.acc"
journal="$work/book.ledger"
"$build/bench/generate_book" "$lines" "$book"
ours="$("$build/bench/book_to_ledger" "$book" "$journal")"
cat "$book" "$journal" >/dev/null # a warm page cache for both

# The sanity check: the trial balance as at the last journal date (ours)
# and ledger's balance of every top-level account (a main account with its
# sub-accounts, as the trial balance rolls them up) give the same debit and
# credit totals. Accounts with a zero balance are left out of the count.
peer="$(ledger -f "$journal" balance --depth 1 --no-total --format '%(quantity(scrub(display_total)))\n' |
  awk '{ if ($1 > 0) d += $1; else c -= $1 } END { printf "debit %.2f credit %.2f\n", d, c }')"
read -r _ ourDebit _ ourCredit _ <<<"$ours"
read -r _ peerDebit _ peerCredit <<<"$peer"
if ! awk -v a="$ourDebit" -v b="$peerDebit" -v c="$ourCredit" -v d="$peerCredit" \
  'BEGIN { exit !((a - b) ^ 2 < 1e-6 && (c - d) ^ 2 < 1e-6) }'; then
  echo "the trial balances differ: ours $ours, ledger's $peer" >&2
  exit 1
fi
echo "trial balance totals agree: debit $ourDebit, credit $ourCredit"

# One run of ours: "milliseconds peak_KiB".
runOurs() {
  local program="$1" line window pid timing openMs keyTiming tbMs peak
  line="$(cd "$work/empty" && "$watch" launch Norvale -- "${pin[@]}" "$program" "$book")"
  read -r window pid timing <<<"$line"
  started+=("$pid")
  openMs="$(cut -d' ' -f2 <<<"$timing")"
  read -r _ _ keyTiming <<<"$("$watch" key "$window" "Trial Balance" -- xdotool key F4)"
  tbMs="$(cut -d' ' -f2 <<<"$keyTiming")"
  peak="$(awk '/^VmHWM/ { print $2 }' "/proc/$pid/status")"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "$(awk -v a="$openMs" -v b="$tbMs" 'BEGIN { printf "%.1f", a + b }') $peak"
}

# One run of a peer command: "milliseconds peak_KiB".
runPeer() {
  /usr/bin/time -f '%e %M' -o "$work/peer-time" "${pin[@]}" "$@" >/dev/null
  awk '{ printf "%d %d\n", $1 * 1000, $2 }' "$work/peer-time"
}

: >"$work/results"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg), $runs runs, $lines-line book (${CPUS:-any} cores)"
for ((r = 0; r < runs; ++r)); do
  for p in "${!programs[@]}"; do
    echo "ours$p $(runOurs "${programs[$p]}")" >>"$work/results"
  done
  echo "ledger $(runPeer ledger -f "$journal" balance)" >>"$work/results"
  if [[ "$hledger_mode" != no ]]; then
    echo "hledger $(runPeer hledger -f "$journal" balance)" >>"$work/results"
    if [[ "$hledger_mode" == auto && $(awk '$1 == "hledger" { print $2 }' "$work/results" | head -n1) -ge 60000 ]]; then
      echo "hledger took over a minute: left out of the other runs"
      hledger_mode=no
    fi
  fi
done

col() { awk -v n="$1" -v c="$2" '$1 == n { print $c }' "$work/results" | median; }
mib() { echo "$(col "$1" 3) / 1024" | bc -l; }
printf '%-44s %10s %10s\n' "open + trial balance (medians)" "ms" "peak MiB"
for p in "${!programs[@]}"; do
  shown="${programs[$p]}"
  ((${#shown} <= 44)) || shown="...${shown: -41}"
  printf '%-44s %10.1f %10.1f\n' "$shown" "$(col "ours$p" 2)" "$(mib "ours$p")"
done
peers=()
for who in ledger hledger; do
  grep -q "^$who " "$work/results" || continue
  peers+=("$who")
  printf '%-44s %10.0f %10.1f\n' "$who balance" "$(col "$who" 2)" "$(mib "$who")"
done
for p in "${!programs[@]}"; do
  for who in "${peers[@]}"; do
    printf 'program %d is %.1fx faster than %s balance, with %.1fx less peak memory\n' "$((p + 1))" \
      "$(echo "$(col "$who" 2) / $(col "ours$p" 2)" | bc -l)" "$who" \
      "$(echo "$(col "$who" 3) / $(col "ours$p" 3)" | bc -l)"
  done
done
