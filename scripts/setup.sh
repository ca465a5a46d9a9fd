#!/usr/bin/env bash
# Installs what building and testing need on Debian 12: system packages, then the front end's.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  cmake ninja-build g++ pkg-config gperf curl openssl
  libwebkit2gtk-4.1-dev libgtk-3-dev libsqlite3-dev nlohmann-json3-dev libbrotli-dev
  libcurl4-openssl-dev zlib1g-dev libssl-dev libsecret-1-dev libgtest-dev libgmock-dev
  xvfb xauth webkit2gtk-driver imagemagick poppler-utils sqlite3 fonts-noto-color-emoji librsvg2-bin webp
  gnome-keyring libsecret-tools dbus-daemon dbus-x11 python3-aiosmtpd xdotool
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The front end needs Node.js 20 or later (Debian 12's own is older).
if ! command -v node >/dev/null || ! node -e 'process.exit(+process.versions.node.split(".")[0] >= 20 ? 0 : 1)'; then
  echo "setup: Node.js 20 or later is needed on PATH" >&2
  exit 1
fi

# The front end's packages, only when the lock file changed since the last install. Install
# scripts are skipped: the only one that matters compiles the native SQLite module that the
# unit tests use, and the application must build and start without it.
if [ ! -f web/node_modules/.package-lock.json ] || ! cmp -s web/package-lock.json web/node_modules/.grelune-lock; then
  (cd web && npm ci --no-audit --no-fund --ignore-scripts && cp package-lock.json node_modules/.grelune-lock)
fi

# `setup.sh --tests`: the unit tests' native SQLite module, compiled against Node's own headers
# (Debian's nodejs ships them in /usr/include/node; without them node-gyp would download them).
if [ "${1:-}" = --tests ] && [ ! -f web/node_modules/better-sqlite3/build/Release/better_sqlite3.node ]; then
  if [ -z "${npm_config_nodedir:-}" ] && [ -f /usr/include/node/node.h ]; then export npm_config_nodedir=/usr; fi
  echo "setup: compiling the tests' SQLite module"
  (cd web && npm rebuild better-sqlite3) || { echo "setup: the tests' SQLite module could not be built (Node.js headers?)" >&2; exit 1; }
fi
