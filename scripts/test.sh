#!/usr/bin/env bash
# Sets everything up and runs every test: installs packages, builds, starts a
# Firebird server on 127.0.0.1 for the remote-mode suites, runs CTest and
# stops the server again.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${TREMOLA_BUILD_DIR:-$ROOT/build}

bash "$ROOT/scripts/setup.sh"

SERVER="$ROOT/scripts/firebird-test-server.sh"
bash "$SERVER" start
trap 'bash "$SERVER" stop' EXIT
TREMOLA_TEST_SYSDBA_PASSWORD=$(bash "$SERVER" password)
export TREMOLA_TEST_SYSDBA_PASSWORD

ctest --test-dir "$BUILD" --output-on-failure -j 2

# The Debian package, checked by lintian and desktop-file-validate.
bash "$ROOT/scripts/package.sh"
