"""The first start's tutorial played to its end in a real window, as a new player plays it: Play on
its start popup, then every scripted move by a tap (a card home, a draw from the stock) or a drag
(a card or a run onto a tableau), the deal finished by the tutorial's auto-solve button, the
completion popup's New Game tapped as soon as it shows, the main menu, and a new game there whose
first taps play cards.

The script's moves are the tutorial deal's (seven tableaux, the first empty, and a stock of five):
what the step's hint points at. Everything on the screen is found by colour: the tableaux by their
face-up cards, the stock by its back, the buttons by their colours."""

import driver
import harness
import road
import screens

# The tutorial's moves, in its order: ("home", tableau) taps a tableau's top card, which goes to a
# foundation; ("drag", tableau, onto) drags a tableau's top card onto another tableau, ("run",
# tableau, onto) its whole face-up run; ("stock",) taps the stock; ("waste", onto) drags the card
# the stock turned up onto a tableau. Tableaux are counted from the left, from 0.
SCRIPT = (
    ("home", 1), ("home", 3), ("home", 5), ("home", 6), ("home", 4), ("home", 2),
    ("drag", 3, 2), ("drag", 4, 2), ("drag", 5, 2), ("drag", 6, 2),
    ("drag", 6, 0), ("drag", 5, 0), ("drag", 4, 0), ("drag", 3, 0),
    ("run", 2, 0),
    ("stock",), ("waste", 1), ("drag", 6, 1),
    ("stock",), ("waste", 1), ("drag", 5, 1), ("drag", 6, 1),
)

TABLEAUX = 7
# The auto-solve button's orange; the paper of the tutorial's popups and bubble.
AUTO_SOLVE = (230, 158, 31)
PAPER = (247, 240, 222)


def white_boxes(shot, y0, y1):
    """The white areas at least half a card wide between y0 and y1 (cards' faces; a face-down
    card shows only a thin white edge under the next)."""
    return [b for b in shot.blobs(driver.near(screens.CARD_FACE, 6), 0, y0, shot.width, y1, step=2, least=12)
            if b[2] - b[0] >= 24]


