"""The main road on a tablet held sideways, in English (a phone turns its
window upright, so the sideways road is the tablet's): the tutorial skipped by
the back key, then the same steps as on the upright phone, on the wide layout."""

import harness
import road


class TabletRoadTest(harness.RealWindowTest):
    def test_the_main_road(self):
        road.drive(road.Road(self, "tablet-landscape", "en"), skip_by_key=True)
