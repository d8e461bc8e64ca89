#!/usr/bin/env python3
"""The catalogue version in the generated banners: from the .deb file name, or from the
package database when the inputs are the installed package's files."""

import os
import stat
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
sys.dont_write_bytecode = True
import starcat_inputs as inp  # noqa: E402

# Answers as dpkg-query does for one installed package owning one file.
FAKE_DPKG_QUERY = """#!/bin/sh
case "$1" in
  -W) [ "$3" = kstars-data ] || exit 1; printf 'ii |5:3.6.2-2' ;;
  -L) [ "$2" = kstars-data ] || exit 1; printf '/.\\n/usr\\n/usr/share/kstars/stars.dat\\n' ;;
  *) exit 2 ;;
esac
"""


class PackageVersion(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        top = self.tmp.name
        self.inputs = os.path.join(top, "inputs")
        self.system = os.path.join(top, "system")
        os.makedirs(os.path.join(self.system, "usr", "share", "kstars"))
        with open(os.path.join(self.system, "usr", "share", "kstars", "stars.dat"), "w") as f:
            f.write("stars\n")
        os.makedirs(self.inputs)
        bin_dir = os.path.join(top, "bin")
        os.makedirs(bin_dir)
        fake = os.path.join(bin_dir, "dpkg-query")
        with open(fake, "w") as f:
            f.write(FAKE_DPKG_QUERY)
        os.chmod(fake, stat.S_IRWXU)
        self.path = os.environ.get("PATH", "")
        os.environ["PATH"] = bin_dir + os.pathsep + self.path

    def tearDown(self):
        os.environ["PATH"] = self.path
        self.tmp.cleanup()

    def version(self, name="kstars-data"):
        return inp.package_version(name, inputs=self.inputs, system_root=self.system)

    def test_from_the_deb_file_name(self):
        open(os.path.join(self.inputs, "kstars-data_5%3a3.6.2-2_all.deb"), "w").close()
        os.makedirs(os.path.join(self.inputs, "root"))
        self.assertEqual(self.version(), "5:3.6.2-2")

    def test_from_the_package_database_when_the_inputs_are_the_installed_files(self):
        os.symlink(self.system, os.path.join(self.inputs, "root"))
        self.assertEqual(self.version(), "5:3.6.2-2")

    def test_an_unpacked_copy_without_its_deb_has_no_version(self):
        copy = os.path.join(self.inputs, "root", "usr", "share", "kstars")
        os.makedirs(copy)
        with open(os.path.join(copy, "stars.dat"), "w") as f:
            f.write("stars\n")
        with self.assertRaisesRegex(inp.InputError, "kstars-data"):
            self.version()

    def test_a_package_that_is_not_installed_has_no_version(self):
        os.symlink(self.system, os.path.join(self.inputs, "root"))
        with self.assertRaisesRegex(inp.InputError, "stellarium-data"):
            self.version("stellarium-data")


if __name__ == "__main__":
    unittest.main()
