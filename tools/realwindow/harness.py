"""The test case base of the real-window tests: each test gets an X server of
its own and the game started on it with a fresh data folder, and both are
stopped when the test ends (also when it fails)."""

import json
import os
import re
import shutil
import tempfile
import unittest

import driver

# Set by run.py: the executable and the folder that keeps the screenshots.
APP = None
SHOTS = None

# No back-end services: a closed loopback port, so a stand-in server that
# happens to run on the machine does not change what the tests see.
OFFLINE = "http://127.0.0.1:9"

# The native stand-in's settings for the tests: no interstitial fill, so that a
# full-screen ad does not stand between the steps (the ads have tests of their own).
NO_INTERSTITIALS = {"ads": {"interstitial_ready": False}}


class RealWindowTest(unittest.TestCase):
    def launch(self, device="phone-portrait", language="en", args=(), data_dir=None, tag=None, services=OFFLINE,
               native=NO_INTERSTITIALS, env=None):
        """Starts an X server and the game in it; returns the driver's App. `env` adds
        environment variables for the game (e.g. SDL's audio driver)."""
        if APP is None:
            self.skipTest("run through run.py (it names the executable)")
        server = driver.XServer()
        try:
            server.start()
        except driver.Skip as reason:
            self.skipTest(str(reason))
        self.addCleanup(server.stop)
        name = re.sub(r"[^A-Za-z0-9_.-]", "_", self.id().split(".", 1)[-1])
        shots = os.path.join(SHOTS, name, tag or device)
        shutil.rmtree(shots, ignore_errors=True)  # only this run's screens
        app = driver.App(APP, server, shots, data_dir=data_dir,
                         args=["--device", device, "--language", language, "--services", services, *args],
                         env=dict(os.environ, **env) if env else None)
        self.addCleanup(app.cleanup)
        if native is not None and data_dir is None:
            with open(os.path.join(app.data_dir, "native_sdk.json"), "w") as out:
                json.dump(native, out)
        app.start()
        return app


def stand_in(test, args=()):
    """Starts the back-end stand-in of the game's build for `test` (stopped at
    its end) and returns its address for launch(services=...); skips the test
    when the build has no stand-in program."""
    executable = driver.DevServer.beside(APP) if APP else None
    if executable is None:
        test.skipTest("the build has no devserver program (cmake --build <build> --target devserver)")
    server = driver.DevServer(executable, args)
    server.start()
    test.addCleanup(server.stop)
    return server.url


def kept_data_dir(test):
    """A data folder for launches that follow one another in `test` (a restart): it has the
    tests' native stand-in settings and is removed when the test ends."""
    folder = tempfile.mkdtemp(prefix="hd-realwindow-kept-")
    test.addCleanup(shutil.rmtree, folder, True)
    with open(os.path.join(folder, "native_sdk.json"), "w") as out:
        json.dump(NO_INTERSTITIALS, out)
    return folder
