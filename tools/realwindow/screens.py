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


def header_glyphs(shot):
    """The header's light glyphs (back arrow at one end, gear and card suit at
    the other, the statistics between), left to right."""
    band = (0, 0, shot.width, int(shot.height * 0.12))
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
    app.click(*driver.centre(main_menu_new_game(menu)))
    app.wait_for("table-dealt", at_table)
    return app.wait_still("table")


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
    # The stock's card back is far darker than the felt; the foundations' outlines are lighter.
    areas = [a for a in shot.blobs(lambda p: sum(p) < felt - 90, 0, y0, shot.width, y1, step=3, least=20)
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
