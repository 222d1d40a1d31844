#!/usr/bin/env bash
# Installs everything Tavlin needs to build, run and test on a Debian machine.
# Safe to run again: apt only installs what is missing.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev libqt6svg6
  qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev libsodium-dev
  clang libclang-rt-14-dev
  xvfb xauth x11-xserver-utils x11-apps imagemagick poppler-utils xdotool
  fonts-sil-andika fonts-comic-neue fonts-liberation2 fonts-dejavu-core fonts-noto-color-emoji
  unicode-cldr-core
  python3-grammalecte
  dpkg-dev file lintian xdotool
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
