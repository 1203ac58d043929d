/*
 * Pins the exact text of the save keys and checks, by switching the process time zone, that a
 * daily key moves with the device's zone unless the date is UTC.
 */
#include "game/session/core/game_save_key_provider.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace Harrowdeck::Session {
namespace {

// Sets the process time zone for one test and puts it back.
class ZoneGuard {
public:
    explicit ZoneGuard(const char* zone) {
        // Copied into a string, because the setenv below may invalidate what getenv returned.
        if (const char* old = std::getenv("TZ")) _old = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ZoneGuard() {
        if (_old.empty()) {
            unsetenv("TZ");
        } else {
            setenv("TZ", _old.c_str(), 1);
        }
        tzset();
    }

private:
    std::string _old;
};

TEST(GameSaveKeyProviderTest, KeysOfEachSlot) {
    GameSaveKeyProvider keys;
    EXPECT_EQ(keys.GetRandomSaveKey(), "Random");
    EXPECT_EQ(keys.GetHighScoreSaveKey(), "Random");
    EXPECT_EQ(keys.GetLiveOpsSaveKey(12, "305", 7), "Event_12_305_7");
    // This id is too large for a signed 32-bit integer, so narrowing it on the way would change
    // the key.
    EXPECT_EQ(keys.GetEventCoreSaveKey(4000000000u, "lvl_a", 3u), "Event_4000000000_lvl_a_3");
    EXPECT_EQ(keys.GetDailySaveKey({{2026, 12, 26}, true}), "Daily_1798243200");
}

TEST(GameSaveKeyProviderTest, DailyKeyFollowsTheDeviceZoneUnlessUtc) {
    GameSaveKeyProvider keys;
    const SaveDate local{{2026, 12, 26}, false};
    std::string berlin, tokyo;
    {
        ZoneGuard zone("Europe/Berlin");
        berlin = keys.GetDailySaveKey(local);
        EXPECT_EQ(keys.GetDailySaveKey({{2026, 12, 26}, true}), "Daily_1798243200");
    }
    {
        ZoneGuard zone("Asia/Tokyo");
        tokyo = keys.GetDailySaveKey(local);
    }
    // Midnight in Berlin comes one hour before UTC's in December, 1798243200 - 3600, and in Tokyo
    // nine hours before, 1798243200 - 32400.
    EXPECT_EQ(berlin, "Daily_1798239600");
    EXPECT_EQ(tokyo, "Daily_1798210800");
}

}  // namespace
}  // namespace Harrowdeck::Session
