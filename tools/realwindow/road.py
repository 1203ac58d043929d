"""The main road of a player in a real window, step by step: the first start
past the tutorial, a new game, moves by tap and by drag, undo, hint, the back
ways to the menu and a game continued after the window was closed. Each step
acts by real input and waits for the pixels that prove the screen followed;
the road modules run these steps on one device and language each.

Everything is found by colour on the screenshots (see screens.py); nothing
here knows the layout code."""

import driver
import screens

# Languages written right to left: their screens are mirrored.
RIGHT_TO_LEFT = ("ar",)


def mirrored(language):
    return language.split("-")[0] in RIGHT_TO_LEFT


# -- the first start -----------------------------------------------------------


def past_the_tutorial_by_back_key(app):
    """First start: the tutorial's start popup; the back key skips it, then the main menu."""
    app.wait_for("tutorial-start-popup", lambda s: screens.popup_buttons(s) is not None)
    app.key("Escape")
    return app.wait_for("main-menu-after-back-key", lambda s: screens.main_menu_new_game(s) is not None)


# The gold of the table's header: its stage and the score multipliers' badges.
HEADER_GOLD = (242, 179, 38)

# The main menu's New Game button when a game waits to be continued (the gold one above it is
# Continue then).
NEW_GAME_UNDER_CONTINUE = (242, 232, 214)


