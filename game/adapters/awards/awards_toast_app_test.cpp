// A medal whose thumbnail the CDN does not have, in the running app: the
// cell shows its no-network icon over the resting placeholder and the room
// raises its network toast once the Events tab is the one shown.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/ui/text.h"
#include "game/adapters/awards/testing/awards_room_app.h"
#include "sdk/awards/ui/cells/event_cell_view.h"
#include "sdk/awards/ui/screen/awards_window_content.h"
#include "sdk/ui/standard/toast_controller.h"

namespace Harrowdeck::App {
namespace {

using Quillfern::Awards::EventCellView;
using Quillfern::Awards::StubCellState;
using Testing::AwardsRoomApp;

// The medal's cell under `root`, or null.
EventCellView* MedalCell(const Engine::GameObject& root) {
    for (const auto& cell : root.GetComponentsInChildren<EventCellView>()) {
        if (cell->GetGameObject().ActiveInHierarchy() && cell->Award() && cell->Award()->AwardId() == 1000)
            return cell.get();
    }
    return nullptr;
}

bool ToastShown(const Quillfern::UI::ToastController* toast) {
    return toast && toast->GetGameObject().ActiveInHierarchy();
}

struct ToastCase {
    const char* device;
    bool online;
    const char* title;
};

class AwardsToastApp : public AwardsRoomApp, public ::testing::WithParamInterface<ToastCase> {};

TEST_P(AwardsToastApp, AMedalThumbnailThatIsNotFoundShowsTheNetworkToastOnTheEventsTab) {
    const auto& param = GetParam();
    UseNewLoopScreen(param.device);
    server.RemoveFile("/cdn/res/1000/thumbnail");
    ASSERT_NO_FATAL_FAILURE(StartWithTheCupAndTheMedal());
    auto* room = OpenTheRoomFromTheHub();
    ASSERT_NE(room, nullptr) << "the awards entry opened no trophy room";
    auto& content = *room->Content();
    ASSERT_TRUE(RunUntilTheArtIsIn());
    pump.StepFor(0.5);
    // The cup's picture came: nothing to tell on the Challenges tab.
    EXPECT_FALSE(ToastShown(content.Toast()));

    if (!param.online) Engine::NetworkReachability::SetOverride(Engine::Reachability::NotReachable);
    auto* events = ShownText(content.GetGameObject(), "Events");
    ASSERT_NE(events, nullptr);
    TapUi(*events);
    pump.StepFor(0.8);
    ASSERT_EQ(content.CurrentIndex(), 1);
    ASSERT_TRUE(RunUntilTheArtIsIn());
    pump.StepFor(0.6);

    auto* cell = MedalCell(content.GetGameObject());
    ASSERT_NE(cell, nullptr) << "the Events tab shows no medal";
    ASSERT_NE(cell->Skeletons(), nullptr);
    EXPECT_EQ(cell->Skeletons()->State(), StubCellState::NoWifi);
    EXPECT_FALSE(cell->IsSpriteSet());
    ASSERT_TRUE(ToastShown(content.Toast())) << "the failed thumbnail raised no toast";
    EXPECT_NE(ShownText(content.Toast()->GetGameObject(), param.title), nullptr)
        << "the toast does not say \"" << param.title << "\"";
    Shoot(std::string("AwardsToast-") + param.device + (param.online ? "-online" : "-offline") + "-en");

    // It goes by itself after five seconds.
    pump.StepFor(5.5);
    EXPECT_FALSE(ToastShown(content.Toast())) << "the toast is still up after five seconds";

    // Shown again, the room opens on the Events tab, asks for the picture again and tells again.
    PressBackKey();
    pump.StepFor(1.0);
    ASSERT_FALSE(room->IsShown());
    auto* again = OpenTheRoomFromTheHub();
    ASSERT_EQ(again, room);
    ASSERT_EQ(content.CurrentIndex(), 1);
    ASSERT_TRUE(RunUntilTheArtIsIn());
    pump.StepFor(0.6);
    EXPECT_TRUE(ToastShown(content.Toast())) << "the second showing raised no toast";
    cell = MedalCell(content.GetGameObject());
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Skeletons()->State(), StubCellState::NoWifi);

    // Its close button takes a tap before the five seconds are out.
    auto* close = Engine::FindDescendant(content.Toast()->GetTransform(), "CloseBackground");
    ASSERT_NE(close, nullptr);
    TapUi(static_cast<Engine::UI::RectTransform&>(*close));
    pump.StepFor(0.6);
    EXPECT_FALSE(ToastShown(content.Toast())) << "the close button did not take the tap";
}

INSTANTIATE_TEST_SUITE_P(Networks, AwardsToastApp,
                         ::testing::Values(ToastCase{"phone-portrait", true, "Weak connection"},
                                           ToastCase{"tablet-landscape", true, "Weak connection"},
                                           ToastCase{"tablet-portrait", false, "No connection"}),
                         [](const auto& info) {
                             std::string name =
                                 std::string(info.param.device) + (info.param.online ? "online" : "offline");
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
}  // namespace Harrowdeck::App
