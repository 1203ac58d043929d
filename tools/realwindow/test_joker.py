"""A stuck high-score game in a real window: the player's last possible move
leaves no move, and with no hint pressed the joker offer comes up by itself
(without coins it is the reward flow's popup: a video for a joker). Taken, the
stand-in's video plays, and once it is watched and closed the joker lies on the
table and the game goes on: a tapped card moves again. A game that has had its
joker ends its stage by itself instead: the stage animation (its gold title
over the dimmed table), then the run's end screen.

The game one move from stuck is prepared as a player would leave it: a first
start deals a high-score game (past the tutorial, New Game) and is closed; the
build's `stuck_game_save` tool lays that saved deal out one move from stuck
(tools/saves/README.md); the next start continues it by a click on the menu's
Continue."""

import json
import os
import subprocess

import driver
import harness
import road
import screens

# The native stand-in's settings: no interstitials, and a rewarded video of one second.
NATIVE = {"ads": {"interstitial_ready": False, "rewarded_seconds": 1}}

# The stand-in's full-window video panel.
VIDEO_PANEL = (27, 43, 77)
# The light button at the bottom of the video panel ("Skip (no reward)", then "Close").
VIDEO_BUTTON = (242, 242, 247)
# The stage animation's title and the run's end screen's gold score badges (one a record).
STAGE_TITLE = (255, 214, 77)
RECORD_BADGE = (220, 184, 66)
# The run's end screen's New Game button (the native stand-in's banner is a paler yellow, 250, 219, 89).
RUN_END_NEW_GAME = (250, 199, 64)


def stuck_game_save():
    """The save tool of the game's build (<build>/tools/saves/stuck_game_save), or None."""
    build = os.path.dirname(os.path.dirname(os.path.abspath(harness.APP)))
    path = os.path.join(build, "tools", "saves", "stuck_game_save")
    return path if os.access(path, os.X_OK) else None


