"""A short game won in a real window, and the statistics it leaves.

The game runs in the old loop (the A/B group off), where a new deal is scored
in the standard way, and in the default loop, where it is a high-score stage
(a win counts, but sets neither best score). It is prepared as a player would
leave it: a first start deals a game (past the tutorial, New Game) and is
closed; the build's `stuck_game_save` lays that saved deal out two moves from
won (`--layout won`: every card home but the Q♠ alone on the first tableau and
the K♠ alone on the last); the next start continues it by the menu's Continue.

At that table the king can go nowhere but to an empty tableau, where it would
change nothing: taps on it leave the cards and the header's Moves figure as
they were. The queen then goes home on a tap (Moves changes), and the king
after it, which wins the game (in the default loop the table's auto-solve
sends the king). In the old loop the win screen comes, and its Menu leads to
the menu; in the default loop the run goes on to its next stage, whose table
comes with the header's stage number changed (no win screen between), and its
back arrow leads to the menu. There the settings' statistics row shows the
draw-one page: one game played, won, a win rate of "100%" (four glyphs), one
in a row, and in the old loop the win screen's score (as many digits) as the
best standard score; the draw-three page, where nothing was played, shows a
lone "0" in each row, the win rate too. Figures are read without OCR: glyphs
are counted as runs of text columns, and values are compared between shots."""

import json
import os
import subprocess

import driver
import harness
import road
import screens


# The old loop (A/B group off): a new deal is scored in the standard way, so a win sets the best
# standard score; in the default loop a deal is a high-score stage, which sets neither best score.
OLD_LOOP = dict(harness.NO_INTERSTITIALS, ab_groups={"ab_newloop": "ab_newloop_off"})

# The old loop's main menu: its Awards and Settings buttons at the top.
MENU_TOP_BUTTON = (23, 66, 43)

# The win screen's gold line under its score.
WIN_UNDERLINE = (242, 201, 51)

# The high-score header's gold stage line ("Stage 1").
STAGE_GOLD = (236, 176, 38)

# The statistics rows, top to bottom.
ROWS = ("games played", "win rate", "best time", "fewest moves", "wins without undo", "best standard score",
        "best Vegas score", "current streak", "longest streak")


def stuck_game_save():
    """The save tool of the game's build (<build>/tools/saves/stuck_game_save), or None."""
    build = os.path.dirname(os.path.dirname(os.path.abspath(harness.APP)))
    path = os.path.join(build, "tools", "saves", "stuck_game_save")
    return path if os.access(path, os.X_OK) else None


def tableau_cards(shot):
    """The face-up cards of the tableaux' row (the row under the foundations' and the stock's), left to
    right: boxes of white card faces in the upper half of the window."""
    y0 = road.header_bottom(shot) + 4
    faces = [b for b in shot.blobs(driver.near(screens.CARD_FACE, 6), 0, y0, shot.width, shot.height // 2, step=2,
                                   least=12) if b[3] - b[1] > 20]
    if not faces:
        return []
    lowest = max(b[1] for b in faces)
    return sorted((b for b in faces if b[1] > lowest - 10), key=lambda b: b[0])


def moves_figure(shot):
    """The header's Moves figure: its glyphs next to the card-suit button (Score, Time and Moves stand
    left to right between the back arrow and the two buttons)."""
    glyphs = screens.header_glyphs(shot)
    return glyphs[-3] if len(glyphs) >= 5 else None


