#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the window need.
# Runs as root or through sudo; does nothing when everything is present.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  googletest libgtest-dev libbenchmark-dev
  qt6-base-dev qt6-base-private-dev libgl-dev libx11-dev libxcb1-dev
  fonts-arphic-uming fonts-wqy-microhei fonts-dejavu-core
  xvfb xauth xdotool x11-utils x11-xserver-utils openbox
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
