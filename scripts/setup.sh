#!/usr/bin/env bash
# Installs the Debian packages the project needs (only the missing ones),
# then configures and builds into ./build. Run as root or through sudo.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  cmake ninja-build g++ clang-14 lld-14 pkg-config
  libclang-rt-14-dev
  qt6-base-dev qt6-base-private-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libgl-dev libsodium-dev libpng-dev zlib1g-dev dbus-daemon openssl
  poppler-utils
  fonts-dejavu-core fonts-droid-fallback
  cups-client
  dosfstools
  xvfb xauth qt6-qpa-plugins x11-utils xdotool
  shared-mime-info tumbler
)

# lld-14: the linker of clang-14's toolchain (cmake/Hemloom.cmake says why
# not another). libclang-rt-14-dev: the sanitizer and libFuzzer runtimes of
# scripts/test-sanitized.sh, which clang-14 only recommends.
# Fonts: DejaVu for the Latin scripts, and Droid Sans Fallback for the
# Japanese interface (without a font that covers it every Japanese text shows
# as empty boxes). It covers kana and the common kanji in one 7 MB file, where
# fonts-noto-cjk takes about 90 MB. The tests see these fonts and no others
# (cmake/Hemloom.cmake). cups-client brings `lp`, to which printing hands
# the catalog.

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# clang by default: with Qt's large headers it compiles this tree in about a
# third of gcc's time (its precompiled headers load lazily). CC and CXX choose
# another compiler; Debian 12's gcc 12 (CC=gcc CXX=g++) builds every target
# as well, and the tests pass with it.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_C_COMPILER="${CC:-clang-14}" -DCMAKE_CXX_COMPILER="${CXX:-clang++-14}"
cmake --build build --parallel "$(nproc)"