def joker_offer(shot):
    """The joker offer's wide green button (Use joker) in its white panel across the middle of
    the window, or None."""
    panels = [b for b in screens.buttons(shot, screens.CARD_FACE, 2, 40)
              if b[2] - b[0] > shot.width * 2 // 3 and b[3] - b[1] > shot.height // 4]
    for panel in panels:
        found = screens.screen_buttons(shot, panel)
        if found:
            return found[0]
    return None


def video_shown(shot):
    """True while the stand-in's rewarded video covers most of the window."""
    return shot.count(driver.near(VIDEO_PANEL, 12)) > shot.width * shot.height // 2


def video_button(shot):
    """The video panel's light button in its lower half, or None."""
    found = [b for b in screens.buttons(shot, VIDEO_BUTTON, 4, 40, (0, shot.height // 2, shot.width, shot.height))
             if b[2] - b[0] > shot.width // 3]
    return found[0] if found else None


def label_width(shot, box):
    """The width of the dark letters in a button."""
    letters = shot.find(lambda p: max(p) < 100, *box)
    return letters[2] - letters[0] if letters else 0


def rightmost_column(shot):
    return max(screens.card_columns(shot), key=lambda c: c[0])


def joker_button_lit(shot):
    """True when the bar's Joker button (its last, at the reading end) shows its lit green."""
    bar = road.bar_buttons(shot)
    return bool(bar) and shot.count(driver.near(screens.GREEN_BUTTON, 10), *bar[-1]) > 200


def stage_end_shown(shot):
    """The stage animation: its gold title across the middle of the dimmed table."""
    band = (0, shot.height * 35 // 100, shot.width, shot.height * 65 // 100)
    return road.dimmed(shot) and shot.count(driver.near(STAGE_TITLE, 8), *band) > 300


def run_end_screen(shot):
    """The run's end screen: the gold score badges of its records, one over the other."""
    badges = [b for b in screens.buttons(shot, RECORD_BADGE, 8, 20) if b[2] - b[0] > shot.width // 8]
    return len(badges) >= 3


def run_end_buttons(shot):
    """The run's end screen's New Game (its gold button in the window's lowest fifth, the width of about
    half the content) and, beside it at the left, the Menu button's white label: (menu label, new game)
    boxes, or None while either is not seen (under the native stand-in's banner, say)."""
    region = (0, shot.height * 4 // 5, shot.width, shot.height)
    gold = [b for b in screens.buttons(shot, RUN_END_NEW_GAME, 6, 100, region) if b[2] - b[0] > shot.width // 3]
    if not gold:
        return None
    new_game = gold[0]
    label = shot.find(lambda p: min(p) > 235, 0, new_game[1], new_game[0], new_game[3])
    return (label, new_game) if label else None


class JokerTest(harness.RealWindowTest):
    def continue_one_move_from_stuck(self, jokers_used=None):
        """The game continued at its table, one move from stuck (`jokers_used` jokers already played in
        it): (app, table)."""
        tool = stuck_game_save() if harness.APP else None
        if tool is None:
            self.skipTest("the build has no stuck_game_save tool (cmake --build <build> --target stuck_game_save)")
        data = harness.kept_data_dir(self)
        with open(os.path.join(data, "native_sdk.json"), "w") as out:
            json.dump(NATIVE, out)
        first = self.launch(data_dir=data, tag="deal")
        screens.past_the_tutorial(first)
        _, new = road.menu_buttons(road.menu_settled(first, "menu-first-start"))
        self.assertIsNotNone(new, "no New Game on the menu")
        first.click(*driver.centre(new))
        road.settled_table(first, "table-dealt")
        self.assertEqual(first.stop(), 0, "exit status on a close (log: %s)" % first.log_path)
        args = [tool, "--data-dir", data] + (["--jokers-used", str(jokers_used)] if jokers_used is not None else [])
        made = subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        self.assertEqual(made.returncode, 0, made.stdout)
        app = self.launch(data_dir=data, tag="stuck")
        resume, _ = road.menu_buttons(road.menu_settled(app, "menu-with-the-saved-game"))
        self.assertIsNotNone(resume, "no Continue on the menu for the saved game")
        app.click(*driver.centre(resume))
        return app, road.settled_table(app, "table-one-move-from-stuck")

    def test_the_last_move_brings_the_joker_offer_by_itself_and_the_joker_lets_the_game_go_on(self):
        app, table = self.continue_one_move_from_stuck()
        self.assertIsNone(joker_offer(table), "an offer before the last move")
        self.assertTrue(joker_button_lit(table), "the bar's Joker button is not lit before the joker")
        # The last move: the jack on top of the rightmost pile goes onto the queen, turning up the card under it.
        jack = rightmost_column(table)
        app.click(driver.centre(jack)[0], jack[3] - 8)
        app.wait_for("last-move", lambda s: road.cards_moved(table, s))
        # No hint is pressed: the offer comes by itself.
        app.wait_for("joker-offer", lambda s: joker_offer(s) is not None)
        offer = app.wait_still("joker-offer-settled")
        app.click(*driver.centre(joker_offer(offer)))
        app.wait_for("joker-video", video_shown)
        # Watched to its end the video's button says Close, a label under a third of the button's width
        # ("Skip (no reward)" takes about two thirds). Measured against the button, not against the label
        # first seen: on a loaded machine the video may have ended before its first shot.
        shot = app.wait_for("joker-video-watched", lambda s: video_button(s) and
                            label_width(s, video_button(s)) * 3 < video_button(s)[2] - video_button(s)[0])
        app.click(*driver.centre(video_button(shot)))
        # Back at the table with the joker on it: the bar's Joker button dims, as no second joker can come.
        app.wait_for("joker-on-the-table", lambda s: not video_shown(s) and joker_offer(s) is None and
                     screens.at_table(s) and not joker_button_lit(s))
        joker = app.wait_still("joker-on-the-table-settled")
        self.assertIsNone(joker_offer(joker), "the offer came back")
        # The game goes on: a card moves on a tap again, where no card could move before.
        self.assertIsNotNone(road.find_tap_move(app, joker), "no card moved on a tap after the joker came")

    def test_with_its_joker_played_the_last_move_ends_the_stage_by_itself(self):
        app, table = self.continue_one_move_from_stuck(jokers_used=1)
        self.assertFalse(joker_button_lit(table), "the bar's Joker button is lit though the game had its joker")
        jack = rightmost_column(table)
        app.click(driver.centre(jack)[0], jack[3] - 8)
        # No hint is pressed, and no joker can come: the stage ends.
        app.wait_for("stage-end", stage_end_shown)
        app.wait_for("run-end-screen", run_end_screen)
        app.wait_still("run-end-screen-settled")

    def test_finish_on_the_joker_offer_gives_the_run_up_for_its_results(self):
        app, table = self.continue_one_move_from_stuck()
        jack = rightmost_column(table)
        app.click(driver.centre(jack)[0], jack[3] - 8)
        app.wait_for("joker-offer", lambda s: joker_offer(s) is not None)
        offer = app.wait_still("joker-offer-settled")
        # Finish is the light button under the green one, as tall as it, a little below.
        use = joker_offer(offer)
        app.click(driver.centre(use)[0], use[3] + (use[3] - use[1]) * 2 // 3)
        # The run is given up: its end screen comes, not the stuck table, and no banner covers its ways on.
        app.wait_for("run-end-screen", run_end_screen)
        shot = app.wait_still("run-end-screen-settled")
        found = run_end_buttons(shot)
        self.assertIsNotNone(found, "the end screen's Menu and New Game are not seen (log: %s)" % app.log_path)
        app.click(*driver.centre(found[1]))
        # A run that set the player's record deals the next one under the high-score panel's tour:
        # taken through it, the new run's table is lit.
        app.wait_for("run-end-screen-gone", lambda s: not run_end_screen(s))
        self.assertTrue(screens.at_table(road.settled_table(app, "new-run-dealt")), "New Game dealt no new run")
