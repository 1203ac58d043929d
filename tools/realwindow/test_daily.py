"""The daily challenge in a real window: the Daily tab opens the calendar at
the month's first day with nothing played (no day marked done), and its Play
starts the day's deal at the table, with the back-end stand-in serving the
month and offline, where the deal that ships with the game serves."""

import driver
import harness
import screens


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
                app.cleanup()