def stage_glyphs(shot):
    """The glyphs of the header's gold stage line in the left half of the header, left to right (pieces
    a pixel or two apart are one glyph)."""
    band = (0, 0, shot.width // 2, int(shot.height * 0.12))
    merged = []
    for b in sorted(shot.blobs(driver.near(STAGE_GOLD, 40), *band, step=1, least=4), key=lambda b: b[0]):
        if merged and b[0] <= merged[-1][2] + 2:
            m = merged[-1]
            merged[-1] = (m[0], min(m[1], b[1]), max(m[2], b[2]), max(m[3], b[3]))
        else:
            merged.append(b)
    return merged


def stage_number_changed(shot, before):
    """True when the header's stage line shows in both shots and its last glyph (the stage's number)
    differs between them."""
    now, then = stage_glyphs(shot), stage_glyphs(before)
    if len(now) < 2 or len(then) < 2:
        return False
    a, b = now[-1], then[-1]
    return shot.difference(before, min(a[0], b[0]), min(a[1], b[1]), max(a[2], b[2]) + 1, max(a[3], b[3]) + 1) > 10


def next_stage(app, table):
    """Waits until a win screen comes, or the lit table of the run's next stage (`table` the stage
    before): the first shot of either."""
    return app.wait_for("next-stage", lambda s: win_score(s) is not None or (
        stage_number_changed(s, table) and screens.at_table(s) and not road.dimmed(s)))


def win_score(shot):
    """How many digits the win screen's score has: the white glyphs over its gold underline in the upper
    third of the screen; None when there is no underline."""
    lines = [b for b in screens.buttons(shot, WIN_UNDERLINE, 30, 10, (0, 0, shot.width, shot.height // 3))
             if b[2] - b[0] > shot.width // 5 and b[3] - b[1] < 20]
    if not lines:
        return None
    x0, y0, x1, _ = lines[0]
    columns = [x for x in range(x0, x1) if any(min(shot.pixel(x, y)) > 220 for y in range(y0 - 60, y0 - 4))]
    runs = 0
    for i, x in enumerate(columns):
        runs += 1 if i == 0 or x != columns[i - 1] + 1 else 0
    return runs or None


def menu_button(shot):
    """The win screen's Menu button: the point left of its gold New Game button at the bottom."""
    found = [b for b in screens.buttons(shot, screens.NEW_GAME, 14, 40, (0, shot.height * 2 // 3, shot.width,
                                                                            shot.height)) if b[2] - b[0] > shot.width // 4]
    if not found:
        return None
    box = found[0]
    return box[0] // 2, driver.centre(box)[1]


def draw_three_tab(shot):
    """The statistics' Draw 3 tab: the right half of the band of tabs over the figures."""
    x0, y0, x1, _ = figures_block(shot)
    return (x0 + x1) * 3 // 4 - x0 // 2, y0 - 30


def figures_block(shot):
    """The statistics' white block of nine rows: the tallest white area of the page."""
    blocks = [b for b in screens.buttons(shot, screens.CARD_FACE, 2, 40) if b[2] - b[0] > shot.width // 2]
    return max(blocks, key=lambda b: b[3] - b[1]) if blocks else None


def value_glyphs(shot, block, row):
    """The glyphs of the value of a row (its index in ROWS): the runs of columns holding grey
    text in the value part of the row (its right third), as (x0, x1) pairs left to right."""
    x0, y0, x1, y1 = block
    height = (y1 - y0) / len(ROWS)
    top, bottom = int(y0 + row * height) + 3, int(y0 + (row + 1) * height) - 3
    left = x1 - (x1 - x0) // 3
    columns = [x for x in range(left, x1) if any(max(shot.pixel(x, y)) < 185 for y in range(top, bottom))]
    runs = []
    for x in columns:
        if runs and x == runs[-1][1]:
            runs[-1][1] = x + 1
        else:
            runs.append([x, x + 1])
    return [tuple(r) for r in runs]


def value_box(shot, block, row):
    """The box around the value of a row, or None when it shows nothing."""
    glyphs = value_glyphs(shot, block, row)
    if not glyphs:
        return None
    x0, y0, x1, y1 = block
    height = (y1 - y0) / len(ROWS)
    return glyphs[0][0], int(y0 + row * height), glyphs[-1][1], int(y0 + (row + 1) * height)


class StatisticsTest(harness.RealWindowTest):
    def continue_two_moves_from_won(self, native):
        """A first start deals a game and is closed; the save tool lays it out two moves from won;
        the next start continues it: (app, table)."""
        tool = stuck_game_save() if harness.APP else None
        if tool is None:
            self.skipTest("the build has no stuck_game_save tool (cmake --build <build> --target stuck_game_save)")
        data = harness.kept_data_dir(self)
        with open(os.path.join(data, "native_sdk.json"), "w") as out:
            json.dump(native, out)
        first = self.launch(data_dir=data, tag="deal")
        screens.past_the_tutorial(first)
        _, new = road.menu_buttons(road.menu_settled(first, "menu-first-start"))
        self.assertIsNotNone(new, "no New Game on the menu")
        first.click(*driver.centre(new))
        road.settled_table(first, "table-dealt")
        self.assertEqual(first.stop(), 0, "exit status on a close (log: %s)" % first.log_path)
        made = subprocess.run([tool, "--data-dir", data, "--layout", "won"], stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT, text=True)
        self.assertEqual(made.returncode, 0, made.stdout)
        app = self.launch(data_dir=data, tag="won")
        resume, _ = road.menu_buttons(road.menu_settled(app, "menu-with-the-saved-game"))
        self.assertIsNotNone(resume, "no Continue on the menu for the saved game")
        app.click(*driver.centre(resume))
        app.wait_for("table-two-moves-from-won-up", lambda s: len(tableau_cards(s)) == 2)
        return app, app.wait_still("table-two-moves-from-won")

    def play_to_the_win(self, native):
        """The game continued two moves from won; taps on the lone king first, which change neither the
        cards nor Moves; then the queen and the king home (or the table's auto-solve sends the king): the
        settled win screen."""
        app, table = self.play_the_last_two_moves(native)
        app.wait_for("win-screen", lambda s: win_score(s) is not None and menu_button(s) is not None)
        return app, app.wait_still("win-screen-settled")

    def play_to_the_next_stage(self, native):
        """As play_to_the_win, in the default loop: the won stage goes on to the run's next stage, whose
        table comes without a win screen between, with the header's stage number changed (app, the settled
        table)."""
        app, table = self.play_the_last_two_moves(native)
        self.assertGreaterEqual(len(stage_glyphs(table)), 2, "no stage line in the header")
        shot = next_stage(app, table)
        self.assertIsNone(win_score(shot), "a win screen came after the won stage")
        shot = app.wait_still("next-stage-settled")
        self.assertTrue(screens.at_table(shot) and not road.dimmed(shot), "the next stage's table is not lit")
        self.assertTrue(stage_number_changed(shot, table), "the header's stage number did not change")
        # Nothing home on the foundations (the left of the top row; the stock's back lies at its right end).
        homes = [b for b in road.top_row_faces(shot) if b[2] < shot.width * 2 // 3]
        self.assertFalse(homes, "the next stage is not a new deal with nothing home")
        return app, shot

    def play_the_last_two_moves(self, native):
        """The game continued two moves from won, played to its last move (app, the table before it)."""
        app, table = self.continue_two_moves_from_won(native)
        cards = tableau_cards(table)
        self.assertEqual(len(cards), 2, "the queen and the king alone on the tableaux")
        queen, king = cards
        moves = moves_figure(table)
        self.assertIsNotNone(moves, "no Moves figure in the header")
        # The king has nowhere to go but an empty tableau, where it would change nothing: it stays, and
        # Moves with it.
        shot = table
        for tap in range(3):
            app.click(driver.centre(king)[0], king[3] - 8)
            shot = app.wait_still("king-tapped-%d" % tap)
            self.assertTrue(road.same_cards(shot, table), "the king moved on tap %d" % tap)
            self.assertEqual(shot.difference(table, *moves), 0, "Moves changed on tap %d" % tap)
        self.assertEqual(tableau_cards(shot), cards)
        # The queen goes home, and Moves changes with it; the king follows on a tap, unless the table's
        # auto-solve has already sent it.
        app.click(driver.centre(queen)[0], queen[3] - 8)
        shot = app.wait_for("queen-home", lambda s: len(tableau_cards(s)) <= 1 or win_score(s) is not None)
        if win_score(shot) is None and len(tableau_cards(shot)) == 1:
            shot = app.wait_still("queen-home-settled")
            # In the default loop auto-solve may have won the stage and the next one come already.
            if tableau_cards(shot) and not stage_number_changed(shot, table):
                self.assertGreater(shot.difference(table, *moves), 20, "Moves did not change with the queen")
                app.click(driver.centre(king)[0], king[3] - 8)
        return app, table

    def menu_from_the_win_screen(self, app, won):
        app.click(*menu_button(won))
        app.wait_for("win-screen-left", lambda s: win_score(s) is None)
        return road.menu_settled(app, "menu-after-the-win")

    def menu_from_the_table(self, app, table):
        back, _, _ = road.header_controls(table, "en")
        app.click(*driver.centre(back))
        return road.menu_settled(app, "menu-from-the-next-stage")

    def statistics_pages(self, app, menu, to_statistics):
        """From the menu to the statistics (by `to_statistics`): the draw-one page, the draw-three page
        and the block of figures."""
        statistics = to_statistics(app, menu)
        block = figures_block(statistics)
        self.assertIsNotNone(block, "no block of figures on the statistics page")
        app.click(*draw_three_tab(statistics))
        app.wait_change("statistics-draw-three", statistics, block, pixels=30)
        zeros = app.wait_still("statistics-draw-three-settled")
        # Where nothing was played every figure is a lone "0" (the win rate too, without a per-cent
        # sign), the best time "00:00".
        for i, name in enumerate(ROWS):
            if name != "best time":
                self.assertEqual(len(value_glyphs(zeros, block, i)), 1, "the draw-three %s is not one glyph" % name)
        return statistics, zeros, block

    def assert_one_game_won(self, statistics, zeros, block):
        """One game played and won: 1 played, "100%", one without undo, one in a row, its moves; the best
        Vegas score stays 0."""
        glyphs = {name: len(value_glyphs(statistics, block, i)) for i, name in enumerate(ROWS)}
        self.assertEqual(glyphs["win rate"], 4, "the win rate is not 100%")
        for name in ("games played", "current streak", "longest streak", "wins without undo", "fewest moves"):
            self.assertEqual(glyphs[name], 1, name)
            self.assertGreater(statistics.difference(zeros, *value_box(statistics, block, ROWS.index(name))), 10,
                               "the %s reads as on the untouched page" % name)
        self.assertEqual(statistics.difference(zeros, *value_box(statistics, block, ROWS.index("best Vegas score"))),
                         0, "the best Vegas score changed")

    def test_a_standard_win_counts_in_the_statistics_and_taps_that_change_nothing_count_no_move(self):
        app, won = self.play_to_the_win(OLD_LOOP)
        score = win_score(won)
        statistics, zeros, block = self.statistics_pages(app, self.menu_from_the_win_screen(app, won),
                                                         self.old_loop_statistics)
        self.assert_one_game_won(statistics, zeros, block)
        self.assertEqual(len(value_glyphs(statistics, block, ROWS.index("best standard score"))), score,
                         "the best standard score has not the win screen's digits")

    def test_a_high_score_stage_won_goes_on_to_the_next_stage_and_counts_as_a_win_but_sets_no_best_score(self):
        app, table = self.play_to_the_next_stage(harness.NO_INTERSTITIALS)
        statistics, zeros, block = self.statistics_pages(app, self.menu_from_the_table(app, table),
                                                         self.hub_statistics)
        self.assert_one_game_won(statistics, zeros, block)
        row = ROWS.index("best standard score")
        self.assertEqual(statistics.difference(zeros, *value_box(statistics, block, row)), 0,
                         "a high-score stage changed the best standard score")

    def hub_statistics(self, app, menu):
        """From the default loop's main menu: the Me tab, the hub's settings, their statistics row (the
        last group); the settled statistics page (its draw-one page)."""
        app.click(*screens.tab(app, 2))
        app.wait_for("me-hub", lambda s: len(screens.hub_entries(s)) >= 3)
        hub = app.wait_still("me-hub-settled")
        app.click(*driver.centre(screens.hub_entries(hub)[1]))
        app.wait_for("settings-page", lambda s: len(screens.switch_boxes(s)) >= 3)
        page = app.wait_still("settings-page-settled")
        app.click(*driver.centre(screens.page_groups(page)[-1]))
        app.wait_for("statistics", lambda s: not screens.switch_boxes(s) and figures_block(s) is not None)
        return app.wait_still("statistics-settled")

    def old_loop_statistics(self, app, menu):
        """From the old loop's main menu: its Settings button (the right one of its two at the top), the
        settings' statistics row; the settled statistics page (its draw-one page)."""
        top = sorted(screens.buttons(menu, MENU_TOP_BUTTON, 6, 20, (0, 0, menu.width, menu.height // 6)),
                     key=lambda b: b[0])
        self.assertEqual(len(top), 2, "the menu's Awards and Settings buttons")
        app.click(*driver.centre(top[-1]))
        app.wait_for("settings-page", lambda s: len(screens.switch_boxes(s)) >= 3)
        page = app.wait_still("settings-page-settled")
        # The group of the last switch (left-handed) holds four rows: the switch, scoring, statistics and
        # the draw mode.
        last = driver.centre(screens.switch_boxes(page)[-1])[1]
        group = [g for g in screens.page_groups(page) if g[1] < last < g[3]][0]
        app.click(page.width // 3, group[1] + (group[3] - group[1]) * 5 // 8)
        app.wait_for("statistics", lambda s: not screens.switch_boxes(s) and figures_block(s) is not None)
        return app.wait_still("statistics-settled")
