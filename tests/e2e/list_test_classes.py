# SPDX-License-Identifier: MIT
"""Prints every test class of the test_*.py files in this folder (or in the
folder given as its argument), one per line as module.Class, so that CMake
registers one ctest for each and no test can be left out. After the name come
the front ends that the class drives, from its FRONT_ENDS attribute (x11,
wayland, terminal; none for printing): CMake registers it only in a build that
has them, labelled with each. Fails, printing why, when a file cannot be
loaded."""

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


classes = dict.fromkeys(type(test) for test in cases(suite))
print("\n".join(" ".join([f"{c.__module__}.{c.__qualname__}", *getattr(c, "FRONT_ENDS", ())]) for c in classes))
