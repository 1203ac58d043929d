"""The daily challenge in a real window: the Daily tab opens the calendar at
the month's first day with nothing played (no day marked done), and its Play
starts the day's deal at the table, with the back-end stand-in serving the
month and offline, where the deal that ships with the game serves. At that
table the bottom bar's row, its corner badges too, stands inside the window."""

import driver
import harness
import screens


def bar_row_inside(shot):
    """The window's two sides match across the bottom bar's band (from over its
    badges down to its lower edge, over the banner): the bar's colour on both,
    so no button or badge reaches either side."""
    same_side = [driver.near(shot.pixel(1, y), 16)(shot.pixel(shot.width - 2, y))
                 for y in range(shot.height * 7 // 10, shot.height * 85 // 100)]
    return all(same_side)


class DailyTest(harness.RealWindowTest):
    def test_play_starts_the_days_deal_online_and_offline(self):
        for online in (True, False):
            with self.subTest(online=online):
                services = harness.stand_in(self) if online else harness.OFFLINE
                app = self.launch(services=services, tag="online" if online else "offline")
                screens.past_the_tutorial(app)
                if online:
                    screens.past_the_welcome(app)
                calendar = screens.daily_calendar(app)
                play = screens.daily_play(calendar)
                self.assertIsNotNone(play, "the calendar shows no Play button")
                app.click(*driver.centre(play))
                table = app.wait_for("days-deal", screens.at_table)
                self.assertGreaterEqual(len(screens.card_columns(table)), 4)
                settled = app.wait_still("days-deal-settled")
                self.assertTrue(bar_row_inside(settled), "the bar's row reaches the window's side")
                app.cleanup()
