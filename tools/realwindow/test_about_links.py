"""The Me hub's About links in a real window. A link goes to the desktop's
link handler (a stand-in `xdg-open` on the game's PATH that notes each address
it is given); when the handler says no browser answered, a notice card comes
down under the hub's header, leaving its back button free, and goes by itself;
a link the handler opens shows no notice."""

import os
import shutil
import stat
import tempfile
import time

import driver
import harness
import screens

# The notice card's dark grey.
NOTICE = (51, 51, 56)

# Fails (as xdg-open does with no browser: status 3) while the flag file exists, once.
HANDLER = """#!/bin/sh
echo "$1" >> "$HD_LINKS_LOG"
if [ -e "$HD_LINKS_FAIL" ]; then rm -f "$HD_LINKS_FAIL"; exit 3; fi
exit 0
"""


def notice(shot):
    found = [b for b in screens.buttons(shot, NOTICE, 6, 200) if b[2] - b[0] > shot.width // 2]
    return found[0] if found else None


class AboutLinksTest(harness.RealWindowTest):
    def test_a_link_no_browser_answered_is_told_under_the_header_and_an_opened_one_is_not(self):
        folder = tempfile.mkdtemp(prefix="hd-links-")
        self.addCleanup(shutil.rmtree, folder, True)
        handler = os.path.join(folder, "xdg-open")
        with open(handler, "w") as out:
            out.write(HANDLER)
        os.chmod(handler, stat.S_IRWXU)
        log, flag = os.path.join(folder, "links.log"), os.path.join(folder, "fail")
        open(flag, "w").close()
        app = self.launch(env={"PATH": folder + os.pathsep + os.environ.get("PATH", ""), "HD_LINKS_LOG": log,
                               "HD_LINKS_FAIL": flag})
        screens.past_the_tutorial(app)
        app.click(*screens.tab(app, 2))
        app.wait_for("me-hub", lambda s: len(screens.hub_entries(s)) >= 3)
        hub = app.wait_still("me-hub-settled")
        app.click(*driver.centre(screens.hub_entries(hub)[2]))  # About
        app.wait_for("about", lambda s: len(screens.page_groups(s)) == 1)
        page = app.wait_still("about-settled")
        links = screens.page_groups(page)[0]
        row = (links[3] - links[1]) / 6  # the six links, top to bottom
        terms = (links[0] + links[2]) // 2, int(links[1] + row * 3.5)
        privacy = (links[0] + links[2]) // 2, int(links[1] + row * 4.5)

        app.click(*terms)
        shot = app.wait_for("not-opened-notice", lambda s: notice(s) is not None)
        shot = app.wait_still("not-opened-notice-settled")
        card = notice(shot)
        self.assertIsNotNone(card, "the notice did not stay")
        back = screens.header_back(page)
        if back is not None:
            self.assertGreater(card[1], back[3], "the notice covers the header's back button")
        with open(log) as lines:
            self.assertEqual(len(lines.read().split()), 1, "the handler was not asked once")
        app.wait_for("notice-gone", lambda s: notice(s) is None, timeout=20)

        app.click(*privacy)
        deadline = time.monotonic() + 20
        while time.monotonic() < deadline:
            with open(log) as lines:
                if len(lines.read().split()) == 2:
                    break
            time.sleep(0.2)
        with open(log) as lines:
            asked = lines.read().split()
        self.assertEqual(len(asked), 2, "the second link did not reach the handler")
        self.assertTrue(all(a.startswith("https://") for a in asked), asked)
        self.assertNotEqual(asked[0], asked[1])
        time.sleep(1.5)  # the handler ended well: no notice comes
        self.assertIsNone(notice(app.screenshot("opened-no-notice")))
        app.cleanup()
