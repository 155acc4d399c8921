#!/usr/bin/env bash
# Starts the program under Xvfb on a fresh demo database in a temporary folder,
# logs in and saves screenshots of its windows (main window in Polish and
# English, login and connection windows, settings and message windows).
#   bash scripts/screenshots.sh [output folder]
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${TREMOLA_BUILD_DIR:-$ROOT/build}
OUT=${1:-$ROOT/build/screenshots}
mkdir -p "$OUT"
command -v xvfb-run >/dev/null || {
  SUDO=(); [ "$(id -u)" -eq 0 ] || SUDO=(sudo)
  "${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends xvfb xauth
}
xvfb-run -a -s "-screen 0 1280x1024x24" "$BUILD/tremola-screens" "$OUT"
xvfb-run -a -s "-screen 0 1280x1024x24" "$BUILD/tremola-screens" "$OUT" main
echo "Screenshots in $OUT"
