#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need, when any is missing.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-translations-l10n libgl-dev libsqlite3-dev sqlite3 libgtest-dev
  fonts-ipafont-gothic fonts-ipafont-mincho
  poppler-utils xvfb xauth x11-apps imagemagick openbox xdotool
  zlib1g-dev libfontconfig-dev libbenchmark-dev libcups2-dev
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
# The setting goes on apt-get's own command line: sudo drops exported variables, and a package that asks
# a question would otherwise wait for an answer nobody gives.
apt=(env DEBIAN_FRONTEND=noninteractive apt-get)
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "ensure-packages: these packages are missing and sudo is not installed; install them as root: ${missing[*]}" >&2
    exit 1
  fi
  apt=(sudo "${apt[@]}")
fi
"${apt[@]}" update -qq
"${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"
