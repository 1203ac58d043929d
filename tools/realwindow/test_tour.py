"""The high-score panel's tour in a real window. A player with a record (a
high-score stage won: a dealt game laid out two moves from won by the build's
`stuck_game_save`, as the statistics test prepares it; the run goes on to its
next stage, which is left for the menu) starts a new run by the menu's New
Game: its table comes up dimmed under the tour's first bubble. The tour lets
taps through to the table: each tap on the stock draws a card as on a lit
table and moves the tour on, and after four taps the tour is over with the
drawn cards face up beside the stock."""

import driver
import harness
import road
import screens
import test_statistics as won


class TourTest(harness.RealWindowTest):
    def test_taps_on_the_stock_during_the_tour_draw_cards_and_move_the_tour_on(self):
        app, table = won.StatisticsTest.continue_two_moves_from_won(self, harness.NO_INTERSTITIALS)
        queen, king = won.tableau_cards(table)
        # The stock's place: over the last tableau (where the king lies), level with the cards home.
        homes = road.top_row_faces(table)
        self.assertTrue(homes, "no cards home on the table two moves from won")
        pile = (driver.centre(king)[0], driver.centre(homes[0])[1])
        # The queen goes home; the king after it, on a tap unless the table's auto-solve sends it.
        app.click(driver.centre(queen)[0], queen[3] - 8)
        shot = app.wait_for("queen-home", lambda s: len(won.tableau_cards(s)) <= 1 or won.win_score(s) is not None)
        if won.win_score(shot) is None and won.tableau_cards(app.wait_still("queen-home-settled")):
            app.click(driver.centre(king)[0], king[3] - 8)
        # The run goes on to its second stage (no tour there); it is left for the menu.
        self.assertIsNone(won.win_score(won.next_stage(app, table)), "a win screen came after the won stage")
        stage = app.wait_still("next-stage-settled")
        menu = won.StatisticsTest.menu_from_the_table(self, app, stage)
        # The won stage set the player's record: the new run's first deal comes up under the tour.
        _, new = road.menu_buttons(menu)
        self.assertIsNotNone(new, "no New Game on the menu")
        app.click(*driver.centre(new))
        app.wait_for("tour", road.dimmed)
        shot = app.wait_still("tour-settled")
        self.assertTrue(road.dimmed(shot), "the tour went away by itself")
        for tap in range(4):
            app.click(*pile)
            shot = app.wait_still("stock-tapped-%d" % tap)
        self.assertFalse(road.dimmed(shot), "the tour is still on after four taps")
        # A new deal has no card face up in its top row until the stock is drawn from.
        self.assertTrue(road.top_row_faces(shot), "the taps during the tour drew no card")
