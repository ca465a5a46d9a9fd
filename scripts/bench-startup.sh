#!/usr/bin/env bash
# Start-up benchmark: the application against a bare window of the shell on a static page.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh test
dir=host/build-bare
[ -f "$dir/build.ninja" ] || cmake -S host -B "$dir" -G Ninja -DGRELUNE_AUTOMATION=ON -DGRELUNE_TESTS=OFF \
  -DGRELUNE_WEB_DIST="$PWD/host/tests/fixtures/static"
cmake --build "$dir" --target grelune
xvfb-run -a -s "-screen 0 1600x1000x24" node web/bench/startup.mjs "$PWD/host/build-test/grelune" "$PWD/$dir/grelune" "${1:-7}"
