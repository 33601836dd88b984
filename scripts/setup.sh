#!/usr/bin/env bash
# Installs the Debian packages that the build, the game and the tests need.
# Idempotent: apt-get runs only when something is missing.
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-multimedia-dev qt6-qpa-plugins libfluidsynth-dev libasound2-dev
  libgtest-dev libgmock-dev
  # what the program carries or plays with
  fonts-dancingscript fonts-liberation2 timgm6mb-soundfont
  # the window tests and the screenshots
  xvfb xauth xdotool x11-utils imagemagick
)
if [ "${1:-}" = "--tools" ]; then
  # only to regenerate the assets
  packages+=(qt6-svg-dev kdegames-card-data-kf5 sox abcmidi)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