class Table:
    """The tutorial's table as its first still screen shows it: the top row (foundations, stock)
    and under it the seven tableaux, the first one empty, its place one step left of the second.
    The top row's cards give the size of a card; the tableaux' top is where their first cards lie."""

    def __init__(self, shot):
        boxes = white_boxes(shot, 0, int(shot.height * 0.75))
        if not boxes:
            raise AssertionError("no card on the tutorial's table")
        first = min(b[1] for b in boxes)
        row = [b for b in boxes if b[1] <= first + 4 and b[3] - b[1] > 20]
        if not row:
            raise AssertionError("no card in the tutorial's top row")
        self.card_w = max(b[2] - b[0] for b in row)
        self.card_h = max(b[3] - b[1] for b in row)
        self.row = (first, max(b[3] for b in row))
        below = [b for b in boxes if b[1] > self.row[1]]
        self.top = min(b[1] for b in below)
        # The top cards: whole faces under the top row, one a tableau.
        tops = sorted((b for b in below if b[3] - b[1] >= self.card_h * 0.8), key=lambda b: b[0])
        if len(tops) != TABLEAUX - 1:
            raise AssertionError("the tutorial deal shows %d face-up tableaux, not six" % len(tops))
        middles = [driver.centre(b)[0] for b in tops]
        pitch = (middles[-1] - middles[0]) / (len(middles) - 1)
        self.middles = [round(middles[0] - pitch)] + middles
        self.bottom = int(shot.height * 0.75)

    def pile(self, shot, index):
        """The lower edge of tableau `index`'s top card in `shot`, or None when the tableau is empty."""
        x, half = self.middles[index], self.card_w // 2
        faces = [b for b in white_boxes(shot, self.row[1] + 2, self.bottom)
                 if b[0] < x < b[2] and b[3] - b[1] >= self.card_h * 0.8 and b[2] - b[0] <= self.card_w + 4]
        return max(b[3] for b in faces) if faces else None

    def landing(self, shot, index):
        """The top edge of a card put on tableau `index`: on its top card, or in its empty place."""
        bottom = self.pile(shot, index)
        return self.top if bottom is None else bottom - self.card_h

    def stock(self, shot):
        """The stock's back in the top row (its dark ground), or None."""
        found = [b for b in shot.blobs(lambda p: max(p) < 60, 0, self.row[0], shot.width, self.row[1], step=2,
                                       least=12) if b[2] - b[0] >= self.card_w // 3]
        return found[0] if found else None

    def waste(self, shot):
        """The face-up card the stock turned up: the top row's face nearest the stock."""
        stock = self.stock(shot)
        faces = [b for b in white_boxes(shot, self.row[0] - 2, self.row[1] + 2) if b[3] - b[1] > self.card_h // 2]
        if stock is None:
            return None
        # Not the stock's own white edge round its back.
        x = driver.centre(stock)[0]
        faces = [f for f in faces if not f[0] <= x < f[2]]
        return min(faces, key=lambda f: abs(driver.centre(f)[0] - x)) if faces else None


class TutorialTest(harness.RealWindowTest):
    def play(self, app, table, shot, step, move):
        """Makes one scripted move by real input and waits for the table to show it: the card
        gone from its tableau (or, for a draw, a card turned up beside the stock); returns the
        still table after it."""
        name = "step-%02d-%s" % (step, move[0])
        kind = move[0]
        if kind == "stock":
            stock = table.stock(shot)
            self.assertIsNotNone(stock, "%s: no stock on the table" % name)
            before = table.waste(shot)
            app.click(*driver.centre(stock))

            def done(s):
                return table.waste(s) is not None and table.waste(s) != before
        else:
            if kind == "waste":
                card = table.waste(shot)
                self.assertIsNotNone(card, "%s: no card beside the stock" % name)
                grip, held_top, onto = driver.centre(card), card[1], move[1]
            else:
                source = move[1]
                bottom = table.pile(shot, source)
                self.assertIsNotNone(bottom, "%s: tableau %d shows no card" % (name, source))
                # The top card by its lower part; a whole run by the strip of its first card, which
                # lies first on its tableau.
                if kind == "run":
                    grip, held_top = (table.middles[source], table.top + 6), table.top
                else:
                    grip, held_top = (table.middles[source], bottom - 8), bottom - table.card_h
            if kind == "home":
                app.click(*grip)
            else:
                onto = move[-1]
                app.drag(grip, (table.middles[onto], table.landing(shot, onto) + grip[1] - held_top))
            if kind == "waste":
                left = table.waste(shot)

                def done(s):
                    return table.waste(s) != left and table.pile(s, onto) != table.pile(shot, onto)
            else:
                was = table.pile(shot, source)

                def done(s):
                    return table.pile(s, source) != was

        try:
            app.wait_for(name, done, timeout=20)
        except TimeoutError:
            self.fail("%s: the table did not take the move %s" % (name, move))
        settled = app.wait_still(name + "-settled")
        self.assertTrue(done(settled), "%s: the move %s was undone on the table" % (name, move))
        return settled

    def test_the_whole_tutorial_plays_by_taps_and_drags_to_the_menu_and_the_next_game_takes_taps(self):
        app = self.launch()
        app.wait_for("tutorial-start-popup", lambda s: screens.popup_buttons(s) is not None)
        shot = app.wait_still("tutorial-start-popup-settled")
        play, _ = screens.popup_buttons(shot)
        app.click(*driver.centre(play))
        app.wait_for("tutorial-started", lambda s: screens.popup_buttons(s) is None)
        shot = app.wait_still("tutorial-table")
        table = Table(shot)
        for step, move in enumerate(SCRIPT):
            shot = self.play(app, table, shot, step, move)
        # The script is over: the tutorial's auto-solve button plays the deal out.
        shot = app.wait_for("auto-solve-offered", lambda s: self.auto_solve(s) is not None)
        app.click(*driver.centre(self.auto_solve(shot)))
        # The completion popup's New Game, tapped as soon as it shows (also while it scales in).
        shot = app.wait_for("completion-popup", lambda s: self.completion_button(s) is not None, timeout=120)
        app.click(*driver.centre(self.completion_button(shot)))
        menu = road.menu_settled(app, "menu-after-the-tutorial")
        # The next game's first taps play cards, whatever tour of the screen comes over it.
        _, new = road.menu_buttons(menu)
        self.assertIsNotNone(new, "no New Game on the menu after the tutorial")
        app.click(*driver.centre(new))
        app.wait_for("next-game", screens.at_table)
        table = app.wait_still("next-game-settled")
        found = road.find_tap_move(app, table)
        self.assertIsNotNone(found, "no top card of the next game moved on a tap")

    def auto_solve(self, shot):
        found = [b for b in screens.buttons(shot, AUTO_SOLVE, 14, 30) if b[2] - b[0] > shot.width // 6]
        return found[0] if found else None

    def completion_button(self, shot):
        """The completion popup's New Game: a green button on the popup's paper panel, or None."""
        for panel in screens.buttons(shot, PAPER, 4, 40):
            if panel[2] - panel[0] < shot.width // 2:
                continue
            found = [b for b in screens.buttons(shot, screens.GREEN_BUTTON, 6, 20, panel)
                     if b[2] - b[0] > (panel[2] - panel[0]) // 3]
            if found:
                return found[0]
        return None
