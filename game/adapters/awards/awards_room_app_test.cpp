// The trophy room in the running app on a phone and on a tablet (where it is a
// popup), by injected taps: the Me hub's awards entry opens the awards screen
// over the hub with the player's cup and medal, the Events segment switches
// the tab, and the back key closes the room back to the hub.

#include <gtest/gtest.h>

#include <string>

#include "engine/render/sorting_layers.h"
#include "game/adapters/awards/testing/awards_room_app.h"
#include "sdk/awards/ui/screen/awards_window_content.h"
#include "sdk/core/project_context.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/ui/me/me_window_controller.h"

namespace Harrowdeck::App {
namespace {

using Quillfern::Awards::AwardsScreenVc;
using Testing::AwardsRoomApp;
using Testing::HarrowdeckAwardsManager;
using Testing::Inside;

class AwardsRoomDeviceApp : public AwardsRoomApp, public ::testing::WithParamInterface<const char*> {};

TEST_P(AwardsRoomDeviceApp, TheMeHubOpensTheTrophyRoomAndTheBackKeyClosesIt) {
    const std::string device = GetParam();
    UseNewLoopScreen(device);
    ASSERT_NO_FATAL_FAILURE(StartWithTheCupAndTheMedal());
    const auto manager = Quillfern::Core::ProjectContext::GetInstance<HarrowdeckAwardsManager>();

    OpenMeTab();
    auto* hub = Shown<Quillfern::UI::MeWindowController>();
    ASSERT_NE(hub, nullptr) << "the Me tab opened no hub";
    Shoot("AwardsRoomMeHub-" + device + "-en");
    auto* entry = ShownText(*hub->GetView(), "Awards");
    ASSERT_NE(entry, nullptr) << "the hub has no awards entry";
    TapUi(*entry);
    pump.StepFor(1.0);

    auto* room = Shown<AwardsScreenVc>();
    ASSERT_NE(room, nullptr) << "the awards entry opened no trophy room";
    EXPECT_TRUE(manager->IsAwardsOpened());
    // A tablet's popup draws over the hub only when its layer is one the app draws in.
    if (device.starts_with("tablet")) {
        EXPECT_TRUE(Engine::SortingLayers::Exists(HarrowdeckAwardsManager::TabletSortingLayer));
    }
    auto& content = *room->Content();
    ASSERT_TRUE(content.WithSegmented());
    RunUntilAnswered([&] { return manager->Manager().QfcsContentProvider().RequestsInProcess() == 0; });
    pump.StepFor(0.5);
    Shoot("AwardsRoom-" + device + "-en");

    auto* events = ShownText(content.GetGameObject(), "Events");
    ASSERT_NE(events, nullptr);
    // As drawn: the room lies over the hub, its Events segment not yet selected.
    EXPECT_FALSE(Accent(PixelIn(*events, 0.1f, 0.5f)));
    TapUi(*events);
    pump.StepFor(0.8);
    EXPECT_EQ(content.CurrentIndex(), 1);
    EXPECT_TRUE(Accent(PixelIn(*events, 0.1f, 0.5f))) << "the Events segment is not drawn selected";
    Shoot("AwardsRoomEvents-" + device + "-en");

    PressBackKey();
    pump.StepFor(1.0);
    EXPECT_FALSE(room->IsShown()) << "the back key left the trophy room open";
    EXPECT_FALSE(manager->IsAwardsOpened());
    EXPECT_NE(Shown<Quillfern::UI::MeWindowController>(), nullptr) << "the hub did not come back";
}

INSTANTIATE_TEST_SUITE_P(Devices, AwardsRoomDeviceApp,
                         ::testing::Values("phone-portrait", "tablet-portrait", "tablet-landscape"),
                         Testing::DeviceTestName);

// The trophy room as drawn on phones and tablets, in English, German and Japanese: the room and its
// tabs lie inside the safe area with their labels in their boxes.
struct LookCase {
    const char* device;
    const char* language;
};
class AwardsRoomLookApp : public AwardsRoomApp, public ::testing::WithParamInterface<LookCase> {
protected:
    std::string Named(const std::string& screen) const {
        return screen + "-" + GetParam().device + "-" + GetParam().language;
    }
};

TEST_P(AwardsRoomLookApp, TheTrophyRoomAndItsTabsAreDrawnInsideTheScreen) {
    const auto& texts = Testing::RoomTexts(GetParam().language);
    UseNewLoopScreen(GetParam().device, std::string(GetParam().language));
    pump.Step(Frame);
    ASSERT_NO_FATAL_FAILURE(StartWithTheCupAndTheMedal());
    auto* room = OpenTheRoomFromTheHub(texts.entry);
    ASSERT_NE(room, nullptr) << "the awards entry opened no trophy room";
    ASSERT_NE(room->Content(), nullptr);
    auto& content = *room->Content();
    ASSERT_TRUE(RunUntilTheArtIsIn());
    pump.StepFor(0.5);
    Shoot(Named("AwardsLookChallenges"));
    const auto safe = Quillfern::Core::ScreenUtils::SafeArea();
    ExpectLabelsFit(*room->GetView(), "challenges");
    auto* tab = ShownText(content.GetGameObject(), texts.challenges);
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(Inside(*tab, safe));

    auto* events = ShownText(content.GetGameObject(), texts.events);
    ASSERT_NE(events, nullptr);
    EXPECT_TRUE(Inside(*events, safe));
    TapUi(*events);
    pump.StepFor(0.8);
    ASSERT_EQ(content.CurrentIndex(), 1);
    ASSERT_TRUE(RunUntilTheArtIsIn());
    pump.StepFor(0.5);
    Shoot(Named("AwardsLookEvents"));
    ExpectLabelsFit(*room->GetView(), "events");
}

INSTANTIATE_TEST_SUITE_P(Screens, AwardsRoomLookApp,
                         ::testing::Values(LookCase{"phone-portrait", "en"}, LookCase{"phone-portrait", "de"},
                                           LookCase{"phone-portrait", "ja"}, LookCase{"tablet-landscape", "de"},
                                           LookCase{"tablet-portrait", "ja"}),
                         Testing::DeviceLanguageTestName<LookCase>);

}  // namespace
}  // namespace Harrowdeck::App
