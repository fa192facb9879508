#!/usr/bin/env bash
# Set-up, build, then start the program (its work files go to the current directory).
set -euo pipefail
ici="$(cd "$(dirname "$0")/.." && pwd)"
"$ici/scripts/setup.sh"
"$ici/scripts/build.sh"
exec "$ici/build/kinovar"
