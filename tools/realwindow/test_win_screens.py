"""The win screens of a random deal, the day's deal and a quest level in a real
window, on an upright phone, a sideways tablet and in Arabic.

The game is prepared as a player would leave it: a first start deals it by New
Game in the old loop (where a won deal brings the classic screen) and is
closed; the build's `stuck_game_save` lays that saved deal out two moves from
won (`--layout won`); the next start continues it by Continue and the queen and
the king are tapped home. The settled win screen is looked at
for what a player would plainly see broken: its bottom buttons lie whole
inside the window, clear of its bottom edge, and no white text of the screen
touches the window's sides (a title or a line cut off).

The day's deal and the quest's level are prepared the same way: a first start
opens the deal (the Daily tab's Play past the calendar's rules; the quest
banner's Play past the quest's tutorial, then the quest screen's Play), is
closed, and the save tool lays out the game saved under the deal's key (found
in the save folder); the next start opens the same deal again, which continues
the saved game."""

import json
import os
import re
import subprocess

import driver
import harness
import road
import screens
from test_quest_tutorial import quest_play, tutorial
from test_statistics import OLD_LOOP, stuck_game_save, tableau_cards

CASES = (("phone-portrait", "en"), ("tablet-landscape", "en"), ("phone-portrait", "ar"))

# The day's saved game: its file in the save folder is the key and a copy suffix.
DAILY_SAVE = re.compile(r"^(Daily_\d+)_back\d+$")
# A quest level's saved game, the same way ("Event_<event>_<level>_<number>").
QUEST_SAVE = re.compile(r"^(Event_.+_\d+)_back\d+$")

# The quest screen's Play under its map.
QUEST_PLAY = (242, 193, 78)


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


def popup_ok(shot):
    """The green OK of a popup over the middle of the screen, or None."""
    middle = (0, shot.height // 5, shot.width, shot.height * 4 // 5)
    found = screens.screen_buttons(shot, middle, wide=min(shot.width, shot.height) // 4)
    return found[0] if found else None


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
        shot = app.wait_still(name + "-win-screen-settled", timeout=90)
        # A popup over the screen (the tournament's "you take part now") shades its buttons: its OK first.
        for popup in range(3):
            found = popup_ok(shot)
            if bottom_buttons(shot) or found is None:
                break
            app.click(*driver.centre(found))
            app.wait_for("%s-popup-%d-closed" % (name, popup), bottom_buttons, timeout=30)
            shot = app.wait_still("%s-popup-%d-closed-settled" % (name, popup))
        return shot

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

    def saved_key(self, data, pattern):
        keys = {m.group(1) for m in map(pattern.match, os.listdir(os.path.join(data, "save"))) if m}
        self.assertEqual(len(keys), 1, "one saved game of the kind: %s" % sorted(keys))
        return keys.pop()

    def test_the_days_win_screen(self):
        if stuck_game_save() is None:
            self.skipTest("the build has no stuck_game_save tool")
        for device, language in CASES:
            with self.subTest(device=device, language=language):
                tag = "%s-%s" % (device, language)
                data = harness.kept_data_dir(self)
                first = self.launch(device, language, data_dir=data, tag=tag + "-deal")
                screens.past_the_tutorial(first)
                calendar = screens.daily_calendar(first)
                first.click(*driver.centre(screens.daily_play(calendar)))
                first.wait_for("days-deal", screens.at_table)
                first.wait_still("days-deal-settled")
                self.assertEqual(first.stop(), 0)
                self.lay_out_won(data, self.saved_key(data, DAILY_SAVE))
                app = self.launch(device, language, data_dir=data, tag=tag + "-won")
                road.menu_settled(app, "menu-with-the-saved-day")
                # No rules this time; the helper waits for the calendar's Play at the foot (and steps on
                # through the menu's daily card should the tab's tap come too early to be taken).
                calendar = screens.daily_calendar(app)
                app.click(*driver.centre(screens.daily_play(calendar)))
                self.assert_looks_whole(self.win(app, "daily"), tag)
                app.cleanup()

    def quest_screen_play(self, app, name, first_visit):
        """From the main menu: the quest banner's Play, past the quest's tutorial pages on the first
        visit; then the quest screen's Play under its map."""
        menu = app.wait_for(name + "-quest-banner", lambda s: quest_play(s) is not None)
        app.click(*driver.centre(quest_play(menu)))

        def play(s):
            region = (0, s.height * 3 // 4, s.width, s.height)
            wide = min(s.width // 3, s.height // 4)
            found = [b for b in screens.buttons(s, QUEST_PLAY, 8, 100, region) if b[2] - b[0] > wide]
            return found[0] if found and tutorial(s) is None else None

        if first_visit:
            app.wait_for(name + "-quest-tutorial", lambda s: tutorial(s) is not None)
            shot = app.wait_still(name + "-quest-tutorial-settled")
            for page in range(3):  # Continue, Continue, then OK on the last page
                app.click(*driver.centre(tutorial(shot)[1]))
                shot = app.wait_change("%s-quest-tutorial-%d" % (name, page + 1), shot)
                shot = app.wait_still("%s-quest-tutorial-%d-settled" % (name, page + 1))
                if tutorial(shot) is None:
                    break
        app.wait_for(name + "-quest-screen", play)
        shot = app.wait_still(name + "-quest-screen-settled")
        self.assertIsNotNone(play(shot), "%s: the quest screen shows no Play" % name)
        app.click(*driver.centre(play(shot)))

    def test_the_quests_win_screen(self):
        if stuck_game_save() is None:
            self.skipTest("the build has no stuck_game_save tool")
        services = harness.stand_in(self)
        for device, language in CASES:
            with self.subTest(device=device, language=language):
                tag = "%s-%s" % (device, language)
                data = harness.kept_data_dir(self)
                first = self.launch(device, language, data_dir=data, tag=tag + "-deal", services=services)
                screens.past_the_tutorial(first)
                screens.past_the_welcome(first)
                self.quest_screen_play(first, "first", True)
                first.wait_for("levels-deal", screens.at_table)
                first.wait_still("levels-deal-settled")
                self.assertEqual(first.stop(), 0)
                self.lay_out_won(data, self.saved_key(data, QUEST_SAVE))
                app = self.launch(device, language, data_dir=data, tag=tag + "-won", services=services)
                self.quest_screen_play(app, "second", False)
                won = self.win(app, "quest")
                self.assert_looks_whole(won, tag)
                # The level's card went back under the rows after its reveal: a drag up over them scrolls.
                x = won.width // 2
                app.drag((x, won.height * 11 // 20), (x, won.height * 3 // 10), steps=16, seconds=0.8)
                scrolled = app.wait_still("quest-win-screen-scrolled")
                self.assertGreater(scrolled.difference(won, 0, 0, won.width, won.height * 3 // 5),
                                   won.width * won.height // 20, "%s: a drag over the rows scrolled nothing" % tag)
                app.cleanup()
