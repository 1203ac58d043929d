"""The quest's tutorial in a real window against the back-end stand-in: the
first visit of the quest screen (from the main menu's quest banner) opens the
tutorial's pages, each with its picture between the title and the text, its
button steps through them and closes it on the last, and the screen's "i"
button opens it again."""

import driver
import harness
import screens

# The tutorial popup's dark green card and its yellow button; the quest banner's yellow Play.
CARD = (36, 71, 58)
CARD_BUTTON = (233, 185, 73)
BANNER_PLAY = (245, 194, 66)


def tutorial(shot):
    """The tutorial's card and its button, or None. On a sideways tablet the card is narrower than half
    the window: a third of the window's height counts."""
    cards = [b for b in screens.buttons(shot, CARD, 6, 200) if b[2] - b[0] > min(shot.width // 2, shot.height // 3)]
    if not cards:
        return None
    wide = min(shot.width // 4, shot.height // 6)
    inside = [b for b in screens.buttons(shot, CARD_BUTTON, 10, 40, cards[0]) if b[2] - b[0] > wide]
    return (cards[0], inside[0]) if inside else None


def picture(shot, card):
    """The bounds of a page's picture inside the card: a sea in blue under a pale blue sky, wider than
    a third of the card, or None (the card's own green shows where the picture is missing)."""
    x0, y0, x1, y1 = card
    sea = shot.find(lambda p: p[2] > 130 and p[2] - p[0] > 80, x0, y0, x1, y1)
    sky = shot.find(lambda p: p[2] > 235 and 150 < p[0] < 235, x0, y0, x1, y1)
    if sea is None or sky is None or sky[1] >= sea[1] or sea[2] - sea[0] < (x1 - x0) // 3:
        return None
    return (min(sea[0], sky[0]), sky[1], max(sea[2], sky[2]), sea[3])


def quest_play(shot):
    """The quest banner's Play: the yellow button of a carousel card, above the menu's own yellow
    New Game button (the daily card's Play is white)."""
    new_game = screens.main_menu_new_game(shot)
    below = new_game[1] if new_game else shot.height * 3 // 4
    found = [b for b in screens.buttons(shot, BANNER_PLAY, 20, 20) if b[3] < below]
    return found[0] if found else None


def info_button(shot):
    """The white "i" of the header's right-hand button, in the screen's top right corner (the button
    itself is a translucent box over the scenery)."""
    return shot.find(lambda p: min(p) > 245, shot.width * 3 // 4, 0, shot.width, shot.height // 6)


class QuestTutorialTest(harness.RealWindowTest):
    def test_the_first_visit_and_the_info_button_open_the_tutorial(self):
        url = harness.stand_in(self)
        app = self.launch(services=url)
        screens.past_the_tutorial(app)
        screens.past_the_welcome(app)
        menu = app.wait_for("quest-banner", lambda s: quest_play(s) is not None)
        app.click(*driver.centre(quest_play(menu)))
        for opening in ("first-visit", "info-button"):
            with self.subTest(opening=opening):
                app.wait_for(opening + "-tutorial", lambda s: tutorial(s) is not None)
                shot = app.wait_still(opening + "-tutorial-settled")
                for page in range(3):  # Continue, Continue, then OK on the last page
                    found = tutorial(shot)
                    self.assertIsNotNone(found, "the tutorial went before its last page")
                    band = picture(shot, found[0])
                    self.assertIsNotNone(band, "page %d shows no picture" % (page + 1))
                    self.assertLess(band[3], found[1][1], "the picture sits above the button")
                    app.click(*driver.centre(found[1]))
                    shot = app.wait_change("%s-page-%d" % (opening, page + 1), shot)
                    shot = app.wait_still("%s-page-%d-settled" % (opening, page + 1))
                self.assertIsNone(tutorial(shot), "the tutorial stays after its last page")
                info = info_button(shot)
                self.assertIsNotNone(info, "the quest screen shows no info button")
                if opening == "first-visit":
                    app.click(*driver.centre(info))
        app.cleanup()