def menu_buttons(shot):
    """The main menu's Continue button (None when no game waits) and its New
    Game button: the lowest of its wide gold and cream buttons (a cream button
    as wide as the gold one, under it; the title's letters are cream too)."""
    wide = shot.width // 6
    gold = [b for b in screens.buttons(shot, screens.NEW_GAME, 8) if b[2] - b[0] > wide]
    if not gold:
        return None, None
    top = max(gold, key=lambda b: b[1])
    width = top[2] - top[0]
    cream = [b for b in screens.buttons(shot, NEW_GAME_UNDER_CONTINUE, 6)
             if abs((b[2] - b[0]) - width) < width // 5 and b[1] > top[3]]
    if cream:
        return top, max(cream, key=lambda b: b[1])
    return None, top


def menu_settled(app, name="main-menu-settled"):
    app.wait_for(name + "-up", lambda s: screens.main_menu_new_game(s) is not None)
    return app.wait_still(name)


# -- the table -----------------------------------------------------------------


def switches(shot):
    """The settings switches on screen, top to bottom, on either side (a
    mirrored page has them at the left)."""
    boxes = screens.buttons(shot, screens.SWITCH_ON, 12, 12) + screens.buttons(shot, screens.SWITCH_OFF, 8, 12)
    found = [b for b in boxes if b[3] - b[1] > 6 and 1.4 <= (b[2] - b[0]) / (b[3] - b[1]) <= 2.6]
    return sorted(found, key=lambda b: b[1])


def settings_page(shot):
    page = shot.count(driver.near(screens.SETTINGS_PAGE, 6)) > shot.width * shot.height // 10
    return page and len(switches(shot)) >= 3


def header_link(shot, language, closing):
    """A settings page's header link in green letters: the one at the reading
    end (Done, Close) when `closing`, else the one at the start (Back). The
    header is the page's white band at its top (the whole width on a phone, a
    panel over the table on a tablet)."""
    whites = [b for b in shot.blobs(driver.near((255, 255, 255), 3), 0, 0, shot.width, shot.height // 4, step=3,
                                    least=30) if b[2] - b[0] > shot.width // 3]
    if not whites:
        return None
    x0, y0, x1, y1 = min(whites, key=lambda b: b[1])
    # Green letters (thin ones come out light): green well above red, on the white band.
    letters = sorted(shot.blobs(lambda p: p[1] - p[0] > 25 and p[1] < 240, x0, y0, x1, y1, step=1, least=3),
                     key=lambda b: b[0])
    if not letters:
        return None
    # The links stand at the header's ends, the title between them.
    at_right = closing != mirrored(language)
    side = (x1 - x0) * 3 // 10
    ends = [b for b in letters if (b[0] > x1 - side if at_right else b[2] < x0 + side)]
    if not ends:
        return None
    return ends[-1] if at_right else ends[0]


def header_controls(shot, language):
    """The header's back arrow, card-suit and gear glyphs; on a mirrored
    screen the back arrow is at the right end and the two buttons at the left."""
    glyphs = screens.header_glyphs(shot)
    if mirrored(language):
        return glyphs[-1], glyphs[1], glyphs[0]
    return glyphs[0], glyphs[-2], glyphs[-1]


def header_bottom(shot, share=0.12):
    """The bottom of the header's glyphs, looked for in the top `share` of the window."""
    glyphs = screens.header_glyphs(shot, share)
    return max(b[3] for b in glyphs) if glyphs else 0


def bar_buttons(shot):
    """The bottom bar's buttons (Hint, Undo, Joker; Undo dimmed while there is
    nothing to undo), in screen order, on a window of any shape."""
    band = (0, int(shot.height * 0.6), shot.width, shot.height)
    found = []
    for colour in (screens.BAR_BUTTON, screens.BAR_BUTTON_INACTIVE, screens.GREEN_BUTTON):
        found += [b for b in screens.buttons(shot, colour, 6, 20, band)
                  if b[2] - b[0] > min(shot.width, shot.height) // 8 and b[3] - b[1] > 12]
    return sorted(found, key=lambda b: b[0])


def bar_top(shot):
    bar = bar_buttons(shot)
    return min(b[1] for b in bar) if bar else shot.height


def card_area(shot):
    """The part of the window the cards are played in: under the header's
    glyphs (whose numbers tick with the clock), over the bottom bar."""
    # The bar's counters stand a little over its buttons.
    return (0, header_bottom(shot) + 6, shot.width, bar_top(shot) - shot.height // 30)


def cards_moved(before, after, pixels=None):
    """More pixels of the card area differ than a card has (by default): a card
    moved, not only a shadow or a glow."""
    if pixels is None:
        pixels = max(card_width(before) ** 2, 200)
    return after.difference(before, *card_area(before)) > pixels


def same_cards(a, b, pixels=None):
    """The cards lie as in another shot: fewer pixels differ than a card's face
    has (a card keeps the shadow its last flight gave it, a glow fades)."""
    if pixels is None:
        pixels = max(int(0.6 * card_width(b) ** 2), 150)
    return (a.width, a.height) == (b.width, b.height) and a.difference(b, *card_area(b)) <= pixels


def card_width(shot):
    """The width of a card: the middle width of the table's face-up columns."""
    widths = sorted(c[2] - c[0] for c in screens.card_columns(shot) if c[3] - c[1] > 10)
    return widths[len(widths) // 2] if widths else 0


def top_row(shot, share=0.12):
    """The band of the top row of piles: under the header (in the top `share`), over the columns."""
    columns = screens.card_columns(shot)
    y0 = header_bottom(shot, share) + 4
    y1 = min(c[1] for c in columns) - 2 if columns else shot.height // 3
    return y0, y1


def top_row_faces(shot):
    """The face-up cards of the top row (the waste's fan, cards home), as boxes."""
    y0, y1 = top_row(shot)
    return [b for b in shot.blobs(driver.near(screens.CARD_FACE, 6), 0, y0, shot.width, y1, step=2, least=12)
            if b[3] - b[1] > (y1 - y0) // 3]


# The ground of the card backs' pattern: a slate grey no face card shows (their pips and outlines
# are darker and greyer).
BACK_GROUND = (37, 37, 44)


def stock(shot, share=0.12):
    """The stock: of the dark areas of the top row, the one that holds most of
    the backs' ground (a face card's outline and black pips make as large a
    dark area), or None."""
    y0, y1 = top_row(shot, share)
    felt = sum(shot.pixel(shot.width // 2, (y0 + y1) // 2))
    areas = [a for a in shot.blobs(screens.card_back(felt), 0, y0, shot.width, y1, step=3, least=20)
             if a[2] - a[0] < shot.width // 3]
    ground = driver.near(BACK_GROUND, 10)
    backs = [a for a in areas if shot.count(ground, *a) > 50]
    return max(backs, key=lambda a: shot.count(ground, *a)) if backs else None


def dimmed(shot):
    """The table under a dim cover (a tour of the game screen explains its panel)."""
    x0, y0, x1, y1 = shot.width // 4, shot.height // 2, shot.width * 3 // 4, shot.height * 2 // 3
    return shot.mean(x0, y0, x1, y1)[1] < 80


def through_the_tour(app, shot, name):
    """Taps through a tour that dims the table (any press shows its next text)
    until the table is lit again; the lit table. A press under the tour also
    plays on the table, and a text may stand over the stock: each tap goes to
    the bare felt under the bubbles and the dealt columns."""
    for step in range(10):
        if not dimmed(shot):
            return shot
        bubbles = [b for b in shot.blobs(lambda p: min(p) > 200, 0, 0, shot.width, shot.height, step=4, least=20)
                   if b[2] - b[0] > shot.width // 4]
        # Dimmed card faces stay grey over the green felt; the bar lies under 60 % of the window.
        lit = shot.blobs(lambda p: min(p) > 70, 0, 0, shot.width, shot.height * 3 // 5, step=4, least=8)
        low = max([b[3] for b in bubbles + lit] + [shot.height // 3])
        app.click(shot.width // 2, min(low + 12, shot.height * 3 // 5 - 4))
        shot = app.wait_still("%s-tour-%d" % (name, step))
    return shot


def settled_table(app, name):
    app.wait_for(name + "-up", lambda s: screens.at_table(s) or dimmed(s))
    shot = through_the_tour(app, app.wait_still(name), name)
    if screens.at_table(shot):
        return shot
    app.wait_for(name + "-lit", screens.at_table)
    return app.wait_still(name + "-lit-settled")


def tapped_pile(shot, spot):
    """The column of face-up cards a tap at `spot` hit, a little wider (its shadow), or None."""
    for c in screens.card_columns(shot):
        if c[0] <= spot[0] < c[2] and c[1] <= spot[1] < c[3] + 8:
            return c[0] - 6, c[1] - 6, c[2] + 6, c[3] + 10
    return None


def find_tap_move(app, table, refused=None):
    """Taps the top card of each column, then the waste's, until one moves:
    (the point tapped, the table before, the table after). Draws from the
    stock when no top card moves, a few times at most. Each tapped column
    that kept its cards goes to `refused` as (the pixels of it that differ
    from before the tap, the name of the shot after)."""
    for draw in range(6):
        spots = [(driver.centre(c)[0], c[3] - 8) for c in screens.card_columns(table)]
        spots += [(f[2] - 8, driver.centre(f)[1]) for f in top_row_faces(table)]
        for spot in spots:
            app.click(*spot)
            try:  # a card that moves starts within a few frames; a refused one only shakes
                app.wait_for("tap-%d-%d-%d" % (draw, spot[0], spot[1]), lambda s: cards_moved(table, s), timeout=4)
            except TimeoutError:
                pass
            name = "after-tap-%d-%d-%d" % (draw, spot[0], spot[1])
            shot = app.wait_still(name)
            if cards_moved(table, shot):
                return spot, table, shot
            pile = tapped_pile(table, spot)
            if pile is not None and pile_change(table, shot, pile) > REFUSED_TAP_PIXELS:
                # A loaded machine may stall the game for longer than a still span between the press
                # and the release, or during the shake: the refused card is given time to settle as it
                # lay (a card that keeps a shadow or an offset still fails below).
                try:
                    shot = app.wait_for(name + "-settled", lambda s: pile_change(table, s, pile) <= REFUSED_TAP_PIXELS,
                                        timeout=10)
                except TimeoutError:
                    pass
            if refused is not None and pile is not None:
                refused.append((pile_change(table, shot, pile), name))
            table = shot
        pile = stock(table)
        if pile is None:
            break
        app.click(*driver.centre(pile))
        # A draw (or the waste turned back) changes the top row.
        y0, y1 = top_row(table)
        app.wait_change("drawing-%d" % draw, table, (0, y0, table.width, y1), pixels=100)
        table = app.wait_still("drawn-%d" % draw)
    return None


def landings(before, after, source):
    """Where the tapped card may have landed, the likeliest first: the changed
    areas of the card area, those of the top row first (a card sent home; the
    table may then have sent more cards after it, from other piles), each group
    farthest from the spot the card left first."""
    x0, y0, x1, y1 = card_area(before)
    areas = [a for a in after.changed_areas(before, least=6) if a[3] > y0 and a[1] < y1]
    row_bottom = top_row(before)[1]

    def order(a):
        cx, cy = driver.centre(a)
        return (cy > row_bottom, -((cx - source[0]) ** 2 + (cy - source[1]) ** 2))

    # The spot was tapped a little over the card's lower edge: the same point of the landed card.
    return [(driver.centre(a)[0], max(a[3] - 8, a[1])) for a in sorted(areas, key=order)]


def hint_and_undo_buttons(shot, language):
    """The bar's Hint and Undo buttons: Hint at the reading start of the bar,
    Undo next to it."""
    bar = bar_buttons(shot)
    if mirrored(language):
        bar = bar[::-1]
    return bar[0], bar[1]


def wait_for_cards(app, name, reference, timeout=driver.DEFAULT_TIMEOUT):
    """Waits until the cards lie as in `reference` (and the table is still)."""
    return app.wait_for(name, lambda s: same_cards(s, reference), timeout)


# The floating score points' gold (a moved card's points, and a turned-up card's bonus over its pile).
SCORE_GOLD = (255, 204, 51)


def toward_score_gold(base, other):
    """`other` is `base` with the score points' gold drawn over it, at some opacity."""
    w = [g - c for g, c in zip(SCORE_GOLD, base)]
    v = [o - c for o, c in zip(other, base)]
    ww = sum(x * x for x in w)
    if ww < 900:
        return False
    a = sum(x * y for x, y in zip(v, w)) / ww
    return 0.04 < a <= 1.1 and sum((x - a * y) ** 2 for x, y in zip(v, w)) < 400


def pile_change(before, after, pile, tolerance=24):
    """How many pixels of a pile differ between two shots, leaving out the score points floating
    over it: they rise and fade for a second after a move (longer on a stalled game) and a still
    screen may be grabbed with them in either shot. Left out are the pixels that differ by the
    gold drawn over what lay there, widened by a few pixels for the labels' soft edges and their
    dark copy; a card's shadow darkens what it covers and still counts."""
    x0, y0 = max(int(pile[0]), 0), max(int(pile[1]), 0)
    x1, y1 = min(int(pile[2]), before.width, after.width), min(int(pile[3]), before.height, after.height)
    changed, gold = [], set()
    for y in range(y0, y1):
        for x in range(x0, x1):
            a, b = before.pixel(x, y), after.pixel(x, y)
            if max(abs(a[0] - b[0]), abs(a[1] - b[1]), abs(a[2] - b[2])) <= tolerance:
                continue
            changed.append((x, y))
            if toward_score_gold(a, b) or toward_score_gold(b, a):
                gold.add((x, y))
    labels = [(bx0 - 4, by0 - 4, bx1 + 4, by1 + 4) for bx0, by0, bx1, by1 in driver.areas_of(gold, 1, 4)]
    return sum(1 for x, y in changed if not any(lx0 <= x < lx1 and ly0 <= y < ly1 for lx0, ly0, lx1, ly1 in labels))


# What a refused tap may leave changed in its column: it measures 0; a shadow left on the card
# would show as a band along its edges, far more than this margin.
REFUSED_TAP_PIXELS = 20


# -- the whole road ----------------------------------------------------------------


class Road:
    """The road on one device and language, for a RealWindowTest: each step
    asserts what it proves."""

    def __init__(self, test, device, language):
        self.test, self.device, self.language = test, device, language
        self.app = None

    def start(self, skip_by_key):
        self.app = self.test.launch(device=self.device, language=self.language)
        menu = past_the_tutorial_by_back_key(self.app) if skip_by_key else screens.past_the_tutorial(self.app)
        return menu_settled(self.app)

    def new_game(self, menu):
        _, new = menu_buttons(menu)
        self.test.assertIsNotNone(new, "no New Game button on the menu")
        self.app.click(*driver.centre(new))
        return settled_table(self.app, "table")

    def continue_game(self, menu):
        resume, _ = menu_buttons(menu)
        self.test.assertIsNotNone(resume, "no Continue button on the menu while a game waits")
        self.app.click(*driver.centre(resume))
        return settled_table(self.app, "table-continued")

    def tap_drag_and_undo(self, table):
        """A card moved by a tap, undone, moved again by a drag, undone, and by
        a tap once more: the moves land alike and undo brings the cards back."""
        app, t = self.app, self.test
        refused = []
        found = find_tap_move(app, table, refused)
        t.assertIsNotNone(found, "no card moved on a tap")
        # A tapped card with nowhere to go shakes and settles as it lay, without a shadow.
        for pixels, name in refused:
            t.assertLessEqual(pixels, REFUSED_TAP_PIXELS, "a refused card left %d pixels changed (%s)" % (pixels, name))
        spot, before, after = found
        targets = landings(before, after, spot)
        t.assertTrue(targets, "no place where the tapped card landed")
        _, undo = hint_and_undo_buttons(after, self.language)
        self.undo_back_to(undo, before, after, "undone")
        # Dragged to where the tap sent it; a place that refuses it (where a card that followed it
        # home went) sends it back, and the next place is tried.
        for i, target in enumerate(targets[:6]):
            app.drag(spot, target)
            dragged = app.wait_still("after-drag-%d" % i)
            if cards_moved(before, dragged):
                break
        # The drag took the card off its pile as the tap did and it arrived where the tap sent it:
        # that place changed as much as the tap changed it. (A tap may then send a card it turned
        # up home by itself, a drag does not, so the piles themselves may differ.)
        t.assertTrue(cards_moved(before, dragged), "the dragged card did not move")
        half = card_width(before) // 2
        place = (target[0] - half, target[1] - 12, target[0] + half, target[1] + 8)
        tap_came, drag_came = after.difference(before, *place), dragged.difference(before, *place)
        t.assertGreaterEqual(drag_came, tap_came // 2, "the dragged card did not arrive where the tap sent it "
                             "(%d of %d pixels changed)" % (drag_came, tap_came))
        self.undo_back_to(undo, before, dragged, "drag-undone")
        # A tap after undo reaches the card (no tip of the undo button stands in its way). A loaded
        # machine may stall the game for longer than a still span before the card starts: its
        # landing is waited for, not a still screen.
        app.click(*spot)
        try:
            wait_for_cards(app, "tap-after-undo", after)
        except TimeoutError:
            t.fail("a tap after undo did not move the card as before")
        return app.wait_still("tap-after-undo-settled")

    def undo_back_to(self, undo, before, now, name):
        """One undo takes the move back, with every card the table then sent home by itself:
        the cards lie as before."""
        self.app.click(*driver.centre(undo))
        self.app.wait_for(name, lambda s: not same_cards(s, now))
        try:
            wait_for_cards(self.app, name + "-as-before", before)
        except TimeoutError:
            self.test.fail("one undo did not bring the cards back (%s)" % name)
        return self.app.wait_still(name + "-settled")

    def hint(self, table):
        hint, _ = hint_and_undo_buttons(table, self.language)
        self.app.click(*driver.centre(hint))
        # The hint shows on the table (a card flies to its target, the stock glows) or in its caption
        # over the bar; its counter goes down with it.
        x0, y0, _, _ = card_area(table)
        self.app.wait_for("hint-shown", lambda s: s.difference(table, x0, y0, s.width, s.height) > 100)
        return self.app.wait_still("hint-done", timeout=driver.DEFAULT_TIMEOUT)

    def draw_three_from_the_gear(self, table, leave_by_key):
        """The gear's settings page, its draw-mode row, Draw 3 there (its tooltip comes up), the
        page left by the back key or its Done; back at the table by the back key."""
        app = self.app
        _, _, gear = header_controls(table, self.language)
        app.click(*driver.centre(gear))
        page = app.wait_for("settings-from-the-gear", settings_page)
        page = app.wait_still("settings-settled")
        # The rows stand in white groups: the switches, then statistics, then the draw mode.
        groups = white_groups(page)
        singles = [g for g in groups if not any(_overlap(g, b) for b in switches(page))]
        self.test.assertGreaterEqual(len(singles), 2, "the settings page's rows after its switches")
        app.click(page.width // 2, driver.centre(singles[1])[1])
        draw = app.wait_for("draw-mode-page", lambda s: not switches(s))
        draw = app.wait_still("draw-mode-page-settled")
        # Draw 1 and Draw 3: the first group's two rows (or the first two groups).
        groups = white_groups(draw)
        self.test.assertTrue(groups, "the draw-mode page shows its choices")
        first = groups[0]
        one_group = len(groups) < 2 or first[3] - first[1] > draw.height // 12
        row = (first[1] + first[3] * 3) // 4 if one_group else driver.centre(groups[1])[1]
        # Draw 3's caption (two lines on a phone) lies inside its row: the page under the choices shows no text.
        x0, _, x1, bottom = first if one_group else groups[1]
        self.test.assertEqual(draw.count(lambda p: max(p) < 200, x0, bottom + 2, x1, bottom + 24), 0,
                              "the Draw 3 caption runs out under its row")
        app.click(draw.width // 2, row)
        app.wait_change("draw-three-chosen", draw, pixels=30)
        chosen = app.wait_still("draw-three-chosen-settled")
        if leave_by_key:
            screens.leave_draw_mode_by_key(app, chosen, lambda s: settings_page(s) or screens.at_table(s))
        else:
            done = header_link(chosen, self.language, closing=True)
            self.test.assertIsNotNone(done, "no Done on the draw-mode page's header")
            app.click(*driver.centre(done))
        # The settings again (left by the back key), or the table.
        shot = app.wait_for("settings-or-table", lambda s: settings_page(s) or screens.at_table(s))
        if settings_page(shot):
            app.wait_still("settings-again-settled")
            app.key("Escape")
        return settled_table(app, "table-after-settings")

    def back_arrow_to_menu(self, table):
        back, _, _ = header_controls(table, self.language)
        self.app.click(*driver.centre(back))
        return menu_settled(self.app, "menu-from-the-back-arrow")

    def back_key_to_menu(self):
        self.app.key("Escape")
        return menu_settled(self.app, "menu-from-the-back-key")

    def waste_fan_width(self, table):
        """Draws once from the stock; the width of the face-up cards the
        draw put in the top row."""
        app = self.app
        pile = stock(table)
        self.test.assertIsNotNone(pile, "no stock seen on the table")
        app.click(*driver.centre(pile))
        app.wait_for("drawn", lambda s: cards_moved(table, s, pixels=100))
        drawn = app.wait_still("drawn-settled")
        y0, y1 = top_row(table)
        areas = [a for a in drawn.changed_areas(table, least=6) if a[1] < y1 and a[3] > y0]
        self.test.assertTrue(areas, "nothing changed in the top row on a draw")
        # The cards drawn show side by side (a fan of three overlaps, its faces part covered).
        return max(a[2] for a in areas) - min(a[0] for a in areas), drawn

    def close_and_continue(self, table):
        """The window closed mid-game; the next start shows the same cards."""
        app = self.app
        reference = app.wait_still("table-before-closing")
        self.test.assertEqual(app.stop(), 0, "exit status on a close (log: %s)" % app.log_path)
        again = self.test.launch(device=self.device, language=self.language, data_dir=app.data_dir, tag="second-start")
        self.app = again
        shot = again.wait_for("second-start", lambda s: screens.main_menu_new_game(s) is not None or
                              screens.at_table(s))
        if screens.at_table(shot):
            continued = settled_table(again, "table-continued")
        else:
            continued = self.continue_game(menu_settled(again, "second-start-menu"))
        # From the top row down (the header's clock ticks on).
        pile = stock(reference)
        x0, y0, x1, y1 = card_area(reference)
        y0 = max(y0, pile[1] - 4) if pile else y0
        differ = continued.difference(reference, x0, y0, x1, y1) if continued.width == reference.width else None
        self.test.assertTrue(differ is not None and differ <= max(int(0.6 * card_width(reference) ** 2), 150),
                             "the next start did not continue the game the window was closed on")
        # The header's gold (the stage, and the score multipliers' badges once there is a record to
        # beat) comes back as it was.
        header = (0, 0, reference.width, y0)
        gold = [s.count(driver.near(HEADER_GOLD, 12), *header) for s in (reference, continued)]
        self.test.assertGreaterEqual(gold[1], gold[0] * 4 // 5, "the header's gold before the close and after the "
                                     "next start: %d and %d pixels (the multipliers' badges?)" % tuple(gold))
        return continued


def _overlap(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def white_groups(shot):
    """The white groups of rows of a settings page, under its header, top to bottom."""
    groups = [b for b in shot.blobs(driver.near((255, 255, 255), 3), 0, shot.height // 8, shot.width, shot.height,
                                    step=4, least=30) if b[2] - b[0] > shot.width // 2]
    return sorted(groups, key=lambda b: b[1])


def drive(r, skip_by_key):
    """The whole road, in the order a player takes it."""
    t = r.test
    menu = r.start(skip_by_key)
    table = r.new_game(menu)
    one_card, table = r.waste_fan_width(table)
    table = r.tap_drag_and_undo(table)
    table = r.hint(table)
    # The draw-mode page left by the back key, on a mirrored screen by its Done.
    table = r.draw_three_from_the_gear(table, leave_by_key=not mirrored(r.language))
    menu = r.back_arrow_to_menu(table)
    table = r.new_game(menu)
    fan, table = r.waste_fan_width(table)
    t.assertGreater(fan, one_card * 1.3, "the waste does not fan the three cards drawn")
    before = table
    table = r.continue_game(r.back_key_to_menu())
    t.assertTrue(same_cards(table, before), "Continue did not bring back the game left by the back key")
    r.close_and_continue(table)
