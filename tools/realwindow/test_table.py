"""The table in a real window: the header's buttons react to short clicks, on the phone and
the tablet, and on the phone through SDL's GL renderer too (the path of a machine with a GPU;
without one the window takes SDL's software renderer)."""

import driver
import harness
import screens


class TableTest(harness.RealWindowTest):
    def reach_table(self, device, env=None):
        app = self.launch(device=device, env=env, tag=device + ("-gl" if env else ""))
        menu = screens.past_the_tutorial(app)
        return app, screens.new_game(app, menu)

    def test_header_buttons_open_settings_and_the_card_look_and_lead_back_to_the_menu(self):
        for device, env in (("phone-portrait", None), ("tablet-landscape", None),
                            ("phone-portrait", {"SDL_RENDER_DRIVER": "opengl"})):
            with self.subTest(device=device, env=env):
                app, table = self.reach_table(device, env)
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
