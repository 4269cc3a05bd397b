#!/usr/bin/env bash
# Installs what the game needs to build and run on a Debian machine, and nothing more.
# It only installs packages that are missing, and says what it installs.
set -euo pipefail

packages=(
  g++ cmake make pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
  nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
  libfontconfig-dev fontconfig fonts-dejavu-core fonts-dejavu-extra
  desktop-file-utils libssl-dev python3
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if ! command -v apt-get >/dev/null 2>&1; then
  echo "setup: these packages are missing and this is not a Debian-like system: ${missing[*]}" >&2
  echo "setup: install SDL2, SDL2_ttf, SDL2_mixer, SDL2_image, nlohmann-json, GoogleTest," >&2
  echo "setup: Google Benchmark, fontconfig, OpenSSL's libcrypto and a TrueType font by hand, then run again." >&2
  exit 1
fi

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  as_root=(sudo -n)
else
  echo "setup: these packages are missing: ${missing[*]}" >&2
  echo "setup: installing them needs root; run as root or with sudo, or install them yourself:" >&2
  echo "  sudo apt-get install ${missing[*]}" >&2
  exit 1
fi

echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
