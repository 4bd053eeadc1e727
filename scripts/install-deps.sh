#!/usr/bin/env bash
# Installs the Debian packages the exercise needs to build, run and test, if any are missing.
set -euo pipefail

# clang and its runtime libraries (libFuzzer, the sanitizers) build the fuzz targets.
packages=(cmake make g++ pkg-config qt6-base-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev
          fonts-dejavu-core clang libclang-rt-dev)
# Translations: lupdate and lrelease with their CMake functions, Qt's own
# texts (standard buttons, file dialog) in each language, and Python for the
# translation checks and the pseudo-language.
packages+=(qt6-tools-dev qt6-l10n-tools qt6-translations-l10n python3)
# A German locale, whose decimal comma the tests run the number formatting under.
packages+=(locales)
# For the desktop test: a virtual display, a window manager, input, the clipboard and memcheck.
packages+=(xvfb icewm xdotool xclip x11-utils valgrind)
# For the Wayland test: weston with XWayland, and the accessibility bus that drives it.
packages+=(weston xwayland dbus-x11 at-spi2-core python3-pyatspi)
# For the accessibility test: the screen reader Orca (it brings speech-dispatcher).
packages+=(orca)
# For scripts/check-install.sh: validators, the package tools and the manual reader;
# debhelper and build-essential build the Debian package, git copies the tree for it.
packages+=(desktop-file-utils appstream lintian dpkg-dev file groff-base man-db gzip
           debhelper build-essential git)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
if ! locale -a 2>/dev/null | grep -qix 'de_DE.utf-\?8'; then
  echo "Generating the de_DE.UTF-8 locale"
  $sudo sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  $sudo locale-gen >/dev/null
fi
