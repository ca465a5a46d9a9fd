#!/usr/bin/env bash
# Start-up benchmark: what the user waits for, from process start to the first content and to
# the screen drawn and still, on a first start (new data folder) and a warm start (the today
# screen), next to a bare GTK 3 + WebKitGTK window serving a 600 KB script. Both programs are
# measured by the same black-box screen sampler in one run, then their memory once settled.
# Usage: scripts/bench-startup.sh [runs]; GRELUNE_YARDSTICK names the folder holding the
# yardstick's sources (bare-window/ and first-paint/; ../shared/tools by default).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
# Beside the main checkout; a worktree finds it through the repository's common folder.
tools=${GRELUNE_YARDSTICK:-$PWD/../shared/tools}
if [ -z "${GRELUNE_YARDSTICK:-}" ] && [ ! -d "$tools" ]; then
  tools=$(cd "$(git rev-parse --path-format=absolute --git-common-dir)/../.." && pwd)/shared/tools
fi
if [ ! -f "$tools/bare-window/CMakeLists.txt" ] || [ ! -f "$tools/first-paint/first-paint.c" ]; then
  echo "bench-startup: no yardstick in $tools (set GRELUNE_YARDSTICK)" >&2
  exit 1
fi
scripts/build.sh release >/dev/null
out=host/build-yardstick
cmake -S "$tools/bare-window" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$out" >/dev/null
[ "$out/first-paint" -nt "$tools/first-paint/first-paint.c" ] || gcc -O2 -o "$out/first-paint" "$tools/first-paint/first-paint.c" -lX11
node web/scripts/main-script-size.mjs
exec node web/bench/startup.mjs "$PWD/host/build/grelune" "$PWD/$out/bare-window" "$PWD/$out/first-paint" "$runs"
