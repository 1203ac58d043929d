"""The tournament in a real window against the back-end stand-in: the main
menu's banner opens the tournament's rules (every page with its text) over
the first-games screen, which shows in place of any loading screen, and its
"<" goes back to the main menu, with nothing refused in the game's log."""

import driver
import harness
import screens


class TournamentsTest(harness.RealWindowTest):
    def test_banner_opens_the_rules_and_first_games_and_back_returns_to_the_menu(self):
        app = self.launch(services=harness.stand_in(self))
        screens.past_the_tutorial(app)
        screens.past_the_welcome(app)
        menu = screens.menu_with_tournament_banner(app)
        app.click(*driver.centre(screens.tournament_banner(menu)))
        # The rules' pages: a text between the title and the dots on each, stepped through by its button.
        for page in range(3):
            shot = app.wait_for("rules-page-%d" % page, lambda s: screens.under_shade(s) and screens.screen_buttons(s))
            shot = app.wait_still("rules-page-%d-settled" % page)
            step = screens.screen_buttons(shot)[0]
            body = (step[0], step[1] - shot.height // 4, step[2], step[1] - 10)
            self.assertGreater(screens.dark_text(shot, body), 150, "rules page %d shows no text" % (page + 1))
            app.click(*driver.centre(step))
            app.wait_change("rules-page-%d-left" % page, shot, body)
        first = app.wait_for("first-games", lambda s: not screens.under_shade(s) and screens.screen_buttons(s) and
                             screens.header_back(s) is not None)
        first = app.wait_still("first-games-settled")
        self.assertFalse(screens.loading_screen(first), "the loading screen shows over the tournament")
        app.click(*driver.centre(screens.header_back(first)))
        back = app.wait_for("back-at-the-menu", lambda s: screens.main_menu_new_game(s) is not None)
        self.assertIsNotNone(screens.tournament_banner(back), "the main menu came back without its banner")
        # The rules popup's layout ran on a live popup all the way (no refused routine in the log).
        with open(app.log_path, errors="replace") as log:
            self.assertNotIn("routine not started", log.read())


class TournamentsSecondStartTest(harness.RealWindowTest):
    def test_the_banner_comes_back_on_the_next_start(self):
        data = harness.kept_data_dir(self)
        services = harness.stand_in(self)
        app = self.launch(services=services, data_dir=data, tag="first-start")
        screens.past_the_tutorial(app)
        screens.past_the_welcome(app)
        screens.menu_with_tournament_banner(app)
        self.assertEqual(app.stop(), 0, "exit status on a close (log: %s)" % app.log_path)

        again = self.launch(services=services, data_dir=data, tag="second-start")
        again.wait_for("main-menu", lambda s: screens.main_menu_new_game(s) is not None)
        menu = screens.menu_with_tournament_banner(again)
        again.click(*driver.centre(screens.tournament_banner(menu)))
        # The banner leads on as on the first start (the rules were read then: a tournament screen).
        again.wait_change("banner-opened", menu)
