#!/usr/bin/env bash
# Runs the end-to-end tests in the real window: `scripts/e2e.sh [name]` runs the files whose
# name contains `name`. Builds the test flavour when it is missing, starts its own virtual
# display, and removes every temporary folder of the run when it ends.
set -uo pipefail
cd "$(dirname "$0")/.."
[ -x host/build-test/grelune ] || scripts/build.sh test || exit 1
mkdir -p artifacts/e2e
tmp=$(mktemp -d -t grelune-e2e-run.XXXXXX)
trap 'rm -rf "$tmp"' EXIT
# Temporary homes, the driver's files and the display's lock all land in $tmp.
TMPDIR="$tmp" xvfb-run -a -s "-screen 0 1600x1000x24" node web/e2e/run.mjs "$@"
