#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package, build/package/perpetual-calendar_<version>_<arch>.deb
# (installing missing packages first): a Release build with Debian's hardening
# flags, stripped, its dependencies found in the binary by dpkg-shlibdeps.
# Prints the package's path last.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-packages.sh package
jobs=${JOBS:-$(nproc)}
folder=build/package

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxx_flags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
linker_flags=$(dpkg-buildflags --get LDFLAGS)
# --fresh: flags given here take effect even over an older configuration.
cmake --fresh -S . -B "$folder" -DCMAKE_BUILD_TYPE=Release -DCALENDAR_BUILD_TESTS=OFF \
  -DCMAKE_CXX_FLAGS="$cxx_flags" -DCMAKE_EXE_LINKER_FLAGS="$linker_flags" >/dev/null
cmake --build "$folder" -j"$jobs" --target perpetual-calendar
# The compilers' version notes, which cpack's strip leaves in.
objcopy --remove-section=.comment "$folder/perpetual-calendar"
for front_end in "$folder"/libexec/perpetual-calendar/*; do objcopy --remove-section=.comment "$front_end"; done
rm -f "$folder"/perpetual-calendar_*.deb
(cd "$folder" && cpack -G DEB >/dev/null)
ls "$folder"/perpetual-calendar_*.deb
