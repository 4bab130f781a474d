#!/usr/bin/env bash
# Installs what building and testing need, with apt-get. Quiet and quick when everything is present.
#   scripts/setup.sh         build and test packages (clang and its runtime for the fuzzers among them)
#   scripts/setup.sh --gui   also the fonts the windows need to show Chinese text
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-serialport-dev libqt6serialport6
    libgtest-dev libgmock-dev
    clang libclang-rt-dev
    qt6-translations-l10n
)
if [[ "${1:-}" == "--gui" ]]; then
    packages+=(fonts-noto-cjk fonts-dejavu-core)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
if [[ $(id -u) -ne 0 ]]; then
    command -v sudo >/dev/null || { echo "Run as root or install sudo to install: ${missing[*]}" >&2; exit 1; }
    as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
