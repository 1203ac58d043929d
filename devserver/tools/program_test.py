#!/usr/bin/env python3
"""The devserver program's command line as a shell meets it: --help prints the
options and serves nothing; a second server on the port the first listens on
stops with a message naming the port (it used to share it)."""

import re
import subprocess
import sys
import unittest

PROGRAM = None


class Program(unittest.TestCase):
    def test_help_prints_the_options_and_exits(self):
        done = subprocess.run([PROGRAM, "--help"], capture_output=True, text=True, timeout=60)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertIn("usage: devserver", done.stdout)
        self.assertNotIn("listening on http", done.stdout)

    def test_a_bad_option_names_itself(self):
        done = subprocess.run([PROGRAM, "--port"], capture_output=True, text=True, timeout=60)
        self.assertEqual(done.returncode, 2)
        self.assertIn("--port needs a value", done.stderr)

    def test_a_busy_port_is_refused(self):
        first = subprocess.Popen([PROGRAM, "--port", "0"], stdout=subprocess.PIPE, text=True)
        try:
            line = first.stdout.readline()
            match = re.match(r"listening on http://127\.0\.0\.1:(\d+)", line)
            self.assertIsNotNone(match, line)
            port = match.group(1)
            second = subprocess.run([PROGRAM, "--port", port], capture_output=True, text=True, timeout=60)
            self.assertEqual(second.returncode, 1, second.stdout)
            self.assertNotIn("listening on http", second.stdout)
            self.assertIn("port %s: the port is in use" % port, second.stderr)
        finally:
            first.terminate()
            first.wait(timeout=30)
            first.stdout.close()


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    unittest.main()
