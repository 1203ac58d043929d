"""The Me hub in a real window against the back-end stand-in: its awards show
the months' cups (the catalogue and the daily challenge's months served, no
retry row about the connection), and the settings' statistics row opens the
statistics."""

import driver
import harness
import screens


class AwardsTest(harness.RealWindowTest):
    def test_awards_show_the_cups_and_the_statistics_open_from_the_settings(self):
        app = self.launch(services=harness.stand_in(self))
        screens.past_the_tutorial(app)
        screens.past_the_welcome(app)
        app.click(*screens.tab(app, 2))
        app.wait_for("me-hub", lambda s: len(screens.hub_entries(s)) >= 4)
        hub = app.wait_still("me-hub-settled")
        awards_entry = screens.hub_entries(hub)[3]  # How to play, Settings, About, Awards
        app.click(*driver.centre(awards_entry))
        awards = app.wait_for("awards-cups", lambda s: screens.cups_shown(s) > 3000)
        app.wait_still("awards-settled")
        app.key("Escape")
        hub = app.wait_for("me-hub-again", lambda s: len(screens.hub_entries(s)) >= 4)
        hub = app.wait_still("me-hub-again-settled")
        app.click(*driver.centre(screens.hub_entries(hub)[1]))
        app.wait_for("settings-page", lambda s: len(screens.switch_boxes(s)) >= 3)
        page = app.wait_still("settings-page-settled")
        statistics = screens.page_groups(page)[-1]  # the last group: the statistics row
        app.click(*driver.centre(statistics))
        shown = app.wait_for("statistics", lambda s: not screens.switch_boxes(s) and s.difference(page) > 5000)
        app.wait_still("statistics-settled")
        self.assertGreater(screens.cups_shown(awards), 3000)
        self.assertFalse(screens.switch_boxes(shown))
