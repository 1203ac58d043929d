/*
 * Plays scripted sequences of the two events into a fresh gate per case and counts how often the
 * start callback runs.
 */
#include "game/app/root/ads_ready_gate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Harrowdeck::App {
namespace {

TEST(AdsReadyGateTest, TheSwitchStartsOnceWhenBothHaveHappenedInEitherOrder) {
    struct Case {
        const char* name;
        std::vector<std::string> events;  // "ads", "switch"
        int starts;
    };
    const Case cases[] = {
        {"ads ready first", {"ads", "switch"}, 1},
        {"switch first", {"switch", "ads"}, 1},
        {"ads only", {"ads"}, 0},
        {"switch only", {"switch"}, 0},
        {"ads reported twice", {"ads", "switch", "ads"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AdsReadyGate gate;
        int starts = 0;
        for (const auto& e : c.events) {
            if (e == "ads") gate.AdsReady();
            if (e == "switch") gate.SwitchMade([&] { ++starts; });
        }
        EXPECT_EQ(starts, c.starts);
        // Started() must agree with the counter: in the last case the third event finds the gate
        // already started, so the count stays at 1.
        EXPECT_EQ(gate.Started(), c.starts == 1);
    }
}

}  // namespace
}  // namespace Harrowdeck::App
