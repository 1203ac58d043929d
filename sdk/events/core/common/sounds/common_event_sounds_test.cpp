/*
 * Checks event sound ids against the sound engine, and onboarding steps and banner shows against
 * the analytics events that the SDK fixture collects. The sound tests look both at the ids
 * rewritten in the settings object and at whether the engine starts a source for an id. The
 * analytics tests drive a controller through a sequence of calls and then read what was sent since
 * the previous read. Such a read consumes the events, so the order of reads matters; a direct call
 * to Events() returns the full list and leaves the read position alone.
 */
#include <gtest/gtest.h>

#include "engine/core/frame_pump.h"
#include "sdk/events/core/common/sounds/common_event_banner_analytics.h"
#include "sdk/events/core/common/sounds/common_event_onboarding_controller.h"
#include "sdk/events/core/common/sounds/common_event_sounds_controller.h"
#include "sdk/native/testing/native_sdk_fixture.h"

namespace Quillfern::Events::Core {
namespace {

using SoundEngine::PlaybackController;
using SoundEngine::SoundEngineSettingsDynamic;
using SoundEngine::SoundModel;

// Makes a new object at each call, because registering settings rewrites the ids inside them.
std::shared_ptr<SoundEngineSettingsDynamic> EventSounds() {
    auto clip = std::make_shared<SoundEngine::AudioClip>(SoundEngine::AudioClip{"clip", 1.0, ""});
    return std::make_shared<SoundEngineSettingsDynamic>(
        std::vector<SoundModel>{{"win", 0, {{clip}}}, {"click", 0, {{clip}}}},
        std::vector<SoundEngine::MusicPlaylist>{}, 10);
}

std::vector<std::string> Ids(const SoundEngine::ISoundEngineSettings& settings) {
    std::vector<std::string> ids;
    for (const auto& model : settings.SoundsModels()) ids.push_back(model.Id);
    return ids;
}

// Whether the sound engine plays `id` (a fresh play starts a source).
bool Plays(const std::string& id) {
    // Compares with the count before, since sources from an earlier play of the same id may still
    // be running.
    const int before = PlaybackController::GetPlayingSounds(id);
    PlaybackController::PlaySound(id);
    return PlaybackController::GetPlayingSounds(id) > before;
}

class EventSoundsTest : public ::testing::Test {
protected:
    // The engine is reached through static calls, so settings and playing sounds would otherwise
    // carry over into the next test.
    void TearDown() override { PlaybackController::Shutdown(); }
    // As a member it is destroyed after TearDown, so the engine shuts down while the pump still
    // exists.
    Engine::FramePump Pump;
};

TEST_F(EventSoundsTest, EventSoundsPlayUnderIdsMarkedWithTheEvent) {
    CommonEventSoundsControllerSimple sounds;
    // The click id is used as given; no marker is added to it. It therefore has to name the marked
    // id that AddSettings produces below.
    sounds.Initialize("click_12");
    auto settings = EventSounds();
    sounds.AddSettings(12, settings);
    EXPECT_EQ(Ids(*settings), (std::vector<std::string>{"win_12", "click_12"}));
    EXPECT_TRUE(Plays("win_12"));
    EXPECT_FALSE(Plays("win"));
    sounds.SoundClick();
    // Exactly 1, because nothing before SoundClick has played this id.
    EXPECT_EQ(PlaybackController::GetPlayingSounds(std::string("click_12")), 1);

    // The same object under the same key: the engine drops it first, then the marker is appended
    // to ids that already have one, so "win_12" becomes "win_12_12".
    sounds.AddSettings(12, settings);
    EXPECT_EQ(Ids(*settings), (std::vector<std::string>{"win_12_12", "click_12_12"})) << "marked once more";
    EXPECT_TRUE(Plays("win_12_12")) << "the engine sees the ids as they now are";

    auto replacement = EventSounds();
    // A different object under key 12 pushes out the earlier one, and its own ids get the marker
    // once.
    sounds.AddSettings(12, replacement);
    EXPECT_FALSE(Plays("win_12_12")) << "replaced settings leave the engine";
    EXPECT_TRUE(Plays("win_12"));

    sounds.RemoveSettings(12);
    EXPECT_FALSE(Plays("win_12"));
    sounds.RemoveSettings(12);  // nothing registered: nothing happens
    sounds.RemoveSettings(99);
    EXPECT_EQ(CommonEventSoundsControllerSimple::GetMarker(12), "_12");
}

TEST_F(EventSoundsTest, PartedSoundsCarryEventAndPart) {
    CommonEventSoundsControllerParted sounds;
    // Two objects are needed: one shared by both parts would collect both markers, as in
    // "win_12_0_12_1".
    auto banner = EventSounds();
    auto screen = EventSounds();
    sounds.AddSettings(12, 0, banner);
    sounds.AddSettings(12, 1, screen);
    EXPECT_EQ(Ids(*banner), (std::vector<std::string>{"win_12_0", "click_12_0"}));
    EXPECT_TRUE(Plays("win_12_1"));
    // The key is the pair of event and part, so removing part 0 must leave part 1 of the same
    // event playing.
    sounds.RemoveSettings(12, 0);
    EXPECT_FALSE(Plays("win_12_0"));
    EXPECT_TRUE(Plays("win_12_1"));
    EXPECT_EQ(CommonEventSoundsControllerParted::GetMarker(12, 3), "_12_3");
}

class EventAnalyticsTest : public Native::Testing::NativeSdkFixture {
protected:
    void SetUp() override {
        NativeSdkFixture::SetUp();
        Install();
    }
    // The analytics events sent since the last call, as (name, JSON).
    std::vector<std::pair<std::string, std::string>> Take() {
        auto all = Events();
        std::vector<std::pair<std::string, std::string>> fresh(all.begin() + static_cast<std::ptrdiff_t>(_seen),
                                                               all.end());
        // Moves the read position to the end, so the next call returns later events only.
        _seen = all.size();
        return fresh;
    }
    // The "step" of each "lo_onboarding" sent since the last call.
    std::vector<std::string> Steps() {
        std::vector<std::string> steps;
        for (const auto& [name, json] : Take()) {
            if (name != "lo_onboarding") continue;
            // 8 is the length of the searched text "step":" with its quotes, so `at` is the first
            // character of the value. The value runs to the next quote: "step":"3.1" gives 3.1.
            const auto at = json.find("\"step\":\"") + 8;
            steps.push_back(json.substr(at, json.find('"', at) - at));
        }
        return steps;
    }
    const AnalyticsEventMeta Meta{"quest_5", 5, "quest", "2.0.0"};

private:
    std::size_t _seen = 0;
};

// Walks the whole path from 0 to 6 with repeated and untimely calls mixed in; each of the 8
// accepted calls must give one report and one stored value.
TEST_F(EventAnalyticsTest, GeneralStepsOnlyMoveForwardAndEachIsReportedOnce) {
    std::vector<std::uint32_t> stored;
    CommonEventOnboardingController onboarding(Meta, 0, [&](std::uint32_t value) { stored.push_back(value); });
    onboarding.OpenEventScreen();  // from 0: nothing
    onboarding.BannerClick();
    onboarding.BannerClick();
    onboarding.OpenEventScreen();
    onboarding.OpenTutorial();
    onboarding.ChangeTutorialSlide(0);
    onboarding.ChangeTutorialSlide(1);
    onboarding.ChangeTutorialSlide(0);  // lower: nothing
    onboarding.LevelStarted();
    onboarding.ChangeTutorialSlide(5);  // no longer in the tutorial
    onboarding.LevelStarted();
    onboarding.LevelFinished();
    onboarding.LevelFinished();
    onboarding.OpenEventScreen();
    onboarding.LevelFinished();  // at 6: nothing
    EXPECT_EQ(Steps(), (std::vector<std::string>{"1", "2", "3", "3.1", "3.2", "4", "5", "6"}));
    EXPECT_EQ(stored.size(), 8u);
    // Slide index 1 was the highest seen, so the high half holds 2 and the low half 6: 131072 + 6
    // = 131078.
    EXPECT_EQ(stored.back(), (2u << 16) | 6u) << "the tutorial step stays in the high bits";
    const auto json = EventAnalyticsTest::Events();
    EXPECT_NE(json.back().second.find(R"("id":"quest_5","uid":5,"lo_type":"quest","step":"6","total_steps":6)"),
              std::string::npos)
        << json.back().second;
}

TEST_F(EventAnalyticsTest, AStoredValueResumesGeneralAndTutorialSteps) {
    // Packs general step 3 with tutorial step 2. The null callback also shows that progress works
    // without anyone storing it.
    CommonEventOnboardingController onboarding(Meta, (2u << 16) | 3u, nullptr);
    EXPECT_EQ(onboarding.Progress().GeneralStep(), 3);
    EXPECT_EQ(onboarding.Progress().TutorialStep(), 2);
    // Index 1 is slide 2, which the stored value already counts as seen; index 2 below is slide 3
    // and advances.
    onboarding.ChangeTutorialSlide(1);
    EXPECT_EQ(Steps(), std::vector<std::string>{});
    onboarding.ChangeTutorialSlide(2);
    EXPECT_EQ(Steps(), (std::vector<std::string>{"3.3"}));
    EXPECT_EQ(onboarding.Progress().TutorialStep(), 3);

    // Starts a second controller at 0. The reads above have consumed the first one's events, so
    // the next read holds this one's alone.
    CommonEventOnboardingController levelFirst(Meta, 0, nullptr);
    levelFirst.LevelFinished();
    levelFirst.OpenEventScreen();
    EXPECT_EQ(Steps(), (std::vector<std::string>{"5", "6"})) << "a level can come before any screen";
}

TEST_F(EventAnalyticsTest, TheBannerShowIsSentOncePerSessionInView) {
    std::uint32_t segment = 2;
    CommonEventBannerAnalytics banner(
        Meta, [&] { return segment; },
        [] {
            return AnalyticsAdditions{{"page", std::int64_t{1}}};
        });
    banner.SetBannerState("ready");
    banner.SetBannerType("compact");
    const auto shows = [&] {
        int count = 0;
        // The comparison adds 1 for each match. Take() moves the read position, so each call
        // counts the shows since the call before.
        for (const auto& [name, json] : Take()) count += name == "lo_show_banner";
        return count;
    };

    banner.OnFocusChanged(true);
    // Read through Events(), which leaves the position alone; the count that follows still
    // includes this show.
    const auto sent = EventAnalyticsTest::Events().back();
    EXPECT_EQ(sent.first, "lo_show_banner");
    EXPECT_NE(
        sent.second.find(
            R"({"id":"quest_5","uid":5,"lo_type":"quest","segment_id":2,"state":"ready","type":"compact","module_ver":"2.0.0","page":1})"),
        std::string::npos)
        << sent.second;
    EXPECT_EQ(shows(), 1);
    banner.OnFocusChanged(true);  // unchanged
    banner.OnFocusChanged(false);
    banner.OnFocusChanged(true);
    EXPECT_EQ(shows(), 0) << "in view twice in one session sends once";

    banner.ResetSessionFlag();
    EXPECT_EQ(shows(), 1) << "a reset in view sends at once";
    // The mark stays set after the send, so leaving and entering view again in this session would
    // send nothing.
    EXPECT_TRUE(banner.IsSendBannerFocusOnCurrentSession());

    banner.OnFocusChanged(false);
    // Out of view there is nothing to show, so the reset sends nothing and clears the mark for the
    // next entry.
    banner.ResetSessionFlag();
    EXPECT_EQ(shows(), 0);
    EXPECT_FALSE(banner.IsSendBannerFocusOnCurrentSession());
    banner.OnFocusChanged(true);
    EXPECT_EQ(shows(), 1) << "after a reset out of view the next entry sends";
}

}  // namespace
}  // namespace Quillfern::Events::Core
