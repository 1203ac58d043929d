"""Runs one real-window test module against the built executable:

    python3 run.py --app build/test/app/harrowdeck --shots OUT test_table [-k PATTERN]

Exit status 77 (CTest's skip) when the machine lacks Xvfb, xdotool or
ImageMagick, with a line saying which.
"""

import argparse
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import driver  # noqa: E402
import harness  # noqa: E402

SKIPPED = 77


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--app", required=True, help="the harrowdeck executable")
    parser.add_argument("--shots", required=True, help="the folder that keeps the screenshots")
    parser.add_argument("module", help="the test module (test_table)")
    parser.add_argument("-k", dest="patterns", action="append", help="only tests matching this")
    args = parser.parse_args()

    missing = driver.missing_tools()
    if missing:
        print("SKIPPED: real-window tests need %s (scripts/setup installs xvfb, xdotool, imagemagick)"
              % ", ".join(missing))
        return SKIPPED
    if not os.access(args.app, os.X_OK):
        print("no executable at %s" % args.app)
        return 1
    harness.APP = os.path.abspath(args.app)
    harness.SHOTS = os.path.join(os.path.abspath(args.shots), args.module)
    loader = unittest.TestLoader()
    if args.patterns:
        loader.testNamePatterns = ["*%s*" % p for p in args.patterns]
    result = unittest.TextTestRunner(verbosity=2).run(loader.loadTestsFromName(args.module))
    print("screenshots: %s" % harness.SHOTS)
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
