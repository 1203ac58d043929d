"""The game starts in a real window, draws its first screen, follows a window
resize, and quits cleanly when the desktop asks it to."""

import harness


def lit(p):
    return max(p) > 40


class StartTest(harness.RealWindowTest):
    def test_first_screen_follows_a_resize_and_quit_is_clean(self):
        app = self.launch()
        first = app.wait_for("first-screen", lambda s: s.count(lit) > s.width * s.height // 2)
        width, height = first.width, first.height
        app.resize(width - 60, height - 80)
        app.wait_for("resized", lambda s: (s.width, s.height) == (width - 60, height - 80) and
                     s.count(lit) > s.width * s.height // 2)
        self.assertEqual(app.stop(), 0, "exit status (log: %s)" % app.log_path)
