#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages a task needs, only those that are missing.
#   install-packages.sh run    what building and running the program needs
#   install-packages.sh package  that, plus what building the Debian package needs
#   install-packages.sh web    what building the page needs (scripts/web.sh)
#   install-packages.sh windows  what cross-building the Windows program and
#                              running it under wine needs (scripts/windows.sh)
#   install-packages.sh test   all of these, plus what every test, benchmark and fuzzer needs
set -euo pipefail

run_packages=(cmake g++ make pkg-config libx11-dev libncurses-dev
              libwayland-dev wayland-protocols libxkbcommon-dev libdecor-0-dev)
package_packages=(dpkg-dev)
web_packages=(cmake make python3 emscripten)
# The 64-bit compilers of mingw-w64 in the posix thread model alone (the
# mingw-w64 metapackage would add the 32-bit and win32-model ones, a GiB
# more); wine64 runs the programs, wine owns /usr/bin/wine, fonts-wine gives
# its message boxes their font; wixl (msitools) makes the installer.
windows_packages=(cmake make g++-mingw-w64-x86-64-posix wine64 wine fonts-wine wixl msitools)
test_packages=(libgtest-dev libbenchmark-dev clang libclang-rt-14-dev
               xvfb xdotool x11-utils x11-apps x11-xkb-utils libx11-dev libxext-dev libxtst-dev libxdamage-dev
               xterm ncal time python3 openbox xclip lintian python3-debian tmux
               uim-xim locales
               sway wtype grim wl-clipboard weston libdecor-0-plugin-1-cairo
               xfonts-base
               chromium chromium-driver python3-selenium python3-pil)
# sway, wtype, grim and wl-clipboard run the Wayland window's tests: a headless
# compositor, its virtual keyboard, its screen read back, and its clipboard;
# weston is a compositor that draws no decorations, where the window loads
# libdecor and its cairo plugin to draw its own.
# uim-xim is the input method server that the window's tests stop and kill;
# locales holds the definitions they build the UTF-8 locale it serves from.
# xfonts-base holds the fixed font that xterm's default resources name, as on
# any desktop; without it xterm falls back to the server's small built-in font
# and the bench would compare the calendar with a lighter xterm than users run.
# chromium, its WebDriver and Debian's Python modules for it (selenium, and PIL
# to read screenshots) run the page's tests and its bench.

packages=("${run_packages[@]}")
case "${1:-run}" in
  package) packages+=("${package_packages[@]}") ;;
  web) packages=("${web_packages[@]}") ;;
  windows) packages=("${windows_packages[@]}") ;;
  test) packages+=("${package_packages[@]}" "${web_packages[@]}" "${windows_packages[@]}" "${test_packages[@]}") ;;
esac

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
    || missing+=("$package")
done
if ((${#missing[@]} == 0)); then exit 0; fi

if [[ $(id -u) -ne 0 ]]; then
  echo "missing packages: ${missing[*]} (run as root, or install them with apt-get)" >&2
  exit 1
fi
echo "installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
