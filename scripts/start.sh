#!/usr/bin/env bash
# Sets up, builds and starts Grelune.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh release
exec host/build/grelune
