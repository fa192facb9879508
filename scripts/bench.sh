#!/usr/bin/env bash
# The benchmark, not a test (CI does not run it): builds what it needs, then
# prints side by side the program's start against a bare Qt window with a menu
# bar (median of paired runs, time and peak memory of each) and the time of
# each command on a study of 10 actions, the main window at 1920 x 1080.
# Arguments, all optional: pairs of starts, processes, repetitions per process.
set -euo pipefail
ici="$(cd "$(dirname "$0")/.." && pwd)"
"$ici/scripts/setup.sh"
cmake -S "$ici" -B "$ici/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$ici/build" -j"$(nproc)" --target kinovar_banc fenetre_nue >/dev/null
exec "$ici/build/kinovar_banc" "$ici/build/fenetre_nue" "$@"
