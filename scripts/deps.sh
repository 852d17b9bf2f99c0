#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and be tested, when any is missing.
set -euo pipefail
packages=(
  build-essential cmake ninja-build ccache pkg-config
  libsdl2-dev libepoxy-dev libglm-dev libstb-dev nlohmann-json3-dev fonts-dejavu-core
  libgl1-mesa-dri libegl1 libgles2
  libgtest-dev libgmock-dev libbenchmark-dev
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq "${missing[@]}"
