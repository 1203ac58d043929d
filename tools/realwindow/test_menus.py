"""The menus in a real window: the Me hub's settings page leaves with the Daily
tab, its draw-mode page shows one way back, and its How to play entry plays the
tutorial; a tablet's tab bar shows each icon level with its word; the main
menu's card carousel (against the stand-in: a live-ops event, the daily
challenge, a quest and a tournament) opens at its start with its first card
whole, scrolls to its last card by a swipe, and stands at its start again,
first card whole, after the window changed width."""

import driver
import harness
import screens


class MeHubTest(harness.RealWindowTest):
    def test_draw_mode_page_has_one_back_control_and_the_daily_tab_leaves_settings(self):
        app = self.launch()
        screens.past_the_tutorial(app)
        app.click(*screens.tab(app, 2))
        hub = app.wait_for("me-hub", lambda s: len(screens.hub_entries(s)) >= 3)
        hub = app.wait_still("me-hub-settled")
        app.click(*driver.centre(screens.hub_entries(hub)[1]))  # How to play, then Settings
        page = app.wait_for("settings-page", lambda s: len(screens.switch_boxes(s)) >= 3)
        page = app.wait_still("settings-page-settled")
        self.assertGreater(screens.page_back_pixels(page), 100, "the settings page shows its back button")
        # The draw-mode row follows the last switch, one row further down.
        last, before = screens.switch_boxes(page)[-1], screens.switch_boxes(page)[-2]
        row_y = driver.centre(last)[1] + (driver.centre(last)[1] - driver.centre(before)[1])
        app.click(page.width // 3, row_y)
        draw = app.wait_for("draw-mode-page", lambda s: not screens.switch_boxes(s))
        draw = app.wait_still("draw-mode-page-settled")
        self.assertLess(screens.page_back_pixels(draw), 20, "the page's back button shows beside the panel's own")
        app.key("Escape")  # the back key closes the draw-mode page only
        app.wait_for("settings-page-again", lambda s: len(screens.switch_boxes(s)) >= 3)
        app.wait_still("settings-page-again-settled")
        app.click(*screens.tab(app, 1))
        app.wait_for("daily-from-settings", lambda s: not screens.switch_boxes(s) and screens.page_back_pixels(s) < 20)
        app.wait_still("daily-settled")
        self.assertFalse(screens.switch_boxes(app.grab()), "the settings page stayed on screen")

    def test_how_to_play_in_the_hub_plays_the_tutorial(self):
        app = self.launch()
        screens.past_the_tutorial(app)
        app.click(*screens.tab(app, 2))
        app.wait_for("me-hub", lambda s: len(screens.hub_entries(s)) >= 3)
        hub = app.wait_still("me-hub-settled")
        app.click(*driver.centre(screens.hub_entries(hub)[0]))  # How to play
        shot = app.wait_for("how-to-play-tutorial", lambda s: screens.popup_buttons(s) is not None)
        self.assertIsNone(screens.main_menu_new_game(shot), "the main menu stayed under the tutorial")
        _, skip = screens.popup_buttons(shot)
        app.click(*driver.centre(skip))
        app.wait_for("after-the-tutorial", lambda s: screens.popup_buttons(s) is None)
        app.wait_still("after-the-tutorial-settled")


# The active tab's colour on the tab bar (its icon and its word).
ACTIVE_TAB = lambda p: p[1] > 140 and p[0] < 140 and p[2] < 140 and p[1] - p[0] > 50


class TabletTabBarTest(harness.RealWindowTest):
    def test_a_tablet_tab_shows_its_icon_level_with_its_word(self):
        app = self.launch(device="tablet-landscape")
        screens.past_the_tutorial(app)
        menu = app.wait_still("main-menu-settled")
        band = (0, int(menu.height * 0.88), menu.width, menu.height)
        parts = sorted(menu.blobs(ACTIVE_TAB, *band, step=1, least=4), key=lambda b: b[0])
        self.assertGreaterEqual(len(parts), 2, "the Home tab's icon and word in the active colour")
        icon, letters = parts[0], parts[1:]
        word = (min(b[0] for b in letters), min(b[1] for b in letters),
                max(b[2] for b in letters), max(b[3] for b in letters))
        self.assertLess(icon[2], word[0], "the icon stands before its word")
        self.assertLess(abs(driver.centre(icon)[1] - driver.centre(word)[1]), 4,
                        "the icon %s is not level with its word %s" % (icon, word))


def felt(p):
    """The menu's felt and its darker pattern: green well over red, blue over red, green over blue
    (the carousel's cards are blue, green, purple or dark blue; their text and pictures are not
    felt either)."""
    return p[1] > p[0] + 35 and p[2] > p[0] + 12 and p[1] > p[2] + 12


def carousel_row(shot):
    """The row across the middle of the menu that is least felt (the carousel's strip runs the
    whole width, the buttons under it do not) and the cards on it as (left, right) spans, left to
    right. A card cut off at an edge starts at 0 or ends at the window's right edge."""
    best = (-1, 0, [])
    for y in range(int(shot.height * 0.3), int(shot.height * 0.75), 4):
        spans, start, gap = [], None, 0
        for x in range(shot.width + 1):
            inside = x < shot.width and not felt(shot.pixel(x, y))
            if inside:
                if start is None:
                    start = x
                gap = 0
            elif start is not None:
                gap += 1
                if gap >= 3 or x == shot.width:  # a blended edge pixel or two is no gap
                    end = x - gap + 1
                    if end - start >= 3:
                        spans.append((start, end))
                    start, gap = None, 0
        covered = sum(r - l for l, r in spans)
        if covered > best[0]:
            best = (covered, y, spans)
    return best[1], best[2]


def carousel_cards(shot):
    return carousel_row(shot)[1]


def welcome_continue(shot):
    """The quest's welcome popup's Continue button (a tablet's popup is narrower than a phone's)."""
    found = [b for b in screens.buttons(shot, screens.WELCOME_CONTINUE, 8, 40) if b[2] - b[0] > shot.width // 5]
    return found[0] if found else None


class CarouselTest(harness.RealWindowTest):
    def menu_with_every_card(self, device):
        app = self.launch(device=device, services=harness.stand_in(self, ("--liveops", "map")))
        screens.past_the_tutorial(app)
        app.wait_for("event-welcome", lambda s: welcome_continue(s) is not None)
        app.click(*driver.centre(welcome_continue(app.wait_still("event-welcome-settled"))))
        # The live-ops card, the daily challenge's and the quest's in view, the tournament's beyond.
        app.wait_for("carousel-filled", lambda s: len(carousel_cards(s)) >= 3 and carousel_cards(s)[-1][1] >= s.width)
        return app, app.wait_still("carousel-settled")

    def assert_first_card_whole(self, shot, what):
        cards = carousel_cards(shot)
        self.assertGreaterEqual(len(cards), 2, "%s: the carousel's cards" % what)
        self.assertGreater(cards[0][0], 0, "%s: the first card is cut off at the left edge (%s)" % (what, cards))

    def test_the_carousel_opens_at_its_start_scrolls_to_its_end_and_starts_again_after_a_resize(self):
        for device, resized in (("phone-portrait", (700, 922)), ("tablet-landscape", (600, 900))):
            with self.subTest(device=device):
                app, menu = self.menu_with_every_card(device)
                w = menu.width
                self.assert_first_card_whole(menu, "%s at start" % device)
                y, cards = carousel_row(menu)
                self.assertGreaterEqual(cards[-1][1], w, "%s: four cards overflow the strip" % device)
                for swipe in range(3):
                    app.drag((int(w * 0.8), y), (int(w * 0.2), y))
                    shot = app.wait_still("%s-swiped-%d" % (device, swipe))
                    if carousel_cards(shot)[-1][1] < w:
                        break
                last = carousel_cards(shot)[-1]
                self.assertLess(last[1], w, "%s: the last card stays cut off at the right edge" % device)
                self.assertGreater(last[1] - last[0], cards[0][1] - cards[0][0] - 4,
                                   "%s: the last card shows narrower than the first" % device)
                app.place(0, 0)
                app.resize(*resized)
                app.wait_for("%s-%dx%d" % ((device,) + resized), lambda s: (s.width, s.height) == resized)
                shot = app.wait_still("%s-%dx%d-settled" % ((device,) + resized))
                self.assert_first_card_whole(shot, "%s after a resize to %dx%d" % ((device,) + resized))
                # Drawn at the same scale, the strip stands where it opened: the swipes' inertia does not
                # carry it on from its start.
                first, again = cards[0], carousel_cards(shot)[0]
                if abs((again[1] - again[0]) - (first[1] - first[0])) <= 2:
                    self.assertLessEqual(abs(again[0] - first[0]), 2, "%s: the strip no longer stands at its start "
                                         "after the resize (%s, at the start %s)" % (device, again, first))
                app.cleanup()
