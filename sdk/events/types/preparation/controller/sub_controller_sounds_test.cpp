/*
 * Checks marking, lookup, playing and removal of package sounds from two sides: HasSound reads the
 * subject's own map, while FindSound and the playing counts come from the playback controller.
 * Marked ids are mostly written out as literals, so a change in the marker's form fails here
 * instead of being followed silently.
 */
#include "sdk/events/types/preparation/controller/sub_controller_sounds.h"

#include <gtest/gtest.h>

#include "engine/core/frame_pump.h"
#include "sdk/services/sound/playback_controller.h"

namespace Quillfern::Event::Preparation {
namespace {

using SoundEngine::PlaybackController;

// Builds a new object on each call, because AddSettings edits the ids in place; a test that needs
// the same asset twice has to keep the pointer. The set holds click and animation but no box
// opening, which the "not in the package" check relies on.
std::shared_ptr<SoundEngine::SoundEngineSettingsDynamic> PackageSounds() {
    auto clip = std::make_shared<SoundEngine::AudioClip>(SoundEngine::AudioClip{"clip", 1.0, ""});
    return std::make_shared<SoundEngine::SoundEngineSettingsDynamic>(
        std::vector<SoundEngine::SoundModel>{{Sounds::Click, 0, {{clip}}}, {Sounds::Animation, 0, {{clip}}}},
        std::vector<SoundEngine::MusicPlaylist>{}, 10);
}

int Playing(const std::string& id) {
    return PlaybackController::GetPlayingSounds(id);
}

class SubControllerSoundsTest : public ::testing::Test {
protected:
    // The subject is new for each test, but the playback controller is reached through static
    // calls. Without the shutdown, registered sounds and playing counts would carry over and upset
    // checks for exactly one playing sound.
    void TearDown() override { PlaybackController::Shutdown(); }
    Engine::FramePump Pump;
    SubControllerSounds Subject;
};

TEST_F(SubControllerSoundsTest, MarkersCarryEventAndPartInDecimal) {
    EXPECT_EQ(SubControllerSounds::GetMarker(7, SoundsPart::Banner), "_7_1");
    // 4000000000 is above 2147483647, the largest signed 32-bit number, so an id that passed
    // through an int would come out wrong.
    EXPECT_EQ(SubControllerSounds::GetMarker(4000000000U, SoundsPart::Resources), "_4000000000_2");
}

TEST_F(SubControllerSoundsTest, PackageSoundsAreKnownUnderTheMarkedIdOnly) {
    Subject.AddSettings(7, SoundsPart::Banner, PackageSounds());
    EXPECT_TRUE(Subject.HasSound(7, SoundsPart::Banner, Sounds::Click));
    EXPECT_NE(PlaybackController::FindSound("um_ev_preparation_click_7_1"), nullptr);
    EXPECT_EQ(PlaybackController::FindSound(Sounds::Click), nullptr);
    EXPECT_FALSE(Subject.HasSound(7, SoundsPart::Resources, Sounds::Click)) << "other part";
    EXPECT_FALSE(Subject.HasSound(8, SoundsPart::Banner, Sounds::Click)) << "other event";
    EXPECT_FALSE(Subject.HasSound(7, SoundsPart::Banner, Sounds::BoxOpening)) << "not in the package";

    SubControllerSounds::PlaySound(7, SoundsPart::Banner, Sounds::Animation);
    EXPECT_EQ(Playing("um_ev_preparation_animation_7_1"), 1);
    SubControllerSounds::StopAllSounds();
    EXPECT_EQ(Playing("um_ev_preparation_animation_7_1"), 0);
}

TEST_F(SubControllerSoundsTest, ReplacedAndRemovedSettingsLeaveTheSoundEngine) {
    auto first = PackageSounds();
    Subject.AddSettings(7, SoundsPart::Banner, first);
    auto second = std::make_shared<SoundEngine::SoundEngineSettingsDynamic>(
        std::vector<SoundEngine::SoundModel>{}, std::vector<SoundEngine::MusicPlaylist>{}, 10);
    // The second set is empty, so a click still found after this could only be left over from the
    // first.
    Subject.AddSettings(7, SoundsPart::Banner, second);
    EXPECT_EQ(PlaybackController::FindSound("um_ev_preparation_click_7_1"), nullptr);
    EXPECT_FALSE(Subject.HasSound(7, SoundsPart::Banner, Sounds::Click));

    Subject.AddSettings(7, SoundsPart::Resources, PackageSounds());
    Subject.RemoveSettings(7, SoundsPart::Resources);
    EXPECT_FALSE(Subject.HasSound(7, SoundsPart::Resources, Sounds::Click));
    EXPECT_EQ(PlaybackController::FindSound("um_ev_preparation_click_7_2"), nullptr);
    Subject.RemoveSettings(9, SoundsPart::Banner);  // never stored: nothing happens
}

TEST_F(SubControllerSoundsTest, TheSameAssetRegisteredAgainKeepsASingleMarker) {
    auto asset = PackageSounds();
    Subject.AddSettings(7, SoundsPart::Banner, asset);
    Subject.RemoveSettings(7, SoundsPart::Banner);
    Subject.AddSettings(7, SoundsPart::Banner, asset);
    // The asset is the very object that AddSettings edits, so its id can be read directly; a
    // double marking would end in "_7_1_7_1".
    EXPECT_EQ(asset->SoundsModels().front().Id, "um_ev_preparation_click_7_1");
    EXPECT_TRUE(Subject.HasSound(7, SoundsPart::Banner, Sounds::Click));
    Subject.AddSettings(7, SoundsPart::Banner, asset);  // added twice without removal
    EXPECT_EQ(asset->SoundsModels().front().Id, "um_ev_preparation_click_7_1");
    EXPECT_NE(PlaybackController::FindSound("um_ev_preparation_click_7_1"), nullptr);
}

TEST_F(SubControllerSoundsTest, ClickPlaysTheOverrideOrTheBannerPackagesClick) {
    Subject.AddSettings(7, SoundsPart::Banner, PackageSounds());
    // Initialize has not been called yet, so the default settings apply and the banner click is
    // chosen.
    Subject.PlayClickSound(7);
    EXPECT_EQ(Playing("um_ev_preparation_click_7_1"), 1);

    auto game = PackageSounds();
    // The override is looked up unmarked, and event 7's set is known under marked ids only, so the
    // plain animation id needs this second set.
    PlaybackController::AddSettings(game);  // the game's own unmarked sounds
    EventPreparationSettings settings;
    settings.IsOverrideClickSoundId = true;
    settings.OverrideClickSoundId = Sounds::Animation;
    Subject.Initialize(settings);
    Subject.PlayClickSound(7);
    EXPECT_EQ(Playing(Sounds::Animation), 1);
    // The 1 is the click from the first call, still playing; a 2 would mean that the event's click
    // sounded along with the override.
    EXPECT_EQ(Playing("um_ev_preparation_click_7_1"), 1) << "the event's click is not played with an override";
}

}  // namespace
}  // namespace Quillfern::Event::Preparation
