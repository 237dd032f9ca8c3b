#!/usr/bin/env bash
# Installs the Debian packages the project builds and tests with, but only
# those that are missing, so that a second run goes straight to the build.
# Packages given as arguments are installed too, on the same terms.
set -euo pipefail

NV_PACKAGES=(
  cmake ninja-build g++ pkg-config ccache lld
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fontconfig fonts-dejavu-core
  python3 python3-xlrd xvfb xauth poppler-utils
  fluxbox xdotool x11-utils
)
# A caller that needs more (the fuzz script: clang) names them.
NV_PACKAGES+=("$@")

# One look-up for all of them: a package is missing unless dpkg lists it
# as installed.
installed=$(dpkg-query -W -f='${Package} ${Status}\n' "${NV_PACKAGES[@]}" 2>/dev/null \
            | awk '$NF == "installed" && $(NF-1) == "ok" {print $1}' | sed 's/:.*//')
missing=()
for pkg in "${NV_PACKAGES[@]}"; do
  if ! grep -qx "$pkg" <<<"$installed"; then
    missing+=("$pkg")
  fi
done

if ((${#missing[@]})); then
  echo "Installing missing packages: ${missing[*]}"
  if [[ $(id -u) -eq 0 ]]; then
    as_root=()
  elif command -v sudo >/dev/null; then
    as_root=(sudo)
  else
    echo "These packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
    exit 1
  fi
  "${as_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
