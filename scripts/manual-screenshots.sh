#!/usr/bin/env bash
# Makes the pictures of the user manual again from the screenshot programs:
# runs them under Xvfb into a temporary folder, then scales the chosen shots
# into resources/manual/<language>/img/. The help window itself is shot by
# tremola-screens-help into the folder given (default build/screenshots).
#   bash scripts/manual-screenshots.sh [folder for the help window shots]
# Needs the screenshot programs built:
#   cmake --build build --target tremola-dbtool tremola-screens tremola-screens-help \
#     tremola-screens-customers tremola-screens-scales tremola-screens-events tremola-screens-search
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${TREMOLA_BUILD_DIR:-$ROOT/build}
OUT=${1:-$BUILD/screenshots}
SCREENS=$BUILD/tools/screens
mkdir -p "$OUT"
command -v xvfb-run >/dev/null || {
  SUDO=(); [ "$(id -u)" -eq 0 ] || SUDO=(sudo)
  "${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends xvfb xauth
}
SHOTS=$(mktemp -d)
trap 'rm -rf "$SHOTS"' EXIT
run() { xvfb-run -a -s "-screen 0 1280x1024x24" "$@" >/dev/null; }

run "$BUILD/tremola-screens" "$SHOTS"
run "$BUILD/tremola-screens" "$SHOTS" main
run "$SCREENS/tremola-screens-customers" "$SHOTS"
run "$SCREENS/tremola-screens-scales" "$SHOTS"
run "$SCREENS/tremola-screens-search" "$SHOTS"
# The event windows show an event of a demo database.
"$BUILD/tremola-dbtool" create-local "$SHOTS/events.fdb" --demo 10 --admin-password 'Shots#Admin1' >/dev/null
run "$SCREENS/tremola-screens-events" "$SHOTS/events.fdb" "$SHOTS"

QT_QPA_PLATFORM=offscreen "$SCREENS/tremola-screens-help" --manual-images "$SHOTS" "$ROOT/resources/manual"
run "$SCREENS/tremola-screens-help" "$OUT"
echo "Manual pictures in $ROOT/resources/manual/*/img, help window shots in $OUT"
