"""The live-ops win screen in the event's theme colours, in a real window
against the back-end stand-in's postcard event.

A first start opens the event from its card in the main menu's carousel, past
the postcards' how-to-play, and plays the offered level: the table opens on a
fresh deal, which the game saves under the level's key ("Event_<pack>_<level>_
<number>", found in the save folder) and is closed. The build's
`stuck_game_save --key` lays that deal out two moves from won (every card home
but the Q♠ and the K♠, alone on the tableaux). The next start opens the same
level the same way, which continues the saved game; a tap sends the queen home
and the table's auto-solve the king, and the live-ops win screen comes in.
Its backdrop is the live-ops theme's gradient from the app's theme catalog
(data/themes/catalog.json, the "LiveOps" colours): the theme's bottom colour
at the window's top and bottom edges, its top colour in the band between."""

import json
import os
import re
import subprocess
import time

import driver
import harness
import screens
from test_liveops_finish_popup import CARD, OK, event_card_counting_down
from test_statistics import stuck_game_save, tableau_cards

CATALOG = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "themes", "catalog.json")

# The Play button on the event's card in the carousel, and the postcards' Play under the cards.
EVENT_PLAY = (242, 177, 52)
POSTCARD_PLAY = (63, 163, 91)
# The win screen's Continue at its bottom.
CONTINUE = (250, 199, 64)

# A live-ops level's saved game: its file in the save folder is the key and a copy suffix.
LEVEL_SAVE = re.compile(r"^(Event_\d+_\d+_\d+)_back\d+$")


def theme_gradient():
    """The live-ops theme's gradient colours (top, bottom) as RGB tuples, from the app's catalog."""
    with open(CATALOG) as source:
        catalog = json.load(source)
    found = {}

    def walk(node):
        if isinstance(node, dict):
            if node.get("Name") == "LiveOps" and "Colors" in node:
                found.update(node["Colors"])
            for value in node.values():
                walk(value)
        elif isinstance(node, list):
            for value in node:
                walk(value)

    walk(catalog)

    def rgb(text):
        return tuple(int(text[i:i + 2], 16) for i in (1, 3, 5))

    return rgb(found["lo_in_gradient_top"]), rgb(found["lo_in_gradient_bottom"])


def near(a, b, tolerance=12):
    return all(abs(x - y) <= tolerance for x, y in zip(a, b))


def how_to_play_next(shot):
    """The Next button of the postcards' how-to-play popup, or None."""
    cards = [b for b in screens.buttons(shot, CARD, 6, 200) if b[2] - b[0] > shot.width // 2]
    if not cards:
        return None
    found = [b for b in screens.buttons(shot, OK, 10, 60, cards[0]) if b[2] - b[0] > shot.width // 3]
    return found[0] if found else None


def postcard_play(shot):
    found = [b for b in screens.buttons(shot, POSTCARD_PLAY, 10, 60) if b[2] - b[0] > shot.width // 3]
    return found[-1] if found else None


def win_screen_continue(shot):
    """The win screen's wide Continue button in the window's lowest fifth, or None."""
    region = (0, shot.height * 4 // 5, shot.width, shot.height)
    found = [b for b in screens.buttons(shot, CONTINUE, 8, 100, region) if b[2] - b[0] > shot.width // 2]
    return found[0] if found else None


def backdrop_column(shot):
    """The win screen's backdrop down its left margin, above its white card: the pixels where green
    leads (the title's white letters and their soft edges left out)."""
    x = shot.width // 50
    column = []
    for y in range(0, shot.height * 3 // 5):
        r, g, b = shot.pixel(x, y)
        if g > r + 60 and g > b + 60:
            column.append((y, (r, g, b)))
    return column


class LiveOpsWinThemeTest(harness.RealWindowTest):
    def open_the_offered_level(self, app, tag):
        """From the main menu: the event's card, past the postcards' how-to-play when it shows, and the
        postcards' Play."""
        shot = app.wait_for(tag + "-events-card", lambda s: event_card_counting_down(s) is not None)
        play = screens.buttons(shot, EVENT_PLAY, 14, 40, event_card_counting_down(shot))
        self.assertTrue(play, "no Play on the event's card")
        app.click(*driver.centre(play[0]))
        shot = app.wait_for(tag + "-postcards",
                            lambda s: how_to_play_next(s) is not None or postcard_play(s) is not None)
        # The postcards keep a card pulsing, so they are never still: a short wait lets the popup come in.
        if how_to_play_next(shot) is not None:
            time.sleep(1.0)
            app.click(*driver.centre(how_to_play_next(app.grab())))
            shot = app.wait_for(tag + "-postcards-past-how-to-play",
                                lambda s: how_to_play_next(s) is None and postcard_play(s) is not None)
        time.sleep(1.0)
        app.click(*driver.centre(postcard_play(app.grab())))

    def level_two_moves_from_won(self):
        tool = stuck_game_save()
        if tool is None:
            self.skipTest("the build has no stuck_game_save tool (cmake --build <build> --target stuck_game_save)")
        services = harness.stand_in(self, ["--liveops", "postcard"])
        data = harness.kept_data_dir(self)
        first = self.launch(services=services, data_dir=data, tag="first-start")
        screens.past_the_tutorial(first)
        screens.past_the_welcome(first)  # the stand-in's quest
        self.open_the_offered_level(first, "first")
        first.wait_for("level-dealt", screens.at_table)
        first.wait_still("level-dealt-settled")
        self.assertEqual(first.stop(), 0, "exit status on a close (log: %s)" % first.log_path)
        keys = {m.group(1) for m in map(LEVEL_SAVE.match, os.listdir(os.path.join(data, "save"))) if m}
        self.assertEqual(len(keys), 1, "one live-ops level saved: %s" % sorted(keys))
        made = subprocess.run([tool, "--data-dir", data, "--key", keys.pop(), "--layout", "won"],
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        self.assertEqual(made.returncode, 0, made.stdout)
        app = self.launch(services=services, data_dir=data, tag="second-start")
        self.open_the_offered_level(app, "second")
        app.wait_for("level-two-moves-from-won", lambda s: len(tableau_cards(s)) == 2)
        return app, app.wait_still("level-two-moves-from-won-settled")

    def test_a_won_levels_win_screen_wears_the_live_ops_themes_gradient(self):
        top, bottom = theme_gradient()
        app, table = self.level_two_moves_from_won()
        queen, _ = tableau_cards(table)
        app.click(driver.centre(queen)[0], queen[3] - 8)
        app.wait_for("win-screen", lambda s: win_screen_continue(s) is not None)
        shot = app.wait_still("win-screen-settled")
        column = backdrop_column(shot)
        self.assertTrue(column, "no green backdrop down the win screen's margin (%s)" % app.log_path)
        edge_y, edge = column[0]
        self.assertLess(edge_y, 4, "the backdrop does not reach the window's top")
        self.assertTrue(near(edge, bottom), "top edge %s, the theme's bottom colour %s" % (edge, bottom))
        brightest = max((p for _, p in column), key=sum)
        self.assertTrue(near(brightest, top), "brightest backdrop %s, the theme's top colour %s" % (brightest, top))
        last = shot.pixel(shot.width // 50, shot.height - 3)
        self.assertTrue(near(last, bottom), "bottom edge %s, the theme's bottom colour %s" % (last, bottom))
