# SPDX-License-Identifier: MIT
"""What the Windows build ships (bash scripts/windows.sh): the two programs
as they must be (static and stripped, importing only Windows' own DLLs, the
window's program of the GUI subsystem and at most 1 MiB, the console's of
the console subsystem), the zip, and the installer installed and removed
silently under wine (msiexec /i and /x with /qn): the programs, the licence
and the notices in Program Files, the Start menu's shortcut,
the installed console program printing, nothing left after removal, and a
newer version replacing the one installed."""

import pathlib
import re
import shutil
import subprocess
import tempfile
import unittest
import zipfile

import wine

WINDOW = "perpetual-calendar.exe"
CONSOLE = "perpetual-calendar.com"
SHIPPED = [WINDOW, CONSOLE, "LICENSE.txt", "copyright.txt"]
MOST_BYTES = 1024 * 1024
# The DLLs every Windows has; anything else would have to be shipped beside.
SYSTEM_DLLS = {"kernel32.dll", "user32.dll", "gdi32.dll", "shell32.dll", "msvcrt.dll", "advapi32.dll",
               "comctl32.dll", "ole32.dll", "shcore.dll", "imm32.dll", "dwmapi.dll", "uxtheme.dll", "winmm.dll"}
OBJDUMP = "x86_64-w64-mingw32-objdump"
SUBSYSTEMS = {2: "GUI", 3: "console"}


def only(pattern):
    """The one file of the Windows build that matches `pattern`, or None."""
    found = sorted(wine.BUILD.glob(pattern))
    return found[0] if len(found) == 1 else None


def headers(program):
    return subprocess.run([OBJDUMP, "-p", "-h", str(wine.BUILD / program)], capture_output=True, text=True,
                          check=True, timeout=60).stdout


