"""The table fitted to the window in a real window, on every profile and after
every resize: the header at the top, the bar at the bottom clear of the banner,
and the cards as large as the window allows: on an upright window the columns
span nearly its whole width, on a window wider than high (a landscape profile,
a tablet held sideways, a desktop window made wide and short) the cards take
the size its height gives them, and a wider window never draws them smaller."""

import driver
import harness
import road
import screens

# The stand-in's bottom banner (a native banner: fixed pixels on the screen's edge).
BANNER = (250, 219, 89)

# Fitted, by the window's shape: on an upright window (height over width at least UPRIGHT) the
# seven columns span at least UPRIGHT_SPAN of its width; on a window wider than high the dealt
# table reaches down at least SIDEWAYS_FILL of the height between the header's glyphs and the
# bar, the rest being felt for longer runs. Between the two shapes either will do.
UPRIGHT = 1.2
UPRIGHT_SPAN = 0.88
SIDEWAYS_FILL = 0.65


def header_share(shot, device):
    """How much of the window's height the header's band may take: a phone's header in a window
    wider than high (scaled with its height, under the window's top inset) takes more of it."""
    return 0.3 if device.startswith("phone") and shot.width > shot.height else 0.12


def at_table(shot, device):
    return len(screens.header_glyphs(shot, header_share(shot, device))) >= 3 and len(screens.card_columns(shot)) >= 4


class TableFitTest(harness.RealWindowTest):
    def check_fitted(self, shot, device, what):
        w, h = shot.width, shot.height
        with self.subTest(what):
            self.assertGreaterEqual(len(screens.header_glyphs(shot, header_share(shot, device))), 3,
                                    "%s: the header's glyphs" % what)
            bar = road.bar_buttons(shot)
            self.assertEqual(len(bar), 3, "%s: the bar's three buttons" % what)
            # The header and the bar scale with a short window's height: they take more of it.
            low = 0.7 if h > w else 0.55
            self.assertGreater(min(b[1] for b in bar), h * low, "%s: the bar floats over the cards" % what)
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
            # The dealt columns end above the bar: the felt under them stays for longer runs.
            self.assertLess(max(c[3] for c in columns), min(b[1] for b in bar), "%s: cards under the bar" % what)
            card = road.card_width(shot)
            header = road.header_bottom(shot, header_share(shot, device))
            table = max(c[3] for c in columns) - header
            room = min(b[1] for b in bar) - header
            fills_width = right - left >= w * UPRIGHT_SPAN
            fills_height = table >= room * SIDEWAYS_FILL
            shape = "upright" if h >= w * UPRIGHT else "sideways" if w > h else "square"
            fitted = {"upright": fills_width, "sideways": fills_height, "square": fills_width or fills_height}[shape]
            self.assertTrue(fitted, "%s: the table is not fitted to a %s window (cards %d px wide, the columns "
                            "over %d px across and %d px down of %d, in %dx%d)"
                            % (what, shape, card, right - left, table, room, w, h))
        return road.card_width(shot)

    def resized_table(self, app, device, width, height):
        app.place(0, 0)  # the larger window stays on the screen
        app.resize(width, height)
        app.wait_for("table-%dx%d" % (width, height), lambda s: (s.width, s.height) == (width, height) and
                     at_table(s, device))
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
        card = self.check_fitted(table, "phone-portrait", "phone upright at start")
        # Wider, wider and lower, wide and short (a desktop window), and back.
        for width, height in ((w * 3 // 2, h), (w + w // 5, h - h // 5), (w * 3, h // 2), (w, h)):
            shot = self.resized_table(app, "phone-portrait", width, height)
            wider = self.check_fitted(shot, "phone-portrait", "phone at %dx%d" % (width, height))
            if width >= w and height >= h:
                self.assertGreaterEqual(wider, card - 2, "the cards got smaller in a wider window")

    def test_the_table_fills_the_window_sideways_and_after_resizes(self):
        for device in ("phone-landscape", "tablet-landscape"):
            with self.subTest(device=device):
                app, table = self.reach_table(device)
                w, h = table.width, table.height
                card = self.check_fitted(table, device, "%s at start" % device)
                sizes = [(w + w // 4, h), (w, h)]
                if device.startswith("tablet"):
                    sizes.insert(1, (600, 900))
                for width, height in sizes:
                    shot = self.resized_table(app, device, width, height)
                    wider = self.check_fitted(shot, device, "%s at %dx%d" % (device, width, height))
                    if width >= w and height >= h:
                        self.assertGreaterEqual(wider, card - 2, "the cards got smaller in a wider window")
                app.cleanup()
