"""Playing in a real window: a card moves by a tap on it, and hint shows a
move on the table."""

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
