"""The classic win screen of a random deal in a real window, on an upright
phone, a sideways tablet and in Arabic.

The game is prepared as a player would leave it: a first start deals it by New
Game in the old loop (where a won deal brings the classic screen) and is
closed; the build's `stuck_game_save` lays that saved deal out two moves from
won (`--layout won`); the next start continues it by Continue and the queen and
the king are tapped home. The settled win screen is looked at
for what a player would plainly see broken: its bottom buttons lie whole
inside the window, clear of its bottom edge, and no white text of the screen
touches the window's sides (a title or a line cut off)."""

import json
import os
import subprocess

import driver
import harness
import road
import screens
from test_statistics import OLD_LOOP, stuck_game_save, tableau_cards

CASES = (("phone-portrait", "en"), ("tablet-landscape", "en"), ("phone-portrait", "ar"))


def white_text_at_the_sides(shot, margin=2):
    """Rows of the window's upper two thirds whose outermost columns hold white text pixels (a
    line running out of the window): how many."""
    rows = 0
    for y in range(shot.height * 2 // 3):
        edge = [shot.pixel(x, y) for x in list(range(margin)) + list(range(shot.width - margin, shot.width))]
        rows += any(min(p) > 235 for p in edge)
    return rows


def bottom_buttons(shot):
    """The wide buttons of the screen's lowest quarter: runs of one bright, saturated colour at least a
    eighth of the window wide (the gold, green or blue faces of Continue, New Game and Menu)."""
    region = (0, shot.height * 3 // 4, shot.width, shot.height)

    def face(p):
        return max(p) > 150 and max(p) - min(p) > 60

    return [b for b in shot.blobs(face, *region, step=3, least=30) if b[2] - b[0] > shot.width // 8]


def table_shown(shot):
    """The table: its header's glyphs (the back arrow, the figures, the two buttons) on the dark band."""
    return len(screens.header_glyphs(shot)) >= 3


class WinScreensTest(harness.RealWindowTest):
    def lay_out_won(self, data, key):
        made = subprocess.run([stuck_game_save(), "--data-dir", data, "--key", key, "--layout", "won"],
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        self.assertEqual(made.returncode, 0, made.stdout)

    def win(self, app, name):
        """At the table two moves from won: the queen home, then the king (unless the table sends it);
        the settled win screen."""
        table = app.wait_for(name + "-two-moves-from-won", lambda s: len(tableau_cards(s)) == 2)
        table = app.wait_still(name + "-two-moves-from-won-settled")
        queen, king = tableau_cards(table)
        app.click(driver.centre(queen)[0], queen[3] - 8)
        shot = app.wait_for(name + "-queen-home", lambda s: len(tableau_cards(s)) <= 1 or not table_shown(s))
        if table_shown(shot):
            shot = app.wait_still(name + "-queen-home-settled")
            if table_shown(shot) and len(tableau_cards(shot)) == 1:
                app.click(driver.centre(king)[0], king[3] - 8)
        app.wait_for(name + "-win-screen", lambda s: not table_shown(s))
        # The table's picture comes first and stands still a while; the screen's rows and buttons come after it.
        app.wait_for(name + "-win-screen-buttons", bottom_buttons, timeout=90)
        return app.wait_still(name + "-win-screen-settled", timeout=90)

    def assert_looks_whole(self, shot, name):
        buttons = bottom_buttons(shot)
        self.assertTrue(buttons, "%s: no wide button at the screen's foot" % name)
        for b in buttons:
            self.assertGreater(b[0], 0, "%s: a button runs out at the left %s" % (name, b))
            self.assertLess(b[2], shot.width, "%s: a button runs out at the right %s" % (name, b))
            self.assertLess(b[3], shot.height - 4, "%s: a button reaches the window's bottom edge %s" % (name, b))
        self.assertEqual(white_text_at_the_sides(shot), 0, "%s: white text touches the window's sides" % name)

    def test_a_random_deals_classic_win_screen(self):
        if stuck_game_save() is None:
            self.skipTest("the build has no stuck_game_save tool")
        for device, language in CASES:
            with self.subTest(device=device, language=language):
                tag = "%s-%s" % (device, language)
                data = harness.kept_data_dir(self)
                with open(os.path.join(data, "native_sdk.json"), "w") as out:
                    json.dump(OLD_LOOP, out)
                first = self.launch(device, language, data_dir=data, tag=tag + "-deal")
                screens.past_the_tutorial(first)
                _, new = road.menu_buttons(road.menu_settled(first, "menu"))
                first.click(*driver.centre(new))
                road.settled_table(first, "dealt")
                self.assertEqual(first.stop(), 0)
                self.lay_out_won(data, "Random")
                app = self.launch(device, language, data_dir=data, tag=tag + "-won")
                resume, _ = road.menu_buttons(road.menu_settled(app, "menu-with-the-saved-game"))
                app.click(*driver.centre(resume))
                self.assert_looks_whole(self.win(app, "classic"), tag)
                app.cleanup()
