#!/usr/bin/env bash
# Builds the front end, then the host that embeds it. `build.sh test` builds the test flavour
# (WebDriver automation compiled in) into host/build-test; otherwise host/build.
set -euo pipefail
cd "$(dirname "$0")/.."
flavour=${1:-release}

(cd web && npm run --silent build)

if [ "$flavour" = test ]; then
  dir=host/build-test; opts=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DGRELUNE_AUTOMATION=ON -DGRELUNE_TESTS=ON)
else
  dir=host/build; opts=(-DCMAKE_BUILD_TYPE=Release -DGRELUNE_AUTOMATION=OFF -DGRELUNE_TESTS=OFF)
fi
[ -f "$dir/build.ninja" ] || cmake -S host -B "$dir" -G Ninja "${opts[@]}"
cmake --build "$dir"
