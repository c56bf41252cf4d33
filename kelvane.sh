#!/usr/bin/env bash
# Installs the Debian packages Kelvane needs, builds it, then starts it ("run") or runs every
# test ("test"). Works on a fresh Debian machine, as root or through sudo.
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(cmake make g++ libfltk1.3-dev libjpeg62-turbo-dev libgtest-dev googletest
  fonts-dejavu-core xvfb xauth xdotool imagemagick x11-utils)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_missing() {
  local missing=()
  for package in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  as_root apt-get install -y "${missing[@]}" || {
    as_root apt-get update
    as_root apt-get install -y "${missing[@]}"
  }
}

build() {
  cmake -S . -B build -DKELVANE_WERROR="${KELVANE_WERROR:-OFF}"
  cmake --build build -j"$(nproc)"
}

case "${1:-}" in
  run)
    install_missing
    build
    exec build/kelvane
    ;;
  test)
    install_missing
    build
    ctest --test-dir build --output-on-failure -j"$(nproc)"
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
