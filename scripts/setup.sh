#!/usr/bin/env bash
# Installs what building, running and testing need, from Debian's packages.
# Asks apt only when something is missing.
set -euo pipefail

packages=(
  cmake g++ make qt6-base-dev libgtest-dev          # build
  xvfb xauth openbox xdotool x11-utils wmctrl x11-apps libxcb1-dev  # the end-to-end test
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
    missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
