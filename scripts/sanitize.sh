#!/usr/bin/env bash
# Builds test programs with the address and undefined-behaviour sanitizers, in a build tree of their own
# (build-sanitize/), and runs them: text, files, database, lifecycle, writer, report, reportwindow (the only
# place the page images are written on worker threads; offscreen windows) and dravelin. A fault or a leak
# fails its test. Extra arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build-sanitize
labels=(text files database lifecycle writer report reportwindow dravelin)
if [ ! -f "$dir/CMakeCache.txt" ]; then
  gen=()
  command -v ninja >/dev/null && gen=(-G Ninja)
  cmake -S . -B "$dir" "${gen[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_SANITIZE=ON
else
  cmake -S . -B "$dir" -DQV_SANITIZE=ON
fi
# Only the programs of those labels (and the component libraries their tests load).
targets=()
for label in "${labels[@]}"; do targets+=("test_$label"); done
targets+=(test_dravelin_client)
cmake --build "$dir" -j"$(nproc)" --target "${targets[@]}"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$dir" --output-on-failure -j"$(nproc)" -L "^($(IFS='|'; echo "${labels[*]}"))\$" "$@"
