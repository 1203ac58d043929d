"""Playing in a real window: a card moves by a tap on it, and hint shows a
move on the table."""

import driver
import harness
import screens


class MovesTest(harness.RealWindowTest):
    def test_a_tap_moves_a_card_and_hint_shows_a_move(self):
        app = self.launch()
        before = screens.new_game(app, screens.past_the_tutorial(app))
        # A tap on a column's top card sends it where the rules allow, if anywhere.
        after = None
        for column in screens.card_columns(before):
            app.click(driver.centre(column)[0], column[3] - 8)
            shot = app.wait_still("after-tap")
            if shot.difference(before) > 200:
                after = shot
                break
        self.assertIsNotNone(after, "no column's top card moved on a tap")
        app.click(*driver.centre(screens.bar_buttons(after)[0]))
        app.wait_change("hint-shown", after, pixels=100)
