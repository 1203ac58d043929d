"""A bad server seen in a real window: the stand-in sends every package file of its CDN
folders as a body that never ends. The game stops each download at the size its services
announced, so its data folder never fills with staged bodies; it starts, deals and plays on
meanwhile, quits cleanly and leaves no staged body behind."""

import os
import threading
import time

import harness
import screens

# The largest package the stand-in's services announce is a few hundred kilobytes.
LARGEST_PACKAGE = 1 << 20
# What a first start leaves in the data folder is a few megabytes.
LARGEST_FOLDER = 64 << 20


class FolderWatch(threading.Thread):
    """Measures the data folder every 50 ms while the game runs: its largest staged download
    (".part") and its whole size."""

    def __init__(self, folder):
        super().__init__(daemon=True)
        self.folder = folder
        self.largest_part = 0
        self.largest_folder = 0
        self.parts_seen = 0
        self._done = threading.Event()

    def run(self):
        while not self._done.wait(0.05):
            total = 0
            for top, _, names in os.walk(self.folder):
                for name in names:
                    try:
                        size = os.lstat(os.path.join(top, name)).st_size
                    except OSError:
                        continue  # renamed or deleted meanwhile
                    total += size
                    if name.endswith(".part"):
                        self.parts_seen += 1
                        self.largest_part = max(self.largest_part, size)
            self.largest_folder = max(self.largest_folder, total)

    def stop(self):
        self._done.set()
        self.join(timeout=5)


def staged_left(folder):
    return [os.path.join(top, name) for top, _, names in os.walk(folder) for name in names if name.endswith(".part")]


class EndlessDownloadsTest(harness.RealWindowTest):
    def test_endless_package_bodies_are_stopped_at_their_bound_and_play_goes_on(self):
        services = harness.stand_in(self, ["--endless-downloads"])
        app = self.launch(services=services)
        watch = FolderWatch(app.data_dir)
        watch.start()
        self.addCleanup(watch.stop)

        table = screens.new_game(app, screens.past_the_tutorial(app))
        self.assertTrue(screens.at_table(table))
        time.sleep(10)  # downloads tried again meanwhile
        self.assertTrue(screens.at_table(app.screenshot("still-at-table")))
        self.assertEqual(app.stop(), 0, "the game did not quit cleanly")
        watch.stop()

        print("largest staged download %d bytes (seen %d times), largest data folder %d bytes"
              % (watch.largest_part, watch.parts_seen, watch.largest_folder))
        self.assertLess(watch.largest_part, LARGEST_PACKAGE, "a staged download passed its bound")
        self.assertLess(watch.largest_folder, LARGEST_FOLDER, "the data folder filled up")
        self.assertEqual(staged_left(app.data_dir), [], "staged downloads were left behind")
