#!/usr/bin/env bash
# Installs what is missing, builds Norvane and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j2 --target norvane mbrlink
exec build/bin/norvane
