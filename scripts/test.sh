#!/usr/bin/env bash
# Sets up, builds and runs every test: the front end's unit tests, the host's tests, then the
# end-to-end tests in the real window under Xvfb. Each runner prints its closing line.
set -uo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --tests || exit 1
status=0

echo "== front end: lint and unit tests"
(cd web && npm run --silent lint) || status=1
(cd web && TZ=Europe/Paris npm test --silent) || status=1

echo "== front end: benchmarks (they report; they do not fail the run)"
(cd web && TZ=Europe/Paris npm run --silent bench -- bench/) || echo "benchmarks could not run"

echo "== host: build and tests"
if scripts/build.sh test; then
  node web/scripts/main-script-size.mjs
  (cd host/build-test && ctest --output-on-failure -j"$(nproc)") || status=1

  echo "== end to end, in the real window"
  scripts/e2e.sh || status=1
else
  echo "build failed"
  status=1
fi
exit $status
