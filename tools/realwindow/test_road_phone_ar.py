"""The main road on a phone held upright, in Arabic (a mirrored screen): the
tutorial skipped by the back key, moves, undo, hint, draw three, the ways back
to the menu and the game continued after the window was closed."""

import harness
import road


class PhoneArabicRoadTest(harness.RealWindowTest):
    def test_the_main_road(self):
        r = road.Road(self, "phone-portrait", "ar")
        road.drive(r, skip_by_key=True)
