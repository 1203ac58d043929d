"""A live event that waits for the first start's tutorial, in a real window
against the back-end stand-in: the stand-in's quest is served with the
tutorial as its start condition; the tutorial ended on its start popup, the
quest's welcome popup comes over the main menu in the same run (no restart),
and once it is closed the menu's carousel shows the quest's card."""

import json
import os
import shutil
import tempfile

import driver
import harness
import screens
import test_quest_tutorial

FIXTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "devserver", "fixtures")
# The live-event framework's start condition "the tutorial is completed".
TUTORIAL_CONDITION = "5"


def fixtures_waiting_for_the_tutorial(test):
    """A copy of the stand-in's fixtures whose events start only once the tutorial is over."""
    folder = tempfile.mkdtemp(prefix="hd-realwindow-fixtures-")
    test.addCleanup(shutil.rmtree, folder, True)
    copy = os.path.join(folder, "fixtures")
    shutil.copytree(FIXTURES, copy)
    path = os.path.join(copy, "events", "events.json")
    with open(path) as source:
        config = json.load(source)
    for event in config["events"]:
        event["start_conditions"] = {TUTORIAL_CONDITION: 0}
    with open(path, "w") as out:
        json.dump(config, out)
    return copy


class EventsAfterTutorialTest(harness.RealWindowTest):
    def test_a_quest_waiting_for_the_tutorial_comes_as_the_tutorial_ends(self):
        url = harness.stand_in(self, ["--fixtures", fixtures_waiting_for_the_tutorial(self)])
        app = self.launch(services=url)
        screens.past_the_tutorial(app)
        menu = screens.past_the_welcome(app)
        self.assertIsNotNone(screens.main_menu_new_game(menu))
        card = app.wait_for("quest-card", lambda s: test_quest_tutorial.quest_play(s) is not None)
        self.assertIsNone(screens.welcome_continue(card), "the welcome popup stays over the menu")
        app.wait_still("quest-card-settled")
        app.cleanup()
