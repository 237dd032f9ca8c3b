#!/usr/bin/env bash
# Checks the set-up scripts against stand-ins for dpkg-query, apt-get, sudo
# and id, so that a machine with nothing installed is met without one:
# the package check installs exactly what is missing and goes on, never
# calls apt-get when nothing is, and says what to do when it may not
# install; a failed step of the set-up says which one failed.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

# A folder of commands standing in for the system's: the package check
# finds only these and the few tools it needs on PATH. `with_sudo` adds sudo.
make_bin() {
  local bin=$1 with_sudo=$2
  mkdir -p "$bin"
  for tool in awk sed grep cat basename; do
    ln -sf "$(command -v "$tool")" "$bin/$tool"
  done
  # dpkg-query -W as the real one answers: a line per known package, and
  # for a name it does not know a message and exit status 1 at the end.
  cat >"$bin/dpkg-query" <<'STAND_IN'
#!/bin/bash
status=0
declare -A installed removed
while read -r name; do installed[$name]=1; done <"$NV_FAKE/installed"
while read -r name; do removed[$name]=1; done <"$NV_FAKE/removed"
for arg in "$@"; do
  case $arg in
    -W) ;;
    -f=*) ;;
    *)
      if [[ -n ${installed[$arg]:-} ]]; then
        echo "$arg install ok installed"
      elif [[ -n ${removed[$arg]:-} ]]; then
        echo "$arg deinstall ok config-files"
      else
        echo "dpkg-query: no packages found matching $arg" >&2
        status=1
      fi ;;
  esac
done
exit $status
STAND_IN
  cat >"$bin/apt-get" <<'STAND_IN'
#!/bin/bash
echo "apt-get $*" >>"$NV_FAKE/calls"
[[ $1 == update ]] && exit 0
[[ -e $NV_FAKE/install-fails ]] && { echo "E: Unable to locate package" >&2; exit 100; }
exit 0
STAND_IN
  cat >"$bin/id" <<'STAND_IN'
#!/bin/bash
cat "$NV_FAKE/uid"
STAND_IN
  if [[ $with_sudo == yes ]]; then
    cat >"$bin/sudo" <<'STAND_IN'
