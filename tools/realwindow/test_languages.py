"""Arabic and Russian screens in a real window, and the pictures the screens
show: in Arabic the table's header writes its numbers in Arabic-Indic digits as
the daily card does; the daily calendar's title stands inside the phone's safe
area; the Arabic settings titles stay in their rows; the long Russian titles of
the Me hub and the settings wrap inside rows that grow with them;
the daily rules, the quest's welcome popup and the first tournament games show
drawn pictures, not flat boxes."""

import driver
import harness
import screens

# The table header's band and the colour of its numbers.
HEADER = (16, 55, 35)
# The phone's notch takes the top 44 of its 1170 pixels (the device profile's safe area).
PHONE_TOP_INSET = 44 / 1170
# Quest welcome picture: its sky, the island's sand and the sea.
SKY = (159, 214, 242)
SAND = (232, 207, 142)
WHITE = (255, 255, 255)


def header_band(shot):
    """The rows (top, bottom) of the table's header band: the dark green across the top."""
    rows = [y for y in range(shot.height // 4) if shot.count(driver.near(HEADER, 10), 0, y, shot.width, y + 1) >
            shot.width * 2 // 3]
    return (rows[0], rows[-1]) if rows else None


def number_ink(shot):
    """The light ink in the lower half of the header band (where the numbers stand under their
    captions), less the gold of the level's caption."""
    top, bottom = header_band(shot)
    middle = (top + bottom) // 2
    return shot.count(lambda p: min(p) > 150, 0, middle, shot.width, bottom)


def any_side_switches(shot):
    """The settings switches wherever they stand (at the left in a mirrored page), top to bottom."""
    boxes = screens.buttons(shot, screens.SWITCH_ON, 12, 12) + screens.buttons(shot, screens.SWITCH_OFF, 8, 12)
    return sorted([b for b in boxes if b[3] - b[1] > 6 and 1.4 <= (b[2] - b[0]) / (b[3] - b[1]) <= 2.6],
                  key=lambda b: b[1])


def ink_runs(shot, box, dark=110):
    """The vertical runs (top, bottom) of rows in `box` that hold dark (text) pixels."""
    x0, y0, x1, y1 = box
    rows = [shot.count(lambda p: max(p) < dark, x0, y, x1, y + 1) > 0 for y in range(y0, y1)]
    runs, start = [], None
    for offset, inked in enumerate(rows + [False]):
        if inked and start is None:
            start = offset
        elif not inked and start is not None:
            runs.append((y0 + start, y0 + offset - 1))
            start = None
    return runs


class LanguagesTest(harness.RealWindowTest):
    def table_header(self, language):
        app = self.launch(language=language, tag=language)
        menu = screens.past_the_tutorial(app)
        table = screens.new_game(app, menu)
        self.assertIsNotNone(header_band(table), "no header over the table in %s" % language)
        ink = number_ink(table)
        app.cleanup()
        return ink

    def test_arabic_writes_the_headers_numbers_in_arabic_indic_digits(self):
        # The same numbers (no moves, no time, no points) in both: Latin zeros are rings, the
        # Arabic-Indic zero is a small dot.
        latin = self.table_header("en")
        arabic = self.table_header("ar")
        self.assertGreater(latin, 0)
        self.assertLess(arabic, latin * 0.7, "the Arabic header shows Latin digits (%d against %d)" % (arabic, latin))

    def test_the_arabic_calendar_and_its_rules_stay_inside_the_safe_area_with_their_pictures(self):
        app = self.launch(language="ar")
        screens.past_the_tutorial(app)
        app.click(*screens.tab(app, 1))  # the middle tab either way round
        rules = app.wait_for("daily-rules", lambda s: screens.screen_buttons(s))
        rules = app.wait_still("daily-rules-settled")
        self.assertLess(screens.screen_buttons(rules)[-1][1], rules.height * 4 // 5, "the calendar's rules did not open")
        # The rules page's picture: a green disc with a white emblem drawn on it, above the text.
        step = screens.screen_buttons(rules)[-1]
        discs = [b for b in screens.buttons(rules, screens.SCREEN_BUTTON, 14, 40, (0, 0, rules.width, step[1]))
                 if 0.8 < (b[2] - b[0]) / max(1, b[3] - b[1]) < 1.25]
        self.assertTrue(discs, "the rules page shows no round picture")
        x0, y0, x1, y1 = discs[0]
        inner = (x0 + (x1 - x0) // 4, y0 + (y1 - y0) // 4, x1 - (x1 - x0) // 4, y1 - (y1 - y0) // 4)
        self.assertGreater(rules.count(driver.near(WHITE, 30), *inner), (inner[2] - inner[0]) * (inner[3] - inner[1]) // 8,
                           "the rules' disc holds no emblem")
        self.assertLess(rules.count(driver.near(screens.SCREEN_BUTTON, 14), x0, y0, x0 + 4, y0 + 4), 4,
                        "the rules' picture is a square")
        # Through the rules' pages to the calendar (its Play at the bottom, lit once the rules are gone).
        shot = rules
        for page in range(4):
            step = screens.screen_buttons(shot)[-1]
            if step[1] > shot.height * 4 // 5:
                break
            app.click(*driver.centre(step))
            app.wait_change("rules-%d-stepped" % page, shot)
            shot = app.wait_still("rules-%d-settled" % page)
        app.wait_still("daily-calendar")
        # The title's ink (the highest dark text) comes to stand below the notch.
        def title_runs(shot):
            return ink_runs(shot, (shot.width // 4, 0, 3 * shot.width // 4, shot.height // 8))

        top = int(app.grab().height * PHONE_TOP_INSET)
        calendar = app.wait_for("daily-calendar-title", lambda s: title_runs(s) and title_runs(s)[0][0] >= top)
        self.assertGreaterEqual(title_runs(calendar)[0][0], top, "the calendar's title reaches into the notch")

    def test_arabic_settings_titles_stay_inside_their_rows_clear_of_the_switches(self):
        app = self.launch(language="ar")
        screens.past_the_tutorial(app)
        app.click(*screens.tab(app, 0))  # the Me tab stands at the left in Arabic
        hub = app.wait_for("me-hub", lambda s: len(screens.hub_entries(s)) >= 3)
        hub = app.wait_still("me-hub-settled")
        app.click(*driver.centre(screens.hub_entries(hub)[1]))
        page = app.wait_for("settings-page", lambda s: len(any_side_switches(s)) >= 3)
        page = app.wait_still("settings-page-settled")
        switches = any_side_switches(page)
        self.assertLess(driver.centre(switches[0])[0], page.width // 2, "the switches stand at the right in Arabic")
        for switch in switches:
            group = [g for g in screens.page_groups(page) if g[1] <= driver.centre(switch)[1] <= g[3]]
            self.assertTrue(group, "a switch outside the page's groups")
            row = (switch[2] + 1, switch[1] - 4, group[0][2], switch[3] + 4)
            ink = page.find(lambda p: max(p) < 110, *row)
            self.assertIsNotNone(ink, "a switch's row shows no title")
            self.assertEqual(page.count(lambda p: max(p) < 110, switch[2] + 1, row[1], switch[2] + 8, row[3]), 0,
                             "a title runs into its switch")
            self.assertEqual(page.count(lambda p: max(p) < 110, group[0][2] - 3, row[1], group[0][2], row[3]), 0,
                             "a title runs out of its row")

    def titles_apart_and_unshrunk(self, shot, left, right, same_size=True):
        """Every white group's titles (dark ink between `left` and `right` of the group's width)
        stay inside the group, their lines apart, and (`same_size`, for titles that all have capitals
        or tall letters) no line is drawn smaller than the others."""
        heights = []
        for x0, y0, x1, y1 in screens.page_groups(shot):
            runs = ink_runs(shot, (x0 + int((x1 - x0) * left), y0, x0 + int((x1 - x0) * right), y1))
            self.assertTrue(runs, "a group without titles")
            self.assertGreaterEqual(runs[0][0] - y0, 4, "a title touches its group's top")
            self.assertGreaterEqual(y1 - runs[-1][1], 4, "a title runs out of its group")
            for a, b in zip(runs, runs[1:]):
                self.assertGreaterEqual(b[0] - a[1], 3, "two titles' lines run into each other")
            heights += [r[1] - r[0] for r in runs]
        if same_size:
            self.assertGreater(min(heights), max(heights) * 0.6, "a title was drawn smaller than the others")

    def test_long_russian_titles_wrap_in_rows_that_grow_with_them(self):
        app = self.launch(language="ru")
        screens.past_the_tutorial(app)
        app.click(*screens.tab(app, 2))
        hub = app.wait_for("me-hub", lambda s: len(screens.hub_entries(s)) >= 3)
        hub = app.wait_still("me-hub-settled")
        self.assertGreaterEqual(len(screens.page_groups(hub)), 3, "the hub shows too few groups")
        # The hub's titles between the icons and the chevrons.
        self.titles_apart_and_unshrunk(hub, 1 / 6, 7 / 8)
        app.click(*driver.centre(screens.hub_entries(hub)[1]))
        app.wait_for("settings-page", lambda s: len(screens.switch_boxes(s)) >= 3)
        page = app.wait_still("settings-page-settled")
        # The settings titles left of the switches and the values (a wrapped line may be of small letters).
        self.titles_apart_and_unshrunk(page, 0, 1 / 2, same_size=False)

    def test_the_quests_welcome_and_the_first_tournament_games_show_their_pictures(self):
        app = self.launch(services=harness.stand_in(self))
        screens.past_the_tutorial(app)
        welcome = app.wait_for("event-welcome", lambda s: screens.welcome_continue(s) is not None)
        welcome = app.wait_still("event-welcome-settled")
        # The picture between the title and the timer: the package's sky over an island's sand.
        continue_box = screens.welcome_continue(welcome)
        upper = (continue_box[0], welcome.height // 5, continue_box[2], continue_box[1] - welcome.height // 4)
        self.assertGreater(welcome.count(driver.near(SKY, 30), *upper), 200, "the welcome picture shows no sky")
        self.assertGreater(welcome.count(driver.near(SAND, 30), *upper), 100, "the welcome picture shows no island")
        app.click(*driver.centre(continue_box))
        app.wait_for("main-menu-again", lambda s: screens.welcome_continue(s) is None and screens.main_menu_new_game(s))
        menu = screens.menu_with_tournament_banner(app)
        app.click(*driver.centre(screens.tournament_banner(menu)))
        # The tournament's rules come over the first-games screen: their button steps to the end.
        shot = app.wait_for("tournament-rules", lambda s: screens.under_shade(s) and screens.screen_buttons(s))
        shot = app.wait_still("tournament-rules-settled")
        # Each slide shows its picture above its text: the stand-in's slides show the gold stars.
        gold = shot.count(driver.near((242, 176, 30), 40), 0, 0, shot.width, shot.height // 2)
        self.assertGreater(gold, shot.width * shot.height // 400, "the tournament's rules show no stars")
        for page in range(4):
            if not screens.under_shade(shot):
                break
            app.click(*driver.centre(screens.screen_buttons(shot)[0]))
            app.wait_change("tournament-rules-%d-stepped" % page, shot)
            shot = app.wait_still("tournament-rules-%d-settled" % page)
        first = app.wait_for("first-games", lambda s: not screens.under_shade(s) and screens.screen_buttons(s) and
                             screens.header_back(s) is not None)
        first = app.wait_still("first-games-settled")
        # The emblem: a round green badge with a white podium on it, not a square with a "?".
        play = screens.screen_buttons(first)[-1]
        badges = [b for b in screens.buttons(first, screens.SCREEN_BUTTON, 14, 40, (0, first.height // 5, first.width,
                                                                                    play[1] - first.height // 6))
                  if 0.8 < (b[2] - b[0]) / max(1, b[3] - b[1]) < 1.25 and b[2] - b[0] > first.width // 6]
        self.assertTrue(badges, "the first-games screen shows no emblem")
        x0, y0, x1, y1 = badges[0]
        self.assertLess(first.count(driver.near(screens.SCREEN_BUTTON, 14), x0, y0, x0 + 5, y0 + 5), 4,
                        "the emblem is a square")
        lower = (x0 + (x1 - x0) // 5, y0 + (y1 - y0) // 2, x1 - (x1 - x0) // 5, y1 - (y1 - y0) // 6)
        self.assertGreater(first.count(driver.near(WHITE, 30), *lower), (lower[2] - lower[0]) * (lower[3] - lower[1]) // 5,
                           "the emblem shows no podium")
