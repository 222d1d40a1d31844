#!/usr/bin/env bash
# Installs what is missing, builds Tavlin in Release, prepares its program
# folder and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh
folder=$(./scripts/prepare-program-folder.sh build/programme)
cd "$folder"
exec ../tavlin "$@"
