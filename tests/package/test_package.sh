#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package and checks it: lintian finds no error or warning
# (but the one that only a package for Debian's own archive can avoid), it
# holds every file a desktop expects, its dependencies come from the binary,
# and the program in it runs. Also checks that the committed icons and the
# font's notice in the copyright file are what their sources make, and that
# every path of the source tree that the documents name exists.
set -euo pipefail
cd "$(dirname "$0")/../.."

failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

# README.md and doc/*.md: the rule for what counts as a path is written at
# the top of the script.
python3 tests/package/document_paths.py || fail "the documents name paths that are not in the source tree"

deb=$(bash scripts/package.sh | tail -n 1)
echo "checking $deb"
[[ $(basename "$deb") =~ ^perpetual-calendar_[0-9.]+-[0-9]+_$(dpkg --print-architecture)\.deb$ ]] \
  || fail "package file name $(basename "$deb")"

# Debian's archive wants a first upload to close the bug that asked for it;
# this package is not uploaded there.
# Every tag counts, the pedantic ones too.
lintian --pedantic --display-info --fail-on error,warning,info,pedantic \
  --suppress-tags initial-upload-closes-no-bugs "$deb" || fail "lintian reports problems"

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
expected=(
  ./usr/bin/perpetual-calendar
  ./usr/libexec/perpetual-calendar/window
  ./usr/libexec/perpetual-calendar/wayland
  ./usr/libexec/perpetual-calendar/terminal
  ./usr/share/applications/perpetual-calendar.desktop
  ./usr/share/man/man1/perpetual-calendar.1.gz
  ./usr/share/doc/perpetual-calendar/copyright
  ./usr/share/doc/perpetual-calendar/changelog.Debian.gz
  ./usr/share/icons/hicolor/scalable/apps/perpetual-calendar.svg
)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/perpetual-calendar.png")
done
for path in "${expected[@]}"; do
  grep -qxF "$path" <<<"$contents" || fail "$path is not in the package"
done

depends=$(dpkg-deb -f "$deb" Depends)
for library in libx11-6 libwayland-client0 libxkbcommon0 libc6; do
  [[ $depends == *"$library "* || $depends == *"$library" || $depends == *"$library,"* ]] \
    || fail "Depends lacks $library: $depends"
done
[[ $depends != *libsdl* ]] || fail "Depends names a game library the window does without: $depends"
[[ $depends != *libdecor* && $(dpkg-deb -f "$deb" Recommends) == *libdecor-0-0* ]] \
  || fail "libdecor, loaded only where it is needed, is not a Recommends alone: $depends"

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
version=$("$unpacked/usr/bin/perpetual-calendar" --version)
[[ $version == "perpetual-calendar $(dpkg-deb -f "$deb" Version | cut -d- -f1)" ]] \
  || fail "the packaged program says '$version'"
[[ $("$unpacked/usr/bin/perpetual-calendar" 11 2024 | head -n 1) == "NOVEMBER        2024" ]] \
  || fail "the packaged program does not print a month"
# Found where it is installed, the terminal's program answers --terminal
# without a terminal.
terminal=$("$unpacked/usr/bin/perpetual-calendar" --terminal </dev/null 2>&1 >/dev/null || true)
[[ $terminal == *"needs a terminal"* ]] || fail "the packaged program does not start its front ends: '$terminal'"
# The Wayland window's program loads nothing of X11.
needed=$(readelf -d "$unpacked/usr/libexec/perpetual-calendar/wayland" | grep NEEDED)
[[ $needed == *libwayland-client* && $needed != *libX11* ]] \
  || fail "the Wayland program's libraries: $needed"
grep -qx 'Icon=perpetual-calendar' "$unpacked/usr/share/applications/perpetual-calendar.desktop" \
  || fail "the desktop entry names no icon of the package"
zcat "$unpacked/usr/share/man/man1/perpetual-calendar.1.gz" | grep -q 'Ctrl+Shift+V' \
  || fail "the manual page does not name the paste keys"

# The copyright file is in Debian's machine-readable format (parsed strictly
# by Debian's own module): the program under the licence of LICENSE, and the
# font under its notice, word for word as make_font.py writes it into the
# generated source.
/usr/bin/python3 - "$unpacked/usr/share/doc/perpetual-calendar/copyright" <<'PYTHON' || fail "the copyright file"
import importlib.util, sys
from debian.copyright import Copyright

def words(text):
    return " ".join(text.split())

copyright = Copyright(open(sys.argv[1]), strict=True)
program = copyright.find_files_paragraph("calendar/month_layout.cpp")
licence = next(p for p in copyright.all_license_paragraphs() if p.license.synopsis == program.license.synopsis)
expected = open("LICENSE").read()
expected = expected[expected.index("Permission is hereby granted"):]
problems = []
if program.license.synopsis != "Expat" or words(licence.license.text) != words(expected):
    problems.append("the program's files are not under the licence of LICENSE")
if words(program.copyright) not in words(open("LICENSE").read()):
    problems.append("the program's copyright line is not the one of LICENSE")

spec = importlib.util.spec_from_file_location("make_font", "tools/make_font.py")
make_font = importlib.util.module_from_spec(spec)
spec.loader.exec_module(make_font)
notice = words(" ".join(line[3:] if line.startswith("// ") else line[2:] for line in make_font.NOTICE.splitlines()))
font = copyright.find_files_paragraph("screen/font_8x16.cpp")
origin = font.comment[:font.comment.index("whose notice is") + len("whose notice is")] + ":"
if words(" ".join([origin, font.copyright, font.license.text])) != notice:
    problems.append("the font's paragraph is not the font's notice")
print("\n".join(problems), file=sys.stderr)
sys.exit(1 if problems else 0)
PYTHON

icons=$(mktemp -d)
PYTHONDONTWRITEBYTECODE=1 python3 packaging/icons/make_icons.py "$icons"
for drawn in "$icons"/*; do
  cmp -s "$drawn" "packaging/icons/$(basename "$drawn")" \
    || fail "packaging/icons/$(basename "$drawn") is not what make_icons.py draws"
done
rm -rf "$icons"

if ((failures > 0)); then
  echo "package: $failures checks failed" >&2
  exit 1
fi
echo "package: every check passed"
