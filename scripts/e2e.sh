#!/usr/bin/env bash
# Runs the end-to-end tests in the real window: `scripts/e2e.sh [name]` runs the files whose
# name contains `name`. Builds the test flavour when it is missing, starts its own virtual
# display, and removes every temporary folder of the run when it ends.
set -uo pipefail
self="$(cd "$(dirname "$0")" && pwd)/$(basename "$0")"
cd "$(dirname "$0")/.."
# Each run gets a network of its own where the system allows it (as root): the fake services'
# ports on 127.0.0.1 (the test build's deployment settings, the OAuth redirect's 14237) are then
# this run's alone, and two runs on one machine never meet. Elsewhere runs share the machine's
# ports and must not overlap.
if [ -z "${GRELUNE_E2E_OWN_NETWORK:-}" ] && unshare --net true 2>/dev/null; then
  exec env GRELUNE_E2E_OWN_NETWORK=1 unshare --net "$self" "$@"
fi
if [ -n "${GRELUNE_E2E_OWN_NETWORK:-}" ]; then
  ip link set lo up || exit 1
else
  echo "e2e: no network of its own for this run; its ports are the machine's" >&2
fi
[ -x host/build-test/grelune ] || scripts/build.sh test || exit 1
mkdir -p artifacts/e2e
tmp=$(mktemp -d -t grelune-e2e-run.XXXXXX)
trap 'rm -rf "$tmp"' EXIT
# Temporary homes, the driver's files and the display's lock all land in $tmp.
TMPDIR="$tmp" xvfb-run -a -s "-screen 0 1600x1000x24" node web/e2e/run.mjs "$@"
