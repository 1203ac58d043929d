"""The game starts in a real window, draws its first screen, follows a window
resize, and quits cleanly when the desktop asks it to; the back key on the
first start's tutorial skips it for good."""

import json
import os
import shutil
import tempfile

import harness
import screens


def lit(p):
    return max(p) > 40


class StartTest(harness.RealWindowTest):
    def test_first_screen_follows_a_resize_and_quit_is_clean(self):
        app = self.launch()
        first = app.wait_for("first-screen", lambda s: s.count(lit) > s.width * s.height // 2)
        width, height = first.width, first.height
        app.resize(width - 60, height - 80)
        app.wait_for("resized", lambda s: (s.width, s.height) == (width - 60, height - 80) and
                     s.count(lit) > s.width * s.height // 2)
        self.assertEqual(app.stop(), 0, "exit status (log: %s)" % app.log_path)

    def test_the_back_key_skips_the_first_tutorial_for_good(self):
        data = tempfile.mkdtemp(prefix="hd-realwindow-")
        self.addCleanup(shutil.rmtree, data, True)
        with open(os.path.join(data, "native_sdk.json"), "w") as out:
            json.dump(harness.NO_INTERSTITIALS, out)
        first = self.launch(data_dir=data, tag="first-start")
        first.wait_for("tutorial-start-popup", lambda s: screens.popup_buttons(s) is not None)
        first.key("Escape")
        first.wait_for("past-the-tutorial", lambda s: screens.popup_buttons(s) is None and
                       (screens.main_menu_new_game(s) is not None or screens.at_table(s)))
        self.assertEqual(first.stop(), 0, "exit status (log: %s)" % first.log_path)
        # The next start is a player past the tutorial: the main menu, no tutorial.
        again = self.launch(data_dir=data, tag="next-start")
        again.wait_for("main-menu", lambda s: screens.main_menu_new_game(s) is not None)
        self.assertEqual(again.stop(), 0, "exit status (log: %s)" % again.log_path)
