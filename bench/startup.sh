#!/usr/bin/env bash
# Start-up time and memory of the settings editor against a bare Qt window (its own program,
# without our libraries or SDL), each from process start to its first frame, in a Release
# build, on a virtual display of 1366 x 768: the editor's first start ever, and a later one,
# which finds the window's size from the last. Exits 1 when a later start takes more than one
# and a half times as long as the bare window.
#
# Usage: bench/startup.sh [runs]     (default 15)
# Environment: PELLTIDE_BENCH_BUILD  Release build folder (default build-bench)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${PELLTIDE_BENCH_BUILD:-build-bench}
scripts/deps libbenchmark-dev xvfb xauth
if [[ ! -f "$build/CMakeCache.txt" ]]; then
    cmake -S . -B "$build" -G Ninja -DPELLTIDE_BENCH=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" --target bench_startup -- ${PELLTIDE_BUILD_QUIET:+--quiet}
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
xvfb-run -a -s "-screen 0 1366x768x24" "$build/bin/bench_startup" "$@"
