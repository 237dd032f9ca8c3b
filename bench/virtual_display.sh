# Sourced by the whole-program benchmarks that run on X: makes a scratch
# folder ($work), starts a virtual display (Xvfb) with a window manager
# (fluxbox, set up as the end-to-end scenarios set it up: no toolbar, no
# wallpaper), exports DISPLAY, and gives the program a private home for its
# settings and lock files. Every process whose id the caller adds to
# `started` is ended, and the folder removed, when the script exits; so is
# `median` (of the numbers on its input) shared.
work="$(mktemp -d)"
started=()
cleanup() {
  for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
# The median of the numbers on standard input, or $1 when there are none.
median() { sort -g | awk -v none="${1:-0}" '{ v[NR] = $1 } END { print (NR ? v[int((NR + 1) / 2)] : none) }'; }

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
started+=($!)
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
mkdir -p "$work/wm/.fluxbox"
printf 'session.screen0.toolbar.visible: false\nsession.screen0.slit.autoHide: true\nsession.styleOverlay: %s\n' \
  "$work/wm/.fluxbox/overlay" >"$work/wm/.fluxbox/init"
echo 'background: unset' >"$work/wm/.fluxbox/overlay"
HOME="$work/wm" fluxbox -rc "$work/wm/.fluxbox/init" >"$work/wm.log" 2>&1 &
started+=($!)
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done

# The program's settings and lock files go to a private home.
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$work/empty"
chmod 700 "$XDG_RUNTIME_DIR"
