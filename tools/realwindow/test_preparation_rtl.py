"""The preparation event's start popup in a real window against the back-end
stand-in, in English and in Arabic (a mirrored popup): the title over the
picture, the countdown's digits inside its dark box, the text under it and the
label of the Play button all stand inside the popup's card, in both
languages."""

import driver
import harness
import screens

# The popup's cream card, its green Play button, the countdown's dark box.
CARD = (247, 239, 224)
PLAY = (46, 125, 74)
TIMER = (76, 64, 56)


def promo_card(shot):
    found = [b for b in screens.buttons(shot, CARD, 6, 200) if b[2] - b[0] > shot.width // 2]
    return found[0] if found else None


def inside(box, parent):
    return box[0] >= parent[0] and box[2] <= parent[2] and box[1] >= parent[1] and box[3] <= parent[3]


def light(p):
    """The labels' white, not the card's cream."""
    return min(p) > 245


def dark(p):
    return max(p) < 120


class PreparationPopupRtlTest(harness.RealWindowTest):
    def test_the_start_popups_texts_stand_inside_its_card_in_english_and_arabic(self):
        for language in ("en", "ar"):
            with self.subTest(language=language):
                url = harness.stand_in(self, ["--events", "preparation"])
                app = self.launch(language=language, services=url, tag=language)
                screens.past_the_tutorial(app)
                app.wait_for("start-popup", lambda s: promo_card(s) is not None)
                shot = app.wait_still("start-popup-settled")
                card = promo_card(shot)
                self.assertIsNotNone(card, "the start popup did not stay")
                plays = [b for b in screens.buttons(shot, PLAY, 8, 200, card) if b[2] - b[0] > shot.width // 3]
                self.assertTrue(plays, "the popup shows no Play button")
                play = plays[0]
                self.assertGreater(shot.count(light, *play), 40, "the Play button shows no label")
                timers = screens.buttons(shot, TIMER, 8, 40, card)
                self.assertTrue(timers, "the popup shows no countdown box")
                timer = max(timers, key=lambda b: (b[2] - b[0]) * (b[3] - b[1]))
                self.assertGreater(shot.count(light, *timer), 20, "no digits inside the countdown's box")
                # Every text stands in the card: nothing light right of the countdown's box on its row,
                # and dark text in the card above the picture (the title) and between the box and Play.
                row = (timer[2] + 2, timer[1] + 2, card[2], timer[3] - 2)
                self.assertEqual(shot.count(light, *row), 0, "the countdown's digits spill out of its box")
                # (clear of the close button's box in the card's top corner)
                title_band = (card[0] + 60, card[1] + 55, card[2] - 60, card[1] + 100)
                self.assertGreater(shot.count(dark, *title_band), 80, "the popup shows no title")
                body = (card[0], timer[3] + 4, card[2], play[1] - 4)
                self.assertGreater(shot.count(dark, *body), 150, "the popup shows no text under the countdown")
                self.assertTrue(inside(play, card) and inside(timer, card))
                app.cleanup()
