"""The menus in a real window: the Me hub's settings page leaves with the Daily
tab, its draw-mode page shows one way back, and its How to play entry plays the
tutorial; a tablet's tab bar shows each icon level with its word."""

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
