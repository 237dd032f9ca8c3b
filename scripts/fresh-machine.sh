#!/usr/bin/env bash
# Tries the README's two commands as a new user would on a brand-new Debian
# machine of this machine's release (Debian 12 where the project is made):
# builds a minimal Debian root with debootstrap, clones the
# project's committed main into it, and there runs ./run.sh (which installs
# the packages, builds and starts the program, here until its first paint)
# and then ./test.sh. Prints the result and the time each took.
#
#   scripts/fresh-machine.sh [--keep] [--root DIR] [--mirror URL] [--suite NAME]
#
# --keep keeps the root afterwards (it is removed otherwise); --root builds
# it in DIR (a new folder; default: a new folder under /var/tmp). The root
# gets its packages as this machine does: from the mirror of this machine's
# apt sources for its release, with the release's other suites (updates,
# security) from where this machine takes them, and through the proxy apt
# goes through here. --mirror URL builds it from that mirror instead (and
# then only its main suite); --suite NAME builds that release. Needs root
# (debootstrap and chroot); downloads several hundred MB and takes 15 to 30
# minutes, so CI does not run it. Every mount it makes is undone on every
# way out, Ctrl+C and failures included, and no tree is removed while
# anything is mounted inside it.
set -euo pipefail
project="$(cd "$(dirname "$0")/.." && pwd)"
keep=no
root=
mirror=
suite=
while (($#)); do
  case $1 in
    --keep) keep=yes ;;
    --root) root=$2; shift ;;
    --mirror) mirror=$2; shift ;;
    --suite) suite=$2; shift ;;
    -h|--help) sed -n '2,22p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "fresh-machine.sh: unknown argument $1 (see --help)" >&2; exit 2 ;;
  esac
  shift
done

if [[ $(id -u) -ne 0 ]]; then
  echo "fresh-machine.sh: debootstrap and chroot need root; run it as root or through sudo." >&2
  exit 1
fi
git -C "$project" rev-parse --verify -q main >/dev/null \
  || { echo "fresh-machine.sh: $project has no branch main to clone." >&2; exit 1; }
if ! command -v debootstrap >/dev/null; then
  echo "Installing debootstrap"
  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap
fi

# Where the packages come from: this machine's own sources unless named.
source "$project/scripts/apt-sources.sh"
if [[ -z $suite ]]; then
  suite=$(. /etc/os-release && [[ ${ID:-} == debian ]] && echo "${VERSION_CODENAME:-}") || true
  [[ -n $suite ]] || { echo "fresh-machine.sh: this machine is no Debian release that names itself; name one with --suite NAME (and --mirror URL)." >&2; exit 1; }
fi
if [[ -z $mirror ]]; then
  mirror=$(nv_release_mirror "$suite") || true
  [[ -n $mirror ]] || { echo "fresh-machine.sh: no apt source of this machine has $suite's main component; name a mirror with --mirror URL." >&2; exit 1; }
  sources=$(nv_release_sources "$suite") || true
else
  sources="deb $mirror $suite main"
fi
http_proxy=$(nv_apt_proxy http)
https_proxy=$(nv_apt_proxy https)
export http_proxy https_proxy
echo "Packages from $mirror ($suite)${http_proxy:+, through the proxy apt uses}"

if [[ -z $root ]]; then
  root=$(mktemp -d /var/tmp/norvale-fresh.XXXXXX)
else
  [[ ! -e $root ]] || { echo "fresh-machine.sh: $root exists already; name a new folder." >&2; exit 1; }
  mkdir -p "$root"
fi
root=$(cd "$root" && pwd)
# The root folder becomes the machine's "/", which every user may search
# (mktemp makes it private to root).
chmod 755 "$root"
mounted=()

# The mounts inside the root, deepest first.
mounts_inside() {
  awk -v root="$root" '$2 == root || index($2, root "/") == 1 {print $2}' /proc/mounts | sort -r
}

# Ends every process still running inside the root (a test's Xvfb, say),
# then undoes every mount; removes the root only when nothing is mounted
# in it any more, and unless asked to keep it.
clean_up() {
  local status=$?
  trap - EXIT INT TERM
  local pid
  for pid in /proc/[0-9]*; do
    [[ $(readlink "$pid/root" 2>/dev/null) == "$root" ]] && kill -KILL "${pid#/proc/}" 2>/dev/null
  done
  local target
  for target in $(mounts_inside); do
    umount "$target" 2>/dev/null || umount -l "$target" 2>/dev/null || true
  done
  if [[ -n $(mounts_inside) ]]; then
    echo "fresh-machine.sh: could not undo these mounts, so $root stays:" >&2
    mounts_inside >&2
  elif [[ $keep == yes ]]; then
    echo "The root stays in $root (--keep)."
  else
    rm -rf --one-file-system "$root"
  fi
  exit "$status"
}
trap clean_up EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

started=$(date +%s)
elapsed() { local s=$(( $(date +%s) - $1 )); printf '%dm%02ds' $((s / 60)) $((s % 60)); }

echo "Building a minimal Debian $suite root in $root"
if ! debootstrap --variant=minbase "$suite" "$root" "$mirror" >"$root.debootstrap.log" 2>&1; then
  tail -20 "$root.debootstrap.log" >&2
  echo "fresh-machine.sh: debootstrap failed; its log is $root.debootstrap.log" >&2
  exit 1
fi
rm -f "$root.debootstrap.log"
echo "Root built in $(elapsed "$started")"
# The root's apt reads the same sources, through the same proxy.
printf '%s\n' "$sources" >"$root/etc/apt/sources.list"
for scheme in http https; do
  proxy=${scheme}_proxy
  [[ -z ${!proxy} ]] || printf 'Acquire::%s::Proxy "%s";\n' "$scheme" "${!proxy}" >>"$root/etc/apt/apt.conf.d/01proxy"
done

# The project as a new user gets it: a clone of the committed main.
git clone -q --branch main "$project" "$root/root/norvale"
echo "Cloned main at $(git -C "$root/root/norvale" log -1 --format='%h %s')"

cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"
mount -t sysfs sysfs "$root/sys"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"

in_root() {
  chroot "$root" /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" LANG=C.UTF-8 \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin bash -c "cd /root/norvale && $1"
}

result=0
step_started=$(date +%s)
echo
echo "=== ./run.sh (until the program's first paint) ==="
status=0
in_root "QT_QPA_PLATFORM=offscreen NV_EXIT_AFTER_FIRST_PAINT=1 ./run.sh" || status=$?
run_time=$(elapsed "$step_started")
if ((status == 0)); then
  run_result="passed"
else
  run_result="FAILED (exit status $status)"
  result=1
fi

test_time="-"
test_result="not run"
if ((result == 0)); then
  step_started=$(date +%s)
  echo
  echo "=== ./test.sh ==="
  status=0
  in_root "./test.sh" || status=$?
  if ((status == 0)); then
    test_result="passed"
  else
    test_result="FAILED (exit status $status)"
    result=1
  fi
  test_time=$(elapsed "$step_started")
fi

echo
echo "On a fresh Debian $suite root:"
echo "  ./run.sh  $run_result in $run_time"
echo "  ./test.sh $test_result in $test_time"
echo "  all told  $(elapsed "$started") (with building the root)"
exit $result
