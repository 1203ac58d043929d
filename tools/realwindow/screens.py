"""What the real-window tests know of the game's screens: the colours of its
buttons and switches and how to find them in a screenshot. Positions are found
by colour, never computed from layout code, so a layout change that keeps the
screens usable keeps the tests green."""

import driver

# The game screen's popup buttons (the tutorial's start popup, the game's popups).
GREEN_BUTTON = (46, 143, 77)
GREY_BUTTON = (133, 133, 128)
# The settings windows: page, rows, the switches' on colour and their off cover.
SETTINGS_PAGE = (240, 242, 247)
SWITCH_ON = (41, 115, 77)
SWITCH_OFF = (199, 201, 209)


def buttons(shot, colour, tolerance=14, least=40, region=None):
    """Boxes of areas of `colour` (largest first)."""
    x0, y0, x1, y1 = region or (0, 0, shot.width, shot.height)
    return shot.blobs(driver.near(colour, tolerance), x0, y0, x1, y1, step=3, least=least)


def switch_boxes(shot):
    """The settings switches on screen, top to bottom: boxes about twice as
    wide as high in the switches' on or off colour."""
    boxes = buttons(shot, SWITCH_ON, 12, 12) + buttons(shot, SWITCH_OFF, 8, 12)
    found = []
    for b in boxes:
        w, h = b[2] - b[0], b[3] - b[1]
        if h > 6 and 1.4 <= w / h <= 2.6 and b[0] > shot.width // 2:
            found.append(b)
    return sorted(found, key=lambda b: b[1])


def switch_on(shot, box):
    """True when the switch in `box` shows its on colour more than its off cover."""
    on = shot.count(driver.near(SWITCH_ON, 12), *box)
    off = shot.count(driver.near(SWITCH_OFF, 8), *box)
    return on > off

# The table: the header's glyphs, the cards' faces, the bottom bar's buttons.
LABEL = (242, 237, 219)
CARD_FACE = (255, 255, 255)
BAR_BUTTON = (33, 92, 61)
BAR_BUTTON_INACTIVE = (33, 66, 48)
# The main menu: its new-game button (gold).
NEW_GAME = (245, 194, 66)


