#!/usr/bin/env bash
# Configures and builds in build/ (Ninja when present).
set -euo pipefail
cd "$(dirname "$0")/.."
# Configured every time: an earlier configure that failed (a package was missing then) leaves a cache
# but nothing to build, and configuring a configured tree costs little.
if [ -f build/CMakeCache.txt ]; then
  cmake -S . -B build "$@"
else
  gen=()
  command -v ninja >/dev/null && gen=(-G Ninja)
  cmake -S . -B build "${gen[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
fi
cmake --build build -j"$(nproc)"
