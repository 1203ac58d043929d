"""The settings screen in a real window: its switches flip on a short click,
a changed setting takes effect at the table, and the switches and the draw
mode chosen survive a restart and the game being killed."""

import driver
import harness
import screens


class SettingsTest(harness.RealWindowTest):
    def test_switches_flip_on_a_click_and_the_left_hand_layout_mirrors_the_table(self):
        for device in ("phone-portrait",):
            with self.subTest(device=device):
                app = self.launch(device=device)
                table = screens.new_game(app, screens.past_the_tutorial(app))
                side = screens.stock_side(table)
                self.assertIsNotNone(side, "no stock seen on the table")
                gear = screens.header_glyphs(table)[-1]
                app.click(*driver.centre(gear))
                app.wait_for("settings", lambda s: len(screens.switch_boxes(s)) >= 3)
                page = app.wait_still("settings-settled")
                switches = screens.switch_boxes(page)
                self.assertGreaterEqual(len(switches), 3, "fewer switches than the settings screen shows")
                # Every switch flips on a click and back on the next.
                for i, box in enumerate(switches):
                    was = screens.switch_on(page, box)
                    app.click(*driver.centre(box))
                    app.wait_for("switch-%d-flipped" % i, lambda s: screens.switch_on(s, box) != was)
                    # A click during the switch's slide is ignored: the next one waits for it to end.
                    page = app.wait_still("switch-%d-settled" % i, box=box)
                    if i < len(switches) - 1:
                        app.click(*driver.centre(box))
                        page = app.wait_for("switch-%d-back" % i, lambda s: screens.switch_on(s, box) == was)
                # The last switch (left hand) stays flipped: the table is laid out for the other hand.
                app.key("Escape")
                mirrored = app.wait_for("table-for-the-other-hand",
                                        lambda s: screens.at_table(s) and screens.stock_side(s) not in (None, side))
                self.assertNotEqual(screens.stock_side(mirrored), side)
                app.cleanup()


class SettingsRestartTest(harness.RealWindowTest):
    def switches_and_draw_three_kept(self, end):
        """Flips every switch and chooses Draw 3, ends the game by `end(app, data)`, starts it again
        on the same data and checks that the switches and Draw 3 are still chosen."""
        data = harness.kept_data_dir(self)
        app = self.launch(data_dir=data, tag="first-run")
        screens.past_the_tutorial(app)
        page = screens.me_settings_page(app)
        switches = screens.switch_boxes(page)
        flipped = []
        for i, box in enumerate(switches):
            was = screens.switch_on(page, box)
            app.click(*driver.centre(box))
            app.wait_for("switch-%d-flipped" % i, lambda s: screens.switch_on(s, box) != was)
            page = app.wait_still("switch-%d-settled" % i, box=box)
            flipped.append(not was)
        row = screens.draw_mode_row(page)
        value = screens.row_value_box(page, row)
        draw1 = page
        app.click(*row)
        draw = app.wait_for("draw-mode-page", lambda s: not screens.switch_boxes(s))
        draw = app.wait_still("draw-mode-page-settled")
        app.click(*screens.draw_three_row(draw))
        app.wait_change("draw-three-chosen", draw, screens.choice_marks_box(draw))
        chosen = app.wait_still("draw-three-settled")
        screens.leave_draw_mode_by_key(app, chosen, lambda s: len(screens.switch_boxes(s)) >= 3)
        app.wait_for("settings-with-draw-three", lambda s: len(screens.switch_boxes(s)) >= 3)
        draw3 = app.wait_still("settings-with-draw-three-settled")
        # The row's value changed from Draw 1 to Draw 3: what that change measures is the yardstick
        # of the checks after the restart (a digit's pixels, whatever the font's size).
        changed = draw3.difference(draw1, *value)
        self.assertGreater(changed, 20, "the draw-mode row still shows the old mode")
        end(app, data)

        app = self.launch(data_dir=data, tag="after-restart")
        app.wait_for("main-menu", lambda s: screens.main_menu_new_game(s) is not None)
        page = screens.me_settings_page(app)
        self.assertEqual([screens.switch_on(page, b) for b in screens.switch_boxes(page)], flipped,
                         "the switches' states after the restart")
        # Draw 3 again: the row stands far nearer to the Draw 3 row than to the Draw 1 row.
        from3, from1 = page.difference(draw3, *value), page.difference(draw1, *value)
        self.assertLess(from3, changed // 2, "the draw-mode row after the restart is not Draw 3 (%d of %d pixels "
                        "differ, %d from Draw 1)" % (from3, changed, from1))
        self.assertGreater(from1, changed // 2, "the draw-mode row after the restart is Draw 1 (%d of %d pixels "
                           "differ)" % (from1, changed))

    def test_switches_and_draw_three_survive_a_restart(self):
        self.switches_and_draw_three_kept(lambda app, data: app.stop())  # as the desktop closes a window

    def test_switches_and_draw_three_survive_the_game_being_killed(self):
        # Killed (as the system ends a game whose memory it needs) seconds after the choice, with
        # no chance to write anything more: what was chosen is on the disk already.
        self.switches_and_draw_three_kept(lambda app, data: app.kill())
