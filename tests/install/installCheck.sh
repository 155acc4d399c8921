#!/usr/bin/env bash
# Installs the build into a fresh prefix whose path has a space and checks
# that the installed program and database tool find their folders there:
# the tool creates a database from the installed scripts.
set -euo pipefail
BUILD=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/install prefix"
cmake --install "$BUILD" --prefix "$prefix" > "$work/install.log"

fail() { echo "FAIL: $*" >&2; exit 1; }
for f in bin/tremola bin/tremola-dbtool share/applications/tremola.desktop \
         share/icons/hicolor/scalable/apps/tremola.svg share/icons/hicolor/48x48/apps/tremola.png \
         share/tremola/database/scripts.txt share/tremola/printer/ReportEvent.html; do
  [ -e "$prefix/$f" ] || fail "$f was not installed"
done
# The installed copies, not the build tree's links.
[ ! -L "$prefix/share/tremola/database" ] || fail "the database folder is a link into the build"

folders=$("$prefix/bin/tremola" --folders) || fail "the program misses a folder: $folders"
echo "$folders"
echo "$folders" | grep -q "database: $prefix/share/tremola/database" || fail "database folder not the installed one"
echo "$folders" | grep -q "printer: $prefix/share/tremola/printer" || fail "printer folder not the installed one"

export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
"$prefix/bin/tremola-dbtool" create-local "$work/data base.fdb" --admin-password 'Install#1' > "$work/tool.log" \
  || { cat "$work/tool.log"; fail "the installed tool could not create a database"; }
[ -s "$work/data base.fdb" ] || fail "no database file"
grep -q "Database ready" "$work/tool.log" || fail "the tool did not finish: $(cat "$work/tool.log")"
echo "installed and working in: $prefix"
