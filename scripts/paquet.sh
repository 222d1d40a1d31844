#!/usr/bin/env bash
# Builds the Debian package of Tavlin into build-paquet/ (tavlin_*.deb):
#   ./scripts/paquet.sh
# A school installs it with: apt install ./build-paquet/tavlin_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup-debian.sh
cmake -S . -B build-paquet -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DTAVLIN_TESTS=OFF -DTAVLIN_BENCH=OFF -DTAVLIN_CAPTURES=OFF -DTAVLIN_DONNEES_SOURCE= >/dev/null
cmake --build build-paquet --parallel "$(nproc)"
(cd build-paquet && cpack -G DEB)
ls build-paquet/tavlin_*.deb
