#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the page: the HTML shell with the compiled module's script (the
WebAssembly inside it) and the page's own script put in its place, so that
the page is one file that needs nothing else.

    make_page.py --shell page.html --script page.js --module calendar_module.js --output page.html
"""

import argparse


def inline_script(source):
    # A script's text ends at the first "</script": keep any inside it from doing so.
    return "<script>\n" + source.replace("</script", "<\\/script") + "\n</script>"


def main():
    parser = argparse.ArgumentParser()
    for name in ("--shell", "--script", "--module", "--output"):
        parser.add_argument(name, required=True)
    args = parser.parse_args()
    with open(args.shell, encoding="utf-8") as f:
        page = f.read()
    for marker, path in (("<!-- module -->", args.module), ("<!-- script -->", args.script)):
        if marker not in page:
            raise SystemExit(f"{args.shell}: no {marker}")
        with open(path, encoding="utf-8") as f:
            page = page.replace(marker, inline_script(f.read()))
    with open(args.output, "w", encoding="utf-8") as f:
        f.write(page)


main()
