#!/usr/bin/env bash
# Sets everything up and starts Tremola on its local (embedded) database:
# installs packages, builds, and on the first start creates this user's data
# folder, settings file and a local database with demo data.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${TREMOLA_BUILD_DIR:-$ROOT/build}

bash "$ROOT/scripts/setup.sh"
"$BUILD/tremola-dbtool" first-start
exec "$BUILD/tremola" "$@"
