# SPDX-License-Identifier: MIT
"""The cross-built Windows program (bash scripts/windows.sh, build/windows)
run under Debian's wine, for every Windows test: the unit tests, printing,
the installer and the window's.

One wine prefix serves them all, made once under the Windows build folder
(build/windows/wine-prefix) by whichever test comes first, under a lock, so
that tests running side by side wait for it rather than make it twice. A
wine server is kept running for the prefix while the tests come (Debian's
wrapper would start each one with -p0, ending it with its last process, and
every start would cost seconds); it ends on its own a minute after the
last. wine's own messages are off, and it never installs .NET or Gecko nor
writes menu entries for what it runs."""

import fcntl
import os
import pathlib
import shutil
import subprocess
import sys

SOURCE = pathlib.Path(__file__).resolve().parents[2]
# Where scripts/windows.sh builds; CALENDAR_WINDOWS_BUILD names another.
BUILD = pathlib.Path(os.environ.get("CALENDAR_WINDOWS_BUILD", SOURCE / "build" / "windows"))
PREFIX = BUILD / "wine-prefix"
# What ctest takes as a skipped test (SKIP_RETURN_CODE).
SKIPPED = 77
# How long the wine server outlives its last program, in seconds.
SERVER_LINGER = 60


def environment(base=None):
    """The environment every wine process of the tests runs in."""
    env = dict(os.environ if base is None else base)
    env.update(WINEPREFIX=str(PREFIX), WINEARCH="win64", WINEDEBUG="-all",
               WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d")
    return env


def missing_reason(*files):
    """Why the Windows tests cannot run here, or None: wine or a file of the
    Windows build is missing."""
    if shutil.which("wine") is None:
        return "wine is not installed (bash scripts/install-packages.sh windows)"
    for name in files:
        if not (BUILD / name).exists():
            return f"no Windows build: {BUILD / name} is missing (bash scripts/windows.sh builds it)"
    return None


def skip_unless_built(*files):
    """Ends the test process as skipped, saying why, when the Windows build
    or wine is missing; ctest counts it as skipped, not passed."""
    reason = missing_reason(*files)
    if reason is not None:
        print(f"skipped: {reason}", flush=True)
        sys.exit(SKIPPED)


def prepare():
    """Makes the prefix if no test has yet, and starts its wine server."""
    BUILD.mkdir(parents=True, exist_ok=True)
    env = environment()
    with open(BUILD / "wine-prefix.lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if not (PREFIX / "system.reg").exists():
            subprocess.run(["wineboot", "--init"], env=env, stdin=subprocess.DEVNULL,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=300, check=True)
            subprocess.run(["wineserver", "-w"], env=env, timeout=120, check=False)
        # A second server for the same prefix sees the first and ends at once.
        quiet = dict(stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        subprocess.run(["wineserver", f"-p{SERVER_LINGER}"], env=env, timeout=60, check=False, **quiet)
        # The session's services (services.exe, winedevice.exe, ...) start
        # with the first program and live as long as the server: started
        # here, they hold no test's pipes, which a test reading a program's
        # output would otherwise wait on until the server ended.
        subprocess.run(["wine", "wineboot"], env=env, timeout=120, check=False, **quiet)


def run(program, *arguments, **options):
    """Runs a program of the Windows build (a path relative to it, or a
    Windows program's name such as msiexec) under wine and returns the
    CompletedProcess; `options` go to subprocess.run."""
    path = BUILD / program
    command = ["wine", str(path) if path.exists() else program, *arguments]
    options.setdefault("env", environment())
    options.setdefault("stdin", subprocess.DEVNULL)
    return subprocess.run(command, **options)


if __name__ == "__main__":
    # run_under_wine: python3 wine.py PROGRAM [ARGUMENTS...] runs one program
    # of the Windows build, its output and status passed through; skipped
    # when it is not built.
    skip_unless_built(sys.argv[1])
    prepare()
    sys.exit(run(sys.argv[1], *sys.argv[2:], timeout=600).returncode)
