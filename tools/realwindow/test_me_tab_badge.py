"""The Me tab's badge in a real window against the back-end stand-in: a first start
shows the tab bar's Me tab without it; an award added to that data folder as won
and not yet looked at (the build's `tools/saves/awards_save`) puts the red dot on
the Me tab on the next start, and looking at the awarded event's tab of the awards takes it away."""

import os
import subprocess

import driver
import harness
import screens


def awards_save():
    """The awards tool of the game's build (<build>/tools/saves/awards_save), or None."""
    build = os.path.dirname(os.path.dirname(os.path.abspath(harness.APP)))
    path = os.path.join(build, "tools", "saves", "awards_save")
    return path if os.access(path, os.X_OK) else None


def badge_pixels(shot):
    """The badge's red in the Me tab's third of the bottom tab bar."""
    return shot.count(lambda p: p[0] > 180 and p[1] < 110 and p[2] < 110, shot.width * 2 // 3,
                      shot.height - shot.height // 8, shot.width, shot.height)


def room_tabs(shot):
    """The awards room's two tabs' centres, Challenges (shown first, green) and Events (beside it, as
    wide), or None."""
    found = screens.buttons(shot, screens.SCREEN_BUTTON, 14, 40, (0, 0, shot.width, shot.height // 4))
    if not found:
        return None
    x0, y0, x1, y1 = found[0]
    return ((x0 + x1) // 2, (y0 + y1) // 2), (x1 + (x1 - x0) // 2, (y0 + y1) // 2)


class MeTabBadgeTest(harness.RealWindowTest):
    def test_an_unwatched_award_shows_the_badge_on_the_me_tab_until_the_awards_are_seen(self):
        tool = awards_save() if harness.APP else None
        if tool is None:
            self.skipTest("the build has no awards_save tool (cmake --build <build> --target awards_save)")
        services = harness.stand_in(self)
        data = harness.kept_data_dir(self)
        first = self.launch(data_dir=data, tag="first", services=services)
        screens.past_the_tutorial(first)
        screens.past_the_welcome(first)
        plain = first.wait_still("menu-without-awards")
        self.assertEqual(first.stop(), 0, "exit status on a close (log: %s)" % first.log_path)
        made = subprocess.run([tool, "--data-dir", data], stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                              text=True)
        self.assertEqual(made.returncode, 0, made.stdout)

        app = self.launch(data_dir=data, tag="award", services=services)
        app.wait_for("menu-with-the-badge", lambda s: screens.main_menu_new_game(s) and badge_pixels(s) > 40)
        badged = app.wait_still("menu-with-the-badge-settled")
        app.click(*screens.tab(app, 2))
        app.wait_for("me-hub", lambda s: len(screens.hub_entries(s)) >= 4)
        hub = app.wait_still("me-hub-settled")
        app.click(*driver.centre(screens.hub_entries(hub)[3]))  # How to play, Settings, About, Awards
        app.wait_for("awards", lambda s: s.difference(hub) > 5000)
        room = app.wait_still("awards-settled")
        tabs = room_tabs(room)
        self.assertIsNotNone(tabs, "the awards room shows no Challenges tab")
        app.click(*tabs[1])
        app.wait_for("awards-events", lambda s: s.difference(room) > 2000)
        app.wait_still("awards-events-settled")
        app.key("Escape")
        app.wait_for("me-hub-again", lambda s: len(screens.hub_entries(s)) >= 4)
        app.wait_still("me-hub-again-settled")
        app.click(*screens.tab(app, 0))
        seen = app.wait_for("menu-after-the-awards", lambda s: screens.main_menu_new_game(s))
        seen = app.wait_still("menu-after-the-awards-settled")
        self.assertLess(badge_pixels(plain), 10, "a first start shows a badge on the Me tab")
        self.assertGreater(badge_pixels(badged), 40)
        self.assertLess(badge_pixels(seen), 10, "the badge stays on the Me tab after the awards were seen")
