"""Playing in a real window: a card moves by a tap on it, hint shows a move on
the table, and a card pressed and pulled in one go lifts at once and follows
the pointer."""

import driver
import harness
import road
import screens


class MovesTest(harness.RealWindowTest):
    def test_a_tap_moves_a_card_and_hint_shows_a_move(self):
        app = self.launch()
        before = screens.new_game(app, screens.past_the_tutorial(app))
        # A tap on a top card sends it where the rules allow, if anywhere; a deal whose top
        # cards all stay is drawn from until one moves.
        found = road.find_tap_move(app, before)
        self.assertIsNotNone(found, "no top card moved on a tap")
        after = found[2]
        app.click(*driver.centre(screens.bar_buttons(after)[0]))
        app.wait_change("hint-shown", after, pixels=100)

    def test_a_quick_press_and_drag_lifts_the_card_at_once_and_it_follows(self):
        app = self.launch()
        table = screens.new_game(app, screens.past_the_tutorial(app))
        columns = screens.card_columns(table)
        self.assertTrue(columns, "no face-up columns on the dealt table")
        # The middle column's top card, pressed a little over its lower edge, and pulled down over the bare
        # felt under the columns: the press and the first move go out at once, so the game sees both in
        # one frame.
        column = columns[len(columns) // 2]
        width = column[2] - column[0]
        press = (driver.centre(column)[0], column[3] - 8)
        pulled = (press[0], press[1] + width * 2)
        held_down(app, press, pulled)
        try:
            # The card hangs from the pointer by the point it was pressed at: its lower part lies round
            # the pointer, over what was bare felt.
            under = (pulled[0] - width // 2, pulled[1] - width, pulled[0] + width // 2, pulled[1] + 4)
            app.wait_change("lifted", table, under, pixels=width * width // 2, timeout=10)
            further = (pulled[0] + width, pulled[1] + width // 2)
            app.move(*further)
            moved_on = (further[0] - width // 2, further[1] - width, further[0] + width // 2, further[1] + 4)
            app.wait_change("followed", table, moved_on, pixels=width * width // 2, timeout=10)
        finally:
            release(app)
        # Let go over the bare felt: the card goes back to its column.
        self.assertTrue(road.same_cards(app.wait_still("let-go"), table), "the card did not go back to its column")


def held_down(app, press, to):
    """The pointer to `press`, the left button down there and the pointer on to `to` at once (one call
    of xdotool, no pause between); the button stays down."""
    (x0, y0), (x1, y1) = app.point(*press), app.point(*to)
    app._xdotool("mousemove", "--window", app.window, str(x0), str(y0), "mousedown", "1", "mousemove", "--window",
                 app.window, str(x1), str(y1))


def release(app):
    app._xdotool("mouseup", "1")
