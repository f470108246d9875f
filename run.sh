#!/usr/bin/env bash
# Installs what is missing, builds, puts the program into its own folder
# (scripts/install-program.sh) and starts it there.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh
folder="$(scripts/install-program.sh)"
# The web engine refuses to run as root with its sandbox on.
[ "$(id -u)" -eq 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
exec "$folder/diary"
