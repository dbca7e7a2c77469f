#!/usr/bin/env bash
# Installs what is missing, builds, installs the tree under ${QUORVEL_ROOT:-$HOME/Vemlo} and starts Quorvel.
# The program must sit in <maker>/Quorvel/prg with the maker folder named Vemlo: a root of another name
# (a fresh temporary folder, say) gets the tree in its own Vemlo folder.
set -euo pipefail
# A relative root means the caller's folder, so it is made absolute before leaving it.
root="$(realpath -m -- "${QUORVEL_ROOT:-$HOME/Vemlo}")"
cd "$(dirname "$0")"
if [ "$(basename "$root" | tr '[:upper:]' '[:lower:]')" != "vemlo" ]; then
  root="$root/Vemlo"
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run.sh: no display (DISPLAY is not set); start it on a desktop or under xvfb-run." >&2
  exit 1
fi
bash scripts/ensure-packages.sh
bash scripts/build.sh
cmake --install build --prefix "$root" >/dev/null
echo "run.sh: installed in $root"
cd "$root/Quorvel/prg"
exec ./quorvel
