"""The table fitted to the window in a real window, on every profile (a
phone-landscape profile turns its window upright: phones play upright) and
after every resize: the header at the top, the bar at the bottom clear of the
banner, the cards spread over the window's width (upright) or as tall as its
height allows (sideways), and never smaller for a wider window."""

import driver
import harness
import road
import screens

# The stand-in's bottom banner (a native banner: fixed pixels on the screen's edge).
BANNER = (250, 219, 89)


class TableFitTest(harness.RealWindowTest):
    def check_fitted(self, shot, what):
        w, h = shot.width, shot.height
        with self.subTest(what):
            self.assertGreaterEqual(len(screens.header_glyphs(shot)), 3, "%s: the header's glyphs" % what)
            bar = road.bar_buttons(shot)
            self.assertEqual(len(bar), 3, "%s: the bar's three buttons" % what)
            self.assertGreater(min(b[1] for b in bar), h * 0.7, "%s: the bar floats over the cards" % what)
            for b in bar:
                self.assertEqual(shot.count(driver.near(BANNER, 12), *b), 0, "%s: the banner covers the bar" % what)
                labels = shot.count(lambda p: min(p) > 200, *b)
                self.assertGreater(labels, 10, "%s: a bar button shows no label" % what)
            columns = screens.card_columns(shot)
            self.assertGreaterEqual(len(columns), 7, "%s: the seven columns" % what)
            left, right = min(c[0] for c in columns), max(c[2] for c in columns)
            self.assertGreaterEqual(left, 0)
            self.assertLessEqual(right, w)
            # Centred on the window (the layout's x is the window's middle).
            self.assertLess(abs((left + right) / 2 - w / 2), w * 0.06, "%s: the table is off centre" % what)
            card = road.card_width(shot)
            fills_width = right - left >= w * 0.75
            fills_height = card >= h * 0.07
            self.assertTrue(fills_width or fills_height,
                            "%s: the table is not fitted (cards %d px wide over %d, in a %dx%d window)"
                            % (what, card, right - left, w, h))
        return road.card_width(shot)

    def resized_table(self, app, width, height):
        app.place(0, 0)  # the larger window stays on the screen
        app.resize(width, height)
        app.wait_for("table-%dx%d" % (width, height), lambda s: (s.width, s.height) == (width, height) and
                     screens.at_table(s))
        return app.wait_still("table-%dx%d-settled" % (width, height))

    def reach_table(self, device):
        app = self.launch(device=device)
        menu = screens.past_the_tutorial(app)
        _, new = road.menu_buttons(menu)
        app.click(*driver.centre(new))
        return app, road.settled_table(app, "table")

    def test_the_table_fills_the_window_upright_and_after_resizes(self):
        app, table = self.reach_table("phone-portrait")
        w, h = table.width, table.height
        card = self.check_fitted(table, "phone upright at start")
        for width, height in ((w * 3 // 2, h), (w + w // 5, h - h // 5), (w, h)):
            shot = self.resized_table(app, width, height)
            wider = self.check_fitted(shot, "phone upright at %dx%d" % (width, height))
            if width >= w and height >= h:
                self.assertGreaterEqual(wider, card - 2, "the cards got smaller in a wider window")

    def test_the_table_fills_the_window_sideways_and_after_resizes(self):
        for device in ("phone-landscape", "tablet-landscape"):
            with self.subTest(device=device):
                app, table = self.reach_table(device)
                w, h = table.width, table.height
                card = self.check_fitted(table, "%s at start" % device)
                sizes = [(w + w // 4, h), (w, h)]
                if device.startswith("tablet"):
                    sizes.insert(1, (600, 900))
                for width, height in sizes:
                    shot = self.resized_table(app, width, height)
                    wider = self.check_fitted(shot, "%s at %dx%d" % (device, width, height))
                    if width >= w and height >= h:
                        self.assertGreaterEqual(wider, card - 2, "the cards got smaller in a wider window")
                app.cleanup()
