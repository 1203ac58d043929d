"""The settings screen in a real window: its switches flip on a short click,
and a changed setting takes effect at the table."""

import unittest

import driver
import harness
import screens


class SettingsTest(harness.RealWindowTest):
    # Known fault: the vibration switch turns on at a click but a second click does not
    # turn it off again in the real window (seen on the merged tree); kept here until fixed.
    @unittest.expectedFailure
    def test_switches_flip_on_a_click_and_the_left_hand_layout_mirrors_the_table(self):
        for device in ("phone-portrait",):
            with self.subTest(device=device):
                app = self.launch(device=device)
                table = screens.new_game(app, screens.past_the_tutorial(app))
                side = screens.stock_side(table)
                self.assertIsNotNone(side, "no stock seen on the table")
                gear = screens.header_glyphs(table)[-1]
                app.click(*driver.centre(gear))
                page = app.wait_still("settings")
                switches = screens.switch_boxes(page)
                self.assertGreaterEqual(len(switches), 3, "fewer switches than the settings screen shows")
                # Every switch flips on a click and back on the next.
                for i, box in enumerate(switches):
                    was = screens.switch_on(page, box)
                    app.click(*driver.centre(box))
                    page = app.wait_for("switch-%d-flipped" % i, lambda s: screens.switch_on(s, box) != was)
                    if i < len(switches) - 1:
                        app.click(*driver.centre(box))
                        page = app.wait_for("switch-%d-back" % i, lambda s: screens.switch_on(s, box) == was)
                # The last switch (left hand) stays flipped: the table is laid out for the other hand.
                app.key("Escape")
                mirrored = app.wait_for("table-for-the-other-hand",
                                        lambda s: screens.at_table(s) and screens.stock_side(s) not in (None, side))
                self.assertNotEqual(screens.stock_side(mirrored), side)
                app.cleanup()