#!/bin/bash
echo "sudo" >>"$NV_FAKE/calls"
"$@"
STAND_IN
  fi
  chmod +x "$bin"/*
}

# The package list of the check itself, so that the cases follow it.
mapfile -t packages < <(sed -n '/^NV_PACKAGES=(/,/^)/p' "$here/ensure-packages.sh" | sed '1d;$d' | tr ' ' '\n' | sed '/^$/d')
((${#packages[@]} > 5)) || { echo "FAILED: could not read the package list" >&2; exit 1; }

# run_check NAME UID SUDO INSTALLED... -- EXTRA...: runs the package check
# with the stand-ins; leaves its exit status, output and calls in $fake.
# $removed names a package removed with its configuration left; a set
# $install_fails makes apt-get install fail.
removed=
install_fails=
run_check() {
  local name=$1 uid=$2 sudo=$3
  shift 3
  fake="$work/$name"
  mkdir -p "$fake"
  : >"$fake/installed"
  echo "$removed" >"$fake/removed"
  : >"$fake/calls"
  [[ -n $install_fails ]] && touch "$fake/install-fails"
  echo "$uid" >"$fake/uid"
  while (($#)) && [[ $1 != -- ]]; do
    echo "$1" >>"$fake/installed"
    shift
  done
  (($#)) && shift
  make_bin "$fake/bin" "$sudo"
  NV_FAKE=$fake PATH="$fake/bin" /bin/bash "$here/ensure-packages.sh" "$@" >"$fake/out" 2>&1
  echo $? >"$fake/status"
}

all_but() {
  local skip
  for pkg in "${packages[@]}"; do
    for skip in "$@"; do [[ $pkg == "$skip" ]] && continue 2; done
    echo "$pkg"
  done
}

# (a) One package never installed, one removed (its configuration left):
# both are installed, and only they.
mapfile -t have < <(all_but xdotool cmake)
removed=cmake run_check one-missing 0 no "${have[@]}"
status=$(cat "$fake/status")
((status == 0)) || fail "missing packages: exit status $status, output: $(cat "$fake/out")"
grep -qx "apt-get update -qq" "$fake/calls" || fail "missing packages: no apt-get update: $(cat "$fake/calls")"
installs=$(grep '^apt-get install' "$fake/calls")
[[ $installs == "apt-get install -y -qq --no-install-recommends cmake xdotool" ]] \
  || fail "missing packages: installed '$installs', not exactly cmake and xdotool"

# Every package but Openbox, which the dialog scenarios run a display of
# their own with: the check installs it, and only it.
mapfile -t have < <(all_but openbox)
run_check all-but-openbox 0 no "${have[@]}"
[[ $(cat "$fake/status") == 0 ]] || fail "all but Openbox: exit status $(cat "$fake/status"): $(cat "$fake/out")"
installs=$(grep '^apt-get install' "$fake/calls")
[[ $installs == "apt-get install -y -qq --no-install-recommends openbox" ]] \
  || fail "all but Openbox: installed '$installs', not exactly openbox"

# A fresh machine: dpkg knows none of them; every one is installed, and the
# packages a caller names too.
run_check fresh 0 no -- clang
[[ $(cat "$fake/status") == 0 ]] || fail "fresh machine: exit status $(cat "$fake/status"): $(cat "$fake/out")"
grep -q "^apt-get install .* ${packages[0]} .* clang$" "$fake/calls" \
  || fail "fresh machine: did not install everything: $(cat "$fake/calls")"

# (b) Nothing missing: apt-get is never called.
run_check none-missing 0 no "${packages[@]}"
[[ $(cat "$fake/status") == 0 ]] || fail "nothing missing: exit status $(cat "$fake/status")"
[[ ! -s $fake/calls ]] || fail "nothing missing: apt-get was called: $(cat "$fake/calls")"
[[ ! -s $fake/out ]] || fail "nothing missing: said $(cat "$fake/out")"

# (c) Not root and no sudo: the check fails, naming the missing packages and
# the command that installs them.
mapfile -t have < <(all_but g++ xvfb)
run_check no-root 1000 no "${have[@]}"
[[ $(cat "$fake/status") != 0 ]] || fail "no root: exit status 0"
[[ ! -s $fake/calls ]] || fail "no root: apt-get was called"
grep -q "neither root nor sudo.*g++ xvfb" "$fake/out" || fail "no root: the missing packages are not named: $(cat "$fake/out")"
grep -q "apt-get install --no-install-recommends g++ xvfb" "$fake/out" \
  || fail "no root: the install command is not given: $(cat "$fake/out")"

# Not root, with sudo: apt-get runs through it.
run_check with-sudo 1000 yes "${have[@]}"
[[ $(cat "$fake/status") == 0 ]] || fail "sudo: exit status $(cat "$fake/status"): $(cat "$fake/out")"
[[ $(head -1 "$fake/calls") == sudo ]] || fail "sudo: apt-get did not run through sudo: $(cat "$fake/calls")"

# A failed install ends with what failed and the package manager's words.
install_fails=yes run_check install-fails 0 no "${have[@]}"
status=$(cat "$fake/status")
((status != 0)) || fail "failed install: exit status 0"
grep -q "E: Unable to locate package" "$fake/out" || fail "failed install: apt-get's message was swallowed"
[[ $(tail -2 "$fake/out" | head -1) == *"Setting up packages failed"*"g++ xvfb"* ]] \
  || fail "failed install: the last lines do not say what failed: $(cat "$fake/out")"

# The fresh-machine check builds its root from this machine's apt sources,
# read as apt reads them, in either of its formats: stand-in sources, with
# the release's own suite once in a one-line .list file and once in a
# deb822 .sources file, each beside a commented entry, a disabled one, a
# source-only one and another vendor's; and a proxy in apt's configuration.
source "$here/apt-sources.sh"
for form in list sources; do
  apt_etc="$work/apt-$form"
  mkdir -p "$apt_etc/sources.list.d" "$apt_etc/apt.conf.d"
  printf 'Dir::Etc "%s";\n' "$apt_etc" >"$apt_etc.conf"
  printf 'Acquire::http::Proxy "http://proxy.invalid:3128/";\n' >"$apt_etc/apt.conf.d/10proxy"
  if [[ $form == list ]]; then
    cat >"$apt_etc/sources.list" <<'SOURCES'
# deb http://commented.invalid/debian bookworm main
deb [arch=amd64] http://mirror.invalid/debian bookworm main contrib
deb-src [arch=amd64] http://mirror.invalid/debian bookworm main
deb http://mirror.invalid/debian bookworm-updates main
SOURCES
  else
    cat >"$apt_etc/sources.list.d/debian.sources" <<'SOURCES'
Types: deb deb-src
URIs: http://mirror.invalid/debian
Suites: bookworm bookworm-updates
Components: main contrib
# An entry switched off.
Enabled: no

Types: deb
# The mirror, with a comment inside the entry.
URIs: http://mirror.invalid/debian
Suites: bookworm
Components: main contrib

Types: deb
URIs: http://mirror.invalid/debian
Suites: bookworm-updates
Components: main
SOURCES
  fi
  cat >"$apt_etc/sources.list.d/security.sources" <<'SOURCES'
Types: deb
URIs: http://security.invalid/debian-security
Suites: bookworm-security
Components: main
SOURCES
  echo "deb http://vendor.invalid/apt nodistro main" >"$apt_etc/sources.list.d/vendor.list"

  mirror=$(APT_CONFIG="$apt_etc.conf" nv_release_mirror bookworm 2>&1)
  [[ $mirror == http://mirror.invalid/debian/ ]] || fail "apt sources ($form): mirror '$mirror'"
  sources=$(APT_CONFIG="$apt_etc.conf" nv_release_sources bookworm 2>&1)
  expected="deb http://mirror.invalid/debian/ bookworm contrib main
deb http://mirror.invalid/debian/ bookworm-updates main
deb http://security.invalid/debian-security/ bookworm-security main"
  [[ $sources == "$expected" ]] || fail "apt sources ($form): the root's sources are
$sources"
  proxy=$(APT_CONFIG="$apt_etc.conf" http_proxy= nv_apt_proxy http)
  [[ $proxy == http://proxy.invalid:3128/ ]] || fail "apt sources ($form): proxy '$proxy'"
done
# No proxy configured: none, or the one the environment names.
rm "$apt_etc/apt.conf.d/10proxy"
[[ -z $(APT_CONFIG="$apt_etc.conf" http_proxy= nv_apt_proxy http) ]] || fail "apt sources: a proxy where none is set"
[[ $(APT_CONFIG="$apt_etc.conf" http_proxy=http://env.invalid:8080 nv_apt_proxy http) == http://env.invalid:8080 ]] \
  || fail "apt sources: the environment's proxy was not taken"
# A release no source has gives no mirror.
[[ -z $(APT_CONFIG="$apt_etc.conf" nv_release_mirror trixie) ]] || fail "apt sources: a mirror for a release no source has"
# The scripts name no mirror of their own.
grep -nE 'https?://' "$here/fresh-machine.sh" "$here/apt-sources.sh" \
  && fail "a set-up script names a package mirror"

# A step of run.sh or test.sh that fails says which, in the last lines.
cat >"$work/steps" <<STEPS
set -euo pipefail
nv_script=demo
source "$here/steps.sh"
nv_step "first" "unused" true
nv_step "build" "Look above." nv_quiet sh -c 'echo compiler says no; exit 3'
echo "not reached"
STEPS
bash "$work/steps" >"$work/steps.out" 2>&1
status=$?
((status == 3)) || fail "steps: exit status $status, not the failed command's 3"
grep -q "compiler says no" "$work/steps.out" || fail "steps: the quiet command's output was not shown"
[[ $(tail -2 "$work/steps.out" | head -1) == 'demo: the step "build" failed (exit status 3).' ]] \
  || fail "steps: the last lines do not name the step: $(cat "$work/steps.out")"
grep -q "not reached" "$work/steps.out" && fail "steps: went on after a failed step"

((failures == 0)) && echo "The set-up scripts passed every check."
exit $((failures > 0))
