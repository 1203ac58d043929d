"""The live-ops module's finish popup on the main menu, in a real window
against the back-end stand-in: its postcard event served with a short time
(a copy of the fixtures); the first start shows the event's card in the main
menu's carousel, the event's time runs out, and the next start's main menu
offers the event's finish popup over it: its card with the event's picture
and an OK button, which closes it and gives the menu back. What that start
learnt of the event is on the disk as it changes: the game killed moments
later keeps it, and the start after does not offer the closed popup again."""

import json
import os
import shutil
import tempfile
import time

import driver
import harness
import screens

FIXTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "devserver", "fixtures")
# The event's time: long enough for the first start to reach the menu and show its card on a loaded
# machine.
EVENT_SECONDS = 90
# The event's card in the carousel and the dark box of its countdown.
EVENT_CARD = (182, 80, 59)
COUNTDOWN = (115, 50, 39)
# The popup's cream card, the orange top of the event's picture, its green OK button.
CARD = (247, 239, 224)
PICTURE = (245, 140, 51)
OK = (46, 125, 74)


def event_card_counting_down(shot):
    """The event's card with its countdown box on it, or None."""
    cards = [b for b in screens.buttons(shot, EVENT_CARD, 8, 200) if b[2] - b[0] > shot.width // 4]
    if not cards:
        return None
    return cards[0] if screens.buttons(shot, COUNTDOWN, 8, 40, cards[0]) else None


def finish_popup(shot):
    """The finish popup's card and its OK button, or None."""
    cards = [b for b in screens.buttons(shot, CARD, 6, 200) if b[2] - b[0] > shot.width // 2]
    if not cards:
        return None
    pictures = screens.buttons(shot, PICTURE, 12, 200, cards[0])
    buttons = [b for b in screens.buttons(shot, OK, 10, 100, cards[0]) if b[2] - b[0] > shot.width // 3]
    return (cards[0], buttons[0]) if pictures and buttons else None


def saved_event_states(data):
    """The live-ops event states as the preferences file in the data folder holds them."""
    with open(os.path.join(data, "preferences.json")) as source:
        return json.loads(json.load(source)["liveops_state_2.3"])


def fixtures_with_a_short_event(test):
    folder = tempfile.mkdtemp(prefix="hd-realwindow-fixtures-")
    test.addCleanup(shutil.rmtree, folder, True)
    copy = os.path.join(folder, "fixtures")
    shutil.copytree(FIXTURES, copy)
    path = os.path.join(copy, "liveops", "postcard", "liveops.json")
    with open(path) as source:
        config = json.load(source)
    for event in config["events"]:
        event["duration"] = EVENT_SECONDS
        event["duration_min"] = 1
    with open(path, "w") as out:
        json.dump(config, out)
    return copy


class LiveOpsFinishPopupTest(harness.RealWindowTest):
    def test_an_event_whose_time_ran_out_offers_its_finish_popup_on_the_main_menu(self):
        services = harness.stand_in(self, ["--fixtures", fixtures_with_a_short_event(self), "--liveops", "postcard"])
        data = harness.kept_data_dir(self)
        started = time.monotonic()
        app = self.launch(services=services, data_dir=data, tag="first-start")
        screens.past_the_tutorial(app)
        screens.past_the_welcome(app)  # the stand-in's quest
        app.wait_for("the-events-card", lambda s: event_card_counting_down(s) is not None)
        self.assertLess(time.monotonic() - started, EVENT_SECONDS, "the event ran out before its card showed")
        # The event's own clock: it ends EVENT_SECONDS after it started on this device.
        time.sleep(max(0.0, EVENT_SECONDS + 5 - (time.monotonic() - started)))
        app.screenshot("event-over")
        self.assertEqual(app.stop(), 0, "exit status on a close (log: %s)" % app.log_path)
        running = saved_event_states(data)

        again = self.launch(services=services, data_dir=data, tag="second-start")
        launched = time.monotonic()
        again.wait_for("finish-popup", lambda s: finish_popup(s) is not None)
        popup_after = time.monotonic() - launched
        shot = again.wait_still("finish-popup-settled")
        found = finish_popup(shot)
        self.assertIsNotNone(found, "the finish popup did not stay")
        again.click(*driver.centre(found[1]))
        menu = again.wait_for("main-menu-again", lambda s: finish_popup(s) is None and screens.main_menu_new_game(s))
        self.assertIsNotNone(screens.main_menu_new_game(menu))
        again.wait_still("main-menu-settled")
        again.kill()
        # What the second start learnt of the event (that it is over) went to the disk as it
        # changed, with no quit or focus change to write it.
        self.assertNotEqual(saved_event_states(data), running,
                            "the event's state the second start changed was lost with the kill")

        # The third start shows the menu and, for twice the time the popup took to come on the
        # second one, no popup.
        third = self.launch(services=services, data_dir=data, tag="third-start")
        launched = time.monotonic()
        third.wait_for("main-menu-third", lambda s: screens.main_menu_new_game(s) is not None)
        while time.monotonic() - launched < max(10.0, 2 * popup_after):
            shot = third.grab()
            self.assertIsNone(finish_popup(shot), "the closed finish popup came back after the game was killed")
            time.sleep(0.2)
        third.screenshot("no-popup")
