#!/usr/bin/env bash
# Installs from Debian's packages what building and running the program need;
# with --tests, also what its tests need. Asks apt only when something is
# missing.
set -euo pipefail

# The program: the compiler, Qt (whose X platform plugin, xcb, comes with
# libqt6gui6) and the xcb headers, for noticing the window destroyed.
packages=(cmake g++ make qt6-base-dev libxcb1-dev)
case "${1-}" in
  "") ;;
  --tests)
    packages+=(libgtest-dev                                             # the tests
               xvfb xauth openbox xdotool x11-utils wmctrl x11-apps)    # the end-to-end test
    ;;
  *)
    echo "usage: $0 [--tests]" >&2
    exit 2
    ;;
esac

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
# On apt-get's own command line: sudo starts it with a clean environment.
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -q --no-install-recommends "${missing[@]}"
