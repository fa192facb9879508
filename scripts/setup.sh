#!/usr/bin/env bash
# Installs what the build needs on a Debian 12 machine, when it is missing.
set -euo pipefail
# poppler-utils: the tests read the printed PDF back with pdftotext.
# libeigen3-dev: the solver's reference check solves the studies again with Eigen.
paquets=(build-essential cmake qt6-base-dev libgl1-mesa-dev googletest libgtest-dev libeigen3-dev fonts-liberation
         poppler-utils qt6-translations-l10n)
manque=()
for p in "${paquets[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || manque+=("$p")
done
if [ ${#manque[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y "${manque[@]}"
fi
