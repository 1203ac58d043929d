"""A data folder that takes no writes, seen in a real window. The folder lies so deep that the
paths of the game's records are longer than the system takes (its top files still fit): every
record write is refused, as on a full disk, with no root rights needed. Deeper still, not even
the records' folders can be made or looked up. Either way the game starts and plays on, and a
notice card comes down at the top of the window, once, and goes by itself; the refusal is said
once on standard error too."""

import json
import os
import shutil
import tempfile
import time

import harness
import screens

# The notice card's dark grey.
NOTICE = (51, 51, 56)

# Lengths of the data folder's path. Its own files ("data.lock", "native_sdk.json",
# "preferences.json") fit under the system's 4096 at both; at the first a record under "save/"
# does not, at the second neither do the records' folders ("save/ops/com.quillfern.rateus")
# nor the preferences' temporary copy.
RECORDS_REFUSED = 4037
FOLDERS_REFUSED = 4068


def notice(shot):
    found = [b for b in screens.buttons(shot, NOTICE, 6, 200) if b[2] - b[0] > shot.width // 2]
    return found[0] if found else None


def deep_folder(test, depth):
    top = tempfile.mkdtemp(prefix="hd-deep-")
    test.addCleanup(shutil.rmtree, top, True)
    folder = top
    while len(folder) < depth:
        folder = os.path.join(folder, "d" * min(200, depth - len(folder) - 1))
    os.makedirs(folder)
    with open(os.path.join(folder, "native_sdk.json"), "w") as out:
        json.dump(harness.NO_INTERSTITIALS, out)
    return folder


class StorageNoticeTest(harness.RealWindowTest):
    def test_a_folder_that_takes_no_writes_is_told_once_on_screen_and_play_goes_on(self):
        self.told_once_and_played(RECORDS_REFUSED)

    def test_a_folder_too_deep_for_its_records_folders_neither_hangs_the_start_nor_stops_play(self):
        self.told_once_and_played(FOLDERS_REFUSED)

    def told_once_and_played(self, depth):
        folder = deep_folder(self, depth)
        self.assertEqual(len(folder), depth)
        app = self.launch(data_dir=folder, tag=str(depth))
        shot = app.wait_for("storage-notice", lambda s: notice(s) is not None, timeout=90)
        card = notice(shot)
        self.assertLess(card[3], shot.height // 3, "the notice is not at the top of the window")
        app.wait_still("storage-notice-settled", box=card)
        app.wait_for("storage-notice-gone", lambda s: notice(s) is None, timeout=30)

        table = screens.new_game(app, screens.past_the_tutorial(app))
        self.assertTrue(screens.at_table(table))
        time.sleep(2)  # the new game's records were refused again: no second notice comes
        self.assertIsNone(notice(app.screenshot("no-second-notice")))
        self.assertEqual(app.stop(), 0, "the game did not quit cleanly")
        with open(app.log_path, errors="replace") as log:
            said = log.read().count("does not take writes")
        self.assertEqual(said, 1, "the refusal was not said once on standard error")
