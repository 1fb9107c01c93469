#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Norvane need, when missing.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config ccache
    qt6-base-dev qt6-multimedia-dev qt6-svg-dev libqt6svg6 libgl-dev
    gstreamer1.0-plugins-good gstreamer1.0-pulseaudio pulseaudio pulseaudio-utils
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev clang-format
    g++-mingw-w64-i686 g++-mingw-w64-x86-64 binutils-mingw-w64
    fonts-ipafont-gothic
    xvfb xauth xdotool time hyperfine imagemagick
    x11-utils
    dpkg-dev file
    lintian
    appstream
    qt6-translations-l10n
    qt6-wayland
    qt6-l10n-tools qt6-tools-dev
    dbus
    desktop-file-utils
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
