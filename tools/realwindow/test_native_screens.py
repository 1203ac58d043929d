"""The Me hub's Help, Privacy preferences and Privacy rights rows in a real
window: each opens the screen the device's native SDK would show, here the
native stand-in's page that names it and says the desktop has none; its Close
brings the hub back."""

import driver
import harness
import screens

# The stand-in page's dark back and its light Close button.
PAGE_BACK = (26, 33, 46)
CLOSE = (217, 219, 230)


def native_page(shot):
    return shot.count(driver.near(PAGE_BACK, 10), 0, 0, shot.width, shot.height) > shot.width * shot.height // 2


def close_button(shot):
    found = [b for b in screens.buttons(shot, CLOSE, 8, 40) if b[2] - b[0] > shot.width // 3]
    return found[0] if found else None


class NativeScreensTest(harness.RealWindowTest):
    def test_help_and_privacy_rows_open_the_stand_in_page_and_its_close_returns(self):
        app = self.launch()
        screens.past_the_tutorial(app)
        app.click(*screens.tab(app, 2))
        app.wait_for("me-hub", lambda s: len(screens.hub_entries(s)) >= 3)
        hub = app.wait_still("me-hub-settled")
        rows = screens.hub_entries(hub)
        # How to play, Settings, About, Awards, then Help; the privacy rows last.
        self.assertGreaterEqual(len(rows), 7, "the hub shows fewer rows than Help and the two privacy rows need")
        for name, row in (("help", rows[4]), ("privacy-preferences", rows[-2]), ("privacy-rights", rows[-1])):
            with self.subTest(row=name):
                app.click(*driver.centre(row))
                page = app.wait_for(name + "-page", native_page)
                page = app.wait_still(name + "-page-settled")
                close = close_button(page)
                self.assertIsNotNone(close, "the stand-in page shows no Close button")
                app.click(*driver.centre(close))
                app.wait_for(name + "-closed", lambda s: not native_page(s) and len(screens.hub_entries(s)) >= 7)
                app.wait_still(name + "-hub-again")
        app.cleanup()
