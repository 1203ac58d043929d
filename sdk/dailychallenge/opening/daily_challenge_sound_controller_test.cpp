/*
 * Checks through the playback controller's count of playing sounds that the module's ids start
 * playing once their table is registered, and that nothing plays without a table. The playback
 * controller is static, so each test ends by shutting it down.
 */
#include "sdk/dailychallenge/opening/daily_challenge_sound_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/frame_pump.h"
#include "sdk/services/sound/playback_controller.h"

namespace Quillfern::DailyChallenge {
namespace {

using SoundEngine::PlaybackController;

class DailyChallengeSoundControllerTest : public ::testing::Test {
protected:
    // Without this, a table registered in one test could still be there in the next, where a sound
    // is expected not to play.
    void TearDown() override { PlaybackController::Shutdown(); }
    // Gives each id a model of its own with a single clip; all of them share the same clip object.
    static std::shared_ptr<SoundEngine::SoundEngineSettingsDynamic> Table(const std::vector<std::string>& ids) {
        auto clip = std::make_shared<SoundEngine::AudioClip>(SoundEngine::AudioClip{"clip", 1.0, ""});
        std::vector<SoundEngine::SoundModel> models;
        for (const auto& id : ids) models.push_back({id, 0, {{clip}}});
        return std::make_shared<SoundEngine::SoundEngineSettingsDynamic>(std::move(models),
                                                                         std::vector<SoundEngine::MusicPlaylist>{}, 10);
    }
    Engine::FramePump Pump;
};

TEST_F(DailyChallengeSoundControllerTest, TheModulesSoundsPlayOnceTheirTableIsRegistered) {
    // Three of the ids are spelled exactly like the enum names, because PlaySound looks a type up
    // by that text.
    DailyChallengeSoundController sounds(
        Table({"dc_click", "StarFlyAnimation", "CalendarMonthAnimation", "CupScreenAnimation"}), "dc_click");
    sounds.PlayClick();
    EXPECT_EQ(PlaybackController::GetPlayingSounds(std::string("dc_click")), 0) << "not registered yet";

    sounds.Initialize();
    sounds.PlayClick();
    // One and not two: the click requested before Initialize was dropped, not held back until the
    // table arrived.
    EXPECT_EQ(PlaybackController::GetPlayingSounds(std::string("dc_click")), 1);
    for (const auto type : {DailyChallengeSoundType::StarFlyAnimation, DailyChallengeSoundType::CalendarMonthAnimation,
                            DailyChallengeSoundType::CupScreenAnimation}) {
        const std::string id(EnumName(type));
        SCOPED_TRACE(id);
        sounds.PlaySound(type);
        EXPECT_EQ(PlaybackController::GetPlayingSounds(id), 1);
    }
}

TEST_F(DailyChallengeSoundControllerTest, WithoutASoundTableNothingIsRegisteredOrPlayed) {
    // A null table makes Initialize skip the registration, and both play calls must still return
    // normally.
    DailyChallengeSoundController sounds(nullptr, "dc_click");
    sounds.Initialize();
    sounds.PlayClick();
    sounds.PlaySound(DailyChallengeSoundType::CupScreenAnimation);
    EXPECT_EQ(PlaybackController::GetPlayingSounds(std::string("dc_click")), 0);
}

}  // namespace
}  // namespace Quillfern::DailyChallenge
