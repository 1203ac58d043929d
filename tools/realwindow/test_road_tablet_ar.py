"""The main road on a tablet held sideways, in Arabic (a mirrored screen): the
tutorial skipped by its Skip button, then the same steps as in English."""

import harness
import road


class TabletArabicRoadTest(harness.RealWindowTest):
    def test_the_main_road(self):
        road.drive(road.Road(self, "tablet-landscape", "ar"), skip_by_key=False)
