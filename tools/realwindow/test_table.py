"""The table in a real window: the header's buttons react to short clicks."""

import driver
import harness
import screens


class TableTest(harness.RealWindowTest):
    def reach_table(self, device):
        app = self.launch(device=device)
        menu = screens.past_the_tutorial(app)
        return app, screens.new_game(app, menu)

    def test_header_buttons_open_settings_and_the_card_look_and_lead_back_to_the_menu(self):
        for device in ("phone-portrait", "tablet-landscape"):
            with self.subTest(device=device):
                app, table = self.reach_table(device)
                back, suit, gear = screens.header_buttons(table)
                app.click(*driver.centre(gear))
                app.wait_for("settings-from-the-gear", screens.settings_page)
                # The back key once the page has come in (a key during its slide is not the page's).
                app.wait_still("settings-settled")
                app.key("Escape")
                app.wait_for("table-again", screens.at_table)
                table = app.wait_still("table-settled")
                app.click(*driver.centre(suit))
                app.wait_change("card-look-from-the-suit", table, pixels=table.width * table.height // 4)
                app.wait_still("card-look-settled")
                app.key("Escape")
                app.wait_for("table-after-card-look", screens.at_table)
                app.wait_still("table-settled-again")
                app.click(*driver.centre(back))
                app.wait_for("menu-from-the-back-arrow", lambda s: screens.main_menu_new_game(s) is not None)
                app.cleanup()
