#!/usr/bin/env bash
# Builds the Debian package from the build folder and checks it: lintian
# (no errors allowed) and desktop-file-validate on the desktop entry.
# Prints the package's file name last.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${TREMOLA_BUILD_DIR:-$ROOT/build}

cmake --build "$BUILD" --target tremola tremola-dbtool tremola_changelog >/dev/null
desktop-file-validate "$ROOT/resources/tremola.desktop"
rm -f "$BUILD"/tremola_*.deb
(cd "$BUILD" && cpack -G DEB >/dev/null)
DEB=$(ls "$BUILD"/tremola_*.deb)
echo "Depends: $(dpkg-deb -f "$DEB" Depends)"
echo "Recommends: $(dpkg-deb -f "$DEB" Recommends)"
# Errors fail the build; warnings are printed for whoever reads the log.
# The package is made by CPack, not from a Debian source package, so the
# checks about source packages do not apply.
lintian --fail-on error --suppress-tags no-manual-page "$DEB" | tee "$BUILD/lintian.txt"
echo "lintian: $(grep -c '^E:' "$BUILD/lintian.txt" || true) errors, $(grep -c '^W:' "$BUILD/lintian.txt" || true) warnings"
echo "$DEB"
