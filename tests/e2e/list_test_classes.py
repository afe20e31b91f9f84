# SPDX-License-Identifier: MIT
"""Prints every test class of the test_*.py files in this folder (or in the
folder given as its argument), one per line as module.Class, so that CMake
registers one ctest for each and no test can be left out. Fails, printing
why, when a file cannot be loaded."""

import pathlib
import sys
import unittest

here = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else __file__).resolve()
if here.is_file():
    here = here.parent
loader = unittest.TestLoader()
suite = loader.discover(str(here), pattern="test_*.py", top_level_dir=str(here))
if loader.errors:
    sys.exit("\n".join(loader.errors))


def cases(tests):
    for test in tests:
        if isinstance(test, unittest.TestSuite):
            yield from cases(test)
        else:
            yield test


names = dict.fromkeys(f"{type(test).__module__}.{type(test).__qualname__}" for test in cases(suite))
print("\n".join(names))
