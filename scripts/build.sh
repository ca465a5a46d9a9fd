#!/usr/bin/env bash
# Builds the front end, then the host that embeds it. `build.sh test` builds the test flavour
# into host/build-test: WebDriver automation compiled in, and the outside services' addresses
# of the end-to-end tests (fake servers on 127.0.0.1), which also trusts the certificate authority
# named by GRELUNE_TEST_CA_FILE (scripts/make-test-certs.sh); otherwise the release into host/build.
set -euo pipefail
cd "$(dirname "$0")/.."
flavour=${1:-release}

if [ "$flavour" = test ]; then
  dir=host/build-test
  deployment="$PWD/web/e2e/deployment.e2e.json"
  opts=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DGRELUNE_AUTOMATION=ON -DGRELUNE_TESTS=ON -DGRELUNE_TEST_CA=ON)
else
  dir=host/build
  deployment="$PWD/host/config/deployment.json"
  opts=(-DCMAKE_BUILD_TYPE=Release -DGRELUNE_AUTOMATION=OFF -DGRELUNE_TESTS=OFF -DGRELUNE_TEST_CA=OFF)
fi

# The page and the host's content security policy take the same addresses.
(cd web && GRELUNE_DEPLOYMENT="$deployment" npm run --silent build)
cmake -S host -B "$dir" -G Ninja "${opts[@]}" -DGRELUNE_DEPLOYMENT="$deployment" -DGRELUNE_WEB_DIST="$PWD/web/dist" >/dev/null
cmake --build "$dir"
