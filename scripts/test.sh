#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test headless
# (Qt's offscreen platform; no display needed). Ends with CTest's summary.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup-debian.sh
export QT_QPA_PLATFORM=offscreen

# Short fuzz runs of the core's readers and checker, sanitised (clang, libFuzzer).
if ls fuzz/*.cpp >/dev/null 2>&1; then
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DTAVLIN_UI=OFF -DTAVLIN_TESTS=OFF \
    -DTAVLIN_BENCH=OFF -DTAVLIN_FUZZ=ON -DTAVLIN_WERROR=ON >/dev/null
  cmake --build build-fuzz --parallel "$(nproc)"
  ctest --test-dir build-fuzz -L fuzz --output-on-failure
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVLIN_WERROR=ON >/dev/null
cmake --build build --parallel "$(nproc)"
ctest --test-dir build --output-on-failure --parallel "$(nproc)" --timeout 600
