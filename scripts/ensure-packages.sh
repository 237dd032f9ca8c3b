#!/usr/bin/env bash
# Installs the Debian packages the project builds and tests with, but only
# those that are missing, so that a second run goes straight to the build.
# Packages given as arguments are installed too, on the same terms.
# It never fails in silence: every way out but success ends with a line
# that says what failed and how to see why.
set -uo pipefail

NV_PACKAGES=(
  cmake ninja-build g++ pkg-config ccache lld
  qt6-base-dev qt6-base-dev-tools libgl-dev libxxhash-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fontconfig fonts-dejavu-core
  python3 python3-xlrd xvfb xauth poppler-utils
  openbox
  fluxbox xdotool x11-utils
)
# A caller that needs more (the fuzz script: clang) names them.
NV_PACKAGES+=("$@")

# One look-up for all of them: a package is missing unless dpkg lists it
# as installed. dpkg-query exits non-zero when it knows none of a name (a
# package never installed on this machine); that only means the package is
# missing, so its exit status is not an answer and is ignored here.
listing=$(dpkg-query -W -f='${Package} ${Status}\n' "${NV_PACKAGES[@]}" 2>/dev/null || true)
declare -A installed=()
while read -r name _ flag state; do
  [[ $flag == ok && $state == installed ]] && installed[${name%%:*}]=1
done <<<"$listing"
missing=()
for pkg in "${NV_PACKAGES[@]}"; do
  [[ -n ${installed[$pkg]:-} ]] || missing+=("$pkg")
done

((${#missing[@]})) || exit 0

echo "Installing missing packages: ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
  as_root=()
elif command -v sudo >/dev/null; then
  as_root=(sudo)
else
  echo "These packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
  echo "Install them as root with: apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
  exit 1
fi

if ! "${as_root[@]}" apt-get update -qq; then
  echo "Setting up packages failed: 'apt-get update' did not succeed (its messages are above)." >&2
  echo "Check the network and the package sources, then run the command again." >&2
  exit 1
fi
if ! DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"; then
  echo "Setting up packages failed: 'apt-get install' did not install: ${missing[*]} (its messages are above)." >&2
  echo "To see why, run: ${as_root[*]:+${as_root[*]} }apt-get install --no-install-recommends ${missing[*]}" >&2
  exit 1
fi