def popup_buttons(shot):
    """The tutorial start popup's Play (green) and Skip (grey, under it), or None."""
    greens = [b for b in buttons(shot, GREEN_BUTTON) if b[2] - b[0] > shot.width // 8]
    greys = [b for b in buttons(shot, GREY_BUTTON, 10) if b[2] - b[0] > shot.width // 8]
    for g in greens:
        for s in greys:
            if s[1] > g[3] - 2 and abs(driver.centre(s)[0] - driver.centre(g)[0]) < 12:
                return g, s
    return None


def header_glyphs(shot, share=0.12):
    """The header's light glyphs (back arrow at one end, gear and card suit at
    the other, the statistics between), left to right, in the top `share` of
    the window (a short window's header takes more of it)."""
    band = (0, 0, shot.width, int(shot.height * share))
    merged = []
    # A glyph may come in pieces (a gear's teeth): pieces a few pixels apart are one glyph.
    for b in sorted(shot.blobs(driver.near(LABEL, 45), *band, step=1, least=6), key=lambda b: b[0]):
        if merged and b[0] <= merged[-1][2] + 8:
            m = merged[-1]
            merged[-1] = (m[0], min(m[1], b[1]), max(m[2], b[2]), max(m[3], b[3]))
        else:
            merged.append(b)
    return merged


def header_buttons(shot):
    """The header's back arrow, card-suit and gear glyphs: the leftmost glyph
    and the two rightmost ones, told apart from the statistics between by
    their gaps."""
    glyphs = header_glyphs(shot)
    return glyphs[0], glyphs[-2], glyphs[-1]


def card_columns(shot):
    """The face-up parts of the table's columns (white areas under the top
    row), left to right."""
    top = int(shot.height * 0.25)
    boxes = shot.blobs(driver.near(CARD_FACE, 6), 0, top, shot.width, int(shot.height * 0.85), step=3, least=20)
    return sorted(boxes, key=lambda b: b[0])


def bar_buttons(shot):
    """The bottom bar's buttons (Hint, Undo, Joker in the default bar; Undo is
    dimmed while there is nothing to undo), left to right."""
    band = (0, int(shot.height * 0.7), shot.width, shot.height)
    found = []
    for colour in (BAR_BUTTON, BAR_BUTTON_INACTIVE, GREEN_BUTTON):
        found += [b for b in buttons(shot, colour, 6, 20, band) if b[2] - b[0] > shot.width // 6]
    return sorted(found, key=lambda b: b[0])


def at_table(shot):
    return len(header_glyphs(shot)) >= 3 and len(card_columns(shot)) >= 4


def main_menu_new_game(shot):
    """The main menu's New Game button, or None."""
    found = [b for b in buttons(shot, NEW_GAME, 8) if b[2] - b[0] > shot.width // 6]
    return found[0] if found else None


def settings_page(shot):
    """True when the settings page is up: its colour behind the rows, and its switches."""
    page = shot.count(driver.near(SETTINGS_PAGE, 6), 0, 0, shot.width, shot.height) > shot.width * shot.height // 10
    return page and len(switch_boxes(shot)) >= 3


def past_the_tutorial(app):
    """First start: the tutorial's start popup; Skip, then the main menu."""
    shot = app.wait_for("tutorial-start-popup", lambda s: popup_buttons(s) is not None)
    _, skip = popup_buttons(shot)
    app.click(*driver.centre(skip))
    return app.wait_for("main-menu", lambda s: main_menu_new_game(s) is not None)


def new_game(app, menu):
    """New Game from the main menu (`menu`: a shot of it as it came up). The button is clicked
    once the menu stands still: the fade over it done, no popup or late window over it."""
    button = main_menu_new_game(app.wait_still("main-menu-settled"))
    if button is None:
        raise AssertionError("the main menu stood still without its New Game button (a popup over it?)")
    app.click(*driver.centre(button))
    app.wait_for("table-dealt", at_table)
    return app.wait_still("table")


def card_back(felt):
    """A test for the pixels of a card back on a felt whose brightness (r + g + b) is `felt`:
    the back's ground is darker than the felt, its pattern gold; the foundations' outlines
    and the faces are lighter, and no face's mark is gold."""
    return lambda p: sum(p) < felt - 60 or (p[0] > 150 and p[1] > 120 and p[2] < 100)


def stock_side(shot):
    """Which half ("left" or "right") of the top row holds the stock (the
    largest dark area there), or None."""
    columns = card_columns(shot)
    header = header_glyphs(shot)
    if not columns or not header:
        return None
    y0 = max(b[3] for b in header) + 4
    y1 = min(b[1] for b in columns) - 4
    felt = sum(shot.pixel(shot.width // 2, (y0 + y1) // 2))
    areas = [a for a in shot.blobs(card_back(felt), 0, y0, shot.width, y1, step=3, least=20)
             if a[2] - a[0] < shot.width // 3]  # not the header panel's edge
    if not areas:
        return None
    return "left" if driver.centre(areas[0])[0] < shot.width // 2 else "right"

# The Me hub: its entries' icons and its page's back button (the "<" over a green square).
HUB_ICON = (41, 115, 77)
PAGE_BACK = (46, 125, 51)


def tab(app, index):
    """The point of tab `index` (0 Home, 1 Daily, 2 Me) of the bottom tab bar,
    whose buttons share its width on a phone."""
    width, height = app.size()
    return width * (2 * index + 1) // 6, height - 40


def hub_entries(shot):
    """The Me hub's entry rows (by their icons), top to bottom."""
    return sorted(buttons(shot, HUB_ICON, 14, 10), key=lambda b: b[1])


def page_back_pixels(shot):
    """How much of the hub page's back button shows in the top-left corner."""
    return shot.count(driver.near(PAGE_BACK, 20), 0, 0, shot.width // 5, shot.height // 10)


def me_settings_page(app):
    """From the main menu: the Me tab, then the hub's settings entry (the
    second, after How to play); returns the settled settings page."""
    app.click(*tab(app, 2))
    app.wait_for("me-hub", lambda s: len(hub_entries(s)) >= 3)
    hub = app.wait_still("me-hub-settled")
    app.click(*driver.centre(hub_entries(hub)[1]))
    app.wait_for("settings-page", lambda s: len(switch_boxes(s)) >= 3)
    return app.wait_still("settings-page-settled")


def draw_mode_row(page):
    """A point on the settings page's draw-mode row: the row under the last switch, in its group."""
    last = driver.centre(switch_boxes(page)[-1])[1]
    group = [g for g in page_groups(page) if g[1] < last < g[3]][0]
    return page.width // 3, group[3] - (last - group[1])


def row_value_box(page, point):
    """The right half of a settings row around `point` (its value text and arrow)."""
    return page.width // 2, point[1] - 14, page.width, point[1] + 14


def choice_rows(page):
    """The draw-mode page's white panel of choices (Draw 1 over Draw 3): its box."""
    # Inset from the page's sides, under the white header.
    found = [b for b in buttons(page, CARD_FACE, 2, 40) if b[2] - b[0] > page.width // 2 and b[0] > 0 and b[1] > 0]
    return sorted(found, key=lambda b: b[1])[0]


def draw_three_row(page):
    """A point on the draw-mode page's Draw 3 row: the lower half of its panel."""
    x0, y0, x1, y1 = choice_rows(page)
    return (x0 + x1) // 3, y0 + (y1 - y0) * 3 // 4


def choice_marks_box(page):
    """The right end of the draw-mode page's panel, where the chosen row's check mark shows."""
    x0, y0, x1, y1 = choice_rows(page)
    return x1 - (x1 - x0) // 5, y0, x1, y1

# The main menu's tournament banner (blue), the event welcome popup's Continue button (beige),
# the green buttons of the tournament and daily screens.
TOURNAMENT_BANNER = (43, 77, 158)
WELCOME_CONTINUE = (230, 218, 196)
SCREEN_BUTTON = (46, 125, 51)


def welcome_continue(shot):
    """The live event's welcome popup's Continue button (under its green one), or None. On a sideways
    tablet the button is narrower than a third of the window: a quarter of its shorter side counts."""
    wide = min(shot.width // 3, shot.height // 4)
    found = [b for b in buttons(shot, WELCOME_CONTINUE, 8, 40) if b[2] - b[0] > wide]
    return found[0] if found else None


def past_the_welcome(app):
    """Online, the live event's welcome popup comes over the main menu once: Continue."""
    app.wait_for("event-welcome", lambda s: welcome_continue(s) is not None)
    shot = app.wait_still("event-welcome-settled")  # its buttons take touches once it has come in
    app.click(*driver.centre(welcome_continue(shot)))
    return app.wait_for("main-menu-again", lambda s: welcome_continue(s) is None and main_menu_new_game(s))


def tournament_banner(shot):
    found = [b for b in buttons(shot, TOURNAMENT_BANNER, 10, 40) if b[2] - b[0] > shot.width // 5]
    return found[0] if found else None


def screen_buttons(shot, region=None, wide=None):
    """The green buttons (Next, OK, Play) at least a third of the window wide (or `wide` pixels), top
    to bottom."""
    wide = shot.width // 3 if wide is None else wide
    found = [b for b in buttons(shot, SCREEN_BUTTON, 14, 40, region) if b[2] - b[0] > wide]
    return sorted(found, key=lambda b: b[1])


def dark_text(shot, box):
    """How many dark (text) pixels a box holds."""
    return shot.count(lambda p: max(p) < 90, *box)


def header_back(shot):
    """The "<" of a tournament or daily screen's header (a green glyph in the top-left corner), or None."""
    return shot.find(lambda p: p[1] > p[0] + 40 and p[1] > p[2] + 40, 0, 0, shot.width // 4, shot.height // 8)


def loading_screen(shot):
    """True when the start-up loading screen shows (its dark green page behind a centred bar)."""
    w, h = shot.width, shot.height
    return shot.count(driver.near(BAR_BUTTON, 14), w // 4, h // 3, 3 * w // 4, 2 * h // 3) > w * h // 8


def under_shade(shot):
    """True when a popup's grey shade covers most of the window."""
    return shot.count(driver.near((110, 110, 111), 12), 0, 0, shot.width, shot.height) > shot.width * shot.height // 4


def daily_calendar(app):
    """From the main menu: the Daily tab, past the calendar's first-visit rules (their green
    button on each page); returns the settled calendar with its Play button at the bottom. The
    rules' button is narrower than a third of a sideways tablet's window: a quarter of the window's
    shorter side counts."""
    app.click(*tab(app, 1))

    def found_buttons(s):
        return screen_buttons(s, wide=min(s.width // 3, s.height // 4))

    for page in range(4):
        shot = None
        # The white fade between the tabs can be what stands still first: wait on past it.
        for _ in range(4):
            app.wait_for("daily-%d" % page, found_buttons)
            shot = app.wait_still("daily-%d-settled" % page)
            if found_buttons(shot):
                break
        found = found_buttons(shot)
        if not found:
            raise AssertionError("no button settled on the daily screen (see the daily-%d shots)" % page)
        # While the rules are up their button is the lit one, over the calendar's dimmed Play.
        step = found[-1]
        if step[1] > shot.height * 4 // 5:
            return shot
        app.click(*driver.centre(step))
        app.wait_change("daily-%d-stepped" % page, shot)
    return app.wait_still("daily-calendar")


def daily_play(shot):
    """The calendar's Play button: the lowest wide green button."""
    found = screen_buttons(shot)
    return found[-1] if found else None


def page_groups(page):
    """The white row groups of a settings or hub page under its header, top to bottom."""
    found = [b for b in buttons(page, CARD_FACE, 2, 40) if b[2] - b[0] > page.width // 2 and b[0] > 0 and b[1] > 0]
    return sorted(found, key=lambda b: b[1])


def cups_shown(shot):
    """How much of the awards page below its tabs shows the cups' metal colours (not the
    page's greys, nor the green of its tab, bars and buttons)."""
    def metal(p):
        return max(p) - min(p) > 40 and not (p[1] > p[0] and p[1] > p[2])
    return shot.count(metal, 0, shot.height // 5, shot.width, shot.height * 9 // 10)


def menu_with_tournament_banner(app):
    """The main menu with the tournament's banner in view: the carousel (across the middle of
    the menu) is swiped on until the banner shows."""
    for swipe in range(4):
        shot = app.wait_still("menu-carousel-%d" % swipe)
        if tournament_banner(shot) is not None:
            return shot
        app.drag((0.8, 0.55), (0.25, 0.55))
    return app.wait_for("menu-with-tournament", lambda s: tournament_banner(s) is not None)


def leave_draw_mode_by_key(app, chosen, left):
    """The back key on the draw-mode page after a choice (`chosen`, the page
    then): the first press puts away the tooltip that the first change of an
    opening shows, the next one leaves; `left` tells the screen that follows."""
    app.key("Escape")
    shot = app.wait_for("draw-mode-first-back-key", lambda s: left(s) or s.difference(chosen) >= 30)
    if left(shot):
        return
    if not left(app.wait_still("draw-mode-tooltip-away")):
        app.key("Escape")
