#!/usr/bin/env bash
# Set-up, build, then run every test headless.
set -euo pipefail
ici="$(cd "$(dirname "$0")/.." && pwd)"
"$ici/scripts/setup.sh"
"$ici/scripts/build.sh"
cd "$ici/build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