class ShippedPrograms(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        wine.skip_unless_built(WINDOW, CONSOLE)

    def test_each_imports_only_system_dlls_and_is_stripped(self):
        for program, subsystem in ((WINDOW, "GUI"), (CONSOLE, "console")):
            with self.subTest(program=program):
                dump = headers(program)
                imports = {name.lower() for name in re.findall(r"DLL Name: (\S+)", dump)}
                self.assertTrue(imports, "no imports read")
                self.assertLessEqual(imports, SYSTEM_DLLS)
                number = int(re.search(r"^Subsystem\s+([0-9a-f]+)", dump, re.M).group(1), 16)
                self.assertEqual(SUBSYSTEMS.get(number), subsystem)
                self.assertNotRegex(dump, r"\.debug_", "debugging sections left in")
                self.assertIn("\tsymbols stripped", dump)

    def test_the_window_program_is_small(self):
        self.assertLessEqual((wine.BUILD / WINDOW).stat().st_size, MOST_BYTES)

    def test_the_zip_holds_the_programs_and_notices(self):
        archive = only("perpetual-calendar-[0-9]*-windows-x64.zip")
        self.assertIsNotNone(archive, "no zip in the Windows build")
        with zipfile.ZipFile(archive) as opened:
            self.assertEqual(sorted(opened.namelist()), sorted(SHIPPED))
            for program in (WINDOW, CONSOLE):
                self.assertEqual(opened.read(program), (wine.BUILD / program).read_bytes())


class Installer(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.package = only("perpetual-calendar-[0-9]*.msi")
        if cls.package is None:
            wine.skip_unless_built("perpetual-calendar-VERSION.msi")
        wine.prepare()
        drive = wine.PREFIX / "drive_c"
        cls.folder = drive / "Program Files" / "Perpetual Calendar"
        cls.drive = drive

    def shortcuts(self):
        """Where the Start menu's shortcut may stand: the common Programs is
        Windows' place for a per-machine install (ALLUSERS=1, which
        InstallScope sets); wine 8 puts it in the user's."""
        menu = pathlib.Path("Microsoft", "Windows", "Start Menu", "Programs", "Perpetual Calendar.lnk")
        return [self.drive / "ProgramData" / menu, *(self.drive / "users").glob(f"*/AppData/Roaming/{menu}")]

    def table(self, name):
        """The rows of one of the package's tables, as lists of fields."""
        exported = subprocess.run(["msiinfo", "export", str(self.package), name], capture_output=True, text=True,
                                  check=True, timeout=60).stdout
        return [line.split("\t") for line in exported.splitlines()[3:]]

    def test_the_package_installs_per_machine_for_x64_without_a_reboot(self):
        # What wine does not show: Windows puts a per-machine install's
        # shortcut in the common Start menu.
        properties = dict(row[:2] for row in self.table("Property"))
        self.assertEqual(properties.get("ALLUSERS"), "1")
        self.assertEqual(properties.get("REBOOT"), "ReallySuppress")
        self.assertIn(["INSTALLDIR", "ProgramFiles64Folder", "Perpetual Calendar"], self.table("Directory"))
        shortcuts = self.table("Shortcut")
        self.assertEqual([row[:5] for row in shortcuts],
                         [["StartMenuShortcut", "ProgramMenuFolder", "Perpetual Calendar", "WindowProgram",
                           "Calendar"]])
        summary = subprocess.run(["msiinfo", "suminfo", str(self.package)], capture_output=True, text=True,
                                 check=True, timeout=60).stdout
        self.assertIn("Template: x64;", summary)

    def msiexec(self, action, package=None):
        package = package or self.package
        return wine.run("msiexec", action, "Z:" + str(package).replace("/", "\\"), "/qn",
                        capture_output=True, timeout=300)

    def tearDown(self):
        for package in (getattr(self, "newer", None), self.package):
            if package is not None and self.folder.exists():
                self.msiexec("/x", package)

    def registered_versions(self):
        """The versions of the calendar that Programs and Features lists."""
        listed = wine.run("reg", "query", r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall", "/s",
                          capture_output=True, text=True, timeout=120).stdout
        versions = []
        for key in listed.split("HKEY_")[1:]:
            values = dict(re.findall(r"^[ \t]+(\w+)[ \t]+REG_\w+[ \t]*(.*?)[ \t]*$", key, re.M))
            if values.get("DisplayName") == "Perpetual Calendar":
                versions.append(values.get("DisplayVersion"))
        return versions

    def test_a_newer_version_replaces_the_installed_one(self):
        folder = pathlib.Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        self.newer = folder / "perpetual-calendar-newer.msi"
        version = self.package.name.removeprefix("perpetual-calendar-").removesuffix(".msi")
        subprocess.run(["wixl", "-a", "x64", "-D", f"Version={version}.1", "-o", str(self.newer),
                        str(wine.SOURCE / "packaging" / "windows" / "perpetual-calendar.wxs")],
                       cwd=wine.BUILD / "installer", check=True, capture_output=True, timeout=120)
        self.assertEqual(self.msiexec("/i").returncode, 0)
        self.assertEqual(self.registered_versions(), [version])
        self.assertEqual(self.msiexec("/i", self.newer).returncode, 0)
        self.assertEqual(self.registered_versions(), [f"{version}.1"])
        self.assertEqual(self.msiexec("/x", self.newer).returncode, 0)
        self.assertEqual(self.registered_versions(), [])
        self.assertFalse(self.folder.exists())

    def test_installs_and_removes_silently(self):
        installed = self.msiexec("/i")
        self.assertEqual(installed.returncode, 0, installed.stderr)
        for name in SHIPPED:
            self.assertTrue((self.folder / name).is_file(), f"{name} not installed")
        for program in (WINDOW, CONSOLE):
            self.assertEqual((self.folder / program).read_bytes(), (wine.BUILD / program).read_bytes())
        self.assertTrue(any(shortcut.is_file() for shortcut in self.shortcuts()), "no Start menu shortcut")
        printed = wine.run(str(self.folder / CONSOLE), "2", "2024", capture_output=True, timeout=60)
        self.assertEqual(printed.returncode, 0)
        self.assertTrue(printed.stdout.startswith(b"FEBRUARY        2024\n"), printed.stdout[:40])

        removed = self.msiexec("/x")
        self.assertEqual(removed.returncode, 0, removed.stderr)
        self.assertFalse(self.folder.exists(), "the program's folder is left after removal")
        self.assertFalse(any(shortcut.exists() for shortcut in self.shortcuts()), "the shortcut is left after removal")


if __name__ == "__main__":
    unittest.main()
