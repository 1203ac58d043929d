"""The main road on a phone held upright, in English: the first start past
the tutorial by its Skip, a new game, a move by tap and by drag with undo
between, hint, draw three chosen in the settings and seen at the table, both
ways back to the menu, and the game continued after the window was closed."""

import harness
import road


class PhoneRoadTest(harness.RealWindowTest):
    def test_the_main_road(self):
        r = road.Road(self, "phone-portrait", "en")
        road.drive(r, skip_by_key=False)
