#!/usr/bin/env bash
# Installs what is missing, builds, installs the tree under ${QUORVEL_ROOT:-$HOME/Vemlo} and starts Quorvel.
set -euo pipefail
cd "$(dirname "$0")"
root="${QUORVEL_ROOT:-$HOME/Vemlo}"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run.sh: no display (DISPLAY is not set); start it on a desktop or under xvfb-run." >&2
  exit 1
fi
bash scripts/ensure-packages.sh
bash scripts/build.sh
cmake --install build --prefix "$root" >/dev/null
cd "$root/Quorvel/prg"
exec ./quorvel
