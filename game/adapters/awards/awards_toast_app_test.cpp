// A medal whose thumbnail the CDN does not have, in the running app: the
// cell shows its no-network icon over the resting placeholder and the room
// raises its network toast once the Events tab is the one shown.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/adapters/awards/testing/awards_room_app.h"
#include "sdk/awards/ui/cells/event_cell_view.h"
#include "sdk/awards/ui/screen/awards_window_content.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/ui/standard/toast_controller.h"

namespace Harrowdeck::App {
namespace {

using Quillfern::Awards::EventCellView;
using Quillfern::Awards::StubCellState;
using Testing::AwardsRoomApp;
using Testing::Inside;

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
    // The no-network icon is the theme's glyph, not a plain square: its top right corner shows the
    // placeholder under it.
    auto* noWifi = Engine::FindDescendant(cell->GetTransform(), "NoWifi");
    ASSERT_NE(noWifi, nullptr);
    auto& noWifiRect = static_cast<Engine::UI::RectTransform&>(*noWifi);
    ASSERT_TRUE(noWifi->GetGameObject().ActiveInHierarchy());
    ASSERT_NE(noWifi->GetGameObject().GetComponent<Engine::UI::Image>()->Sprite(), nullptr);
    const auto corner = PixelIn(noWifiRect, 0.92f, 0.92f);
    const auto middle = PixelIn(noWifiRect, 0.5f, 0.2f);
    EXPECT_GT(corner.r, middle.r + 40) << "the no-network icon is drawn as a filled square";
    // The toast's icon box holds the theme's icon too.
    auto* toastIcon = Engine::FindDescendant(content.Toast()->GetTransform(), "Icon");
    ASSERT_NE(toastIcon, nullptr);
    EXPECT_NE(toastIcon->GetGameObject().GetComponent<Engine::UI::Image>()->Sprite(), nullptr);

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

// The toast as drawn on phones and tablets in German and Japanese: the card inside the safe area, each
// text inside the card and no taller than its box.
struct ToastLookCase {
    const char* device;
    const char* language;
    const char* title;
};
class AwardsToastLookApp : public AwardsRoomApp, public ::testing::WithParamInterface<ToastLookCase> {};

TEST_P(AwardsToastLookApp, TheToastAndItsTextsLieInsideTheScreen) {
    const auto& param = GetParam();
    const auto& texts = Testing::RoomTexts(param.language);
    UseNewLoopScreen(param.device, std::string(param.language));
    server.RemoveFile("/cdn/res/1000/thumbnail");
    ASSERT_NO_FATAL_FAILURE(StartWithTheCupAndTheMedal());
    auto* room = OpenTheRoomFromTheHub(texts.entry);
    ASSERT_NE(room, nullptr) << "the awards entry opened no trophy room";
    auto& content = *room->Content();
    ASSERT_TRUE(RunUntilTheArtIsIn());
    auto* events = ShownText(content.GetGameObject(), texts.events);
    ASSERT_NE(events, nullptr);
    TapUi(*events);
    pump.StepFor(0.8);
    ASSERT_TRUE(RunUntilTheArtIsIn());
    pump.StepFor(0.6);
    auto* toast = content.Toast();
    ASSERT_TRUE(ToastShown(toast)) << "the failed thumbnail raised no toast";
    ASSERT_NE(ShownText(toast->GetGameObject(), param.title), nullptr);
    Shoot(std::string("AwardsToastLook-") + param.device + "-" + param.language);

    EXPECT_TRUE(Inside(toast->Rect(), Quillfern::Core::ScreenUtils::SafeArea())) << "the toast leaves the safe area";
    ExpectLabelsFit(toast->GetGameObject(), "toast");
    const auto card = toast->Rect().GetWorldCorners();
    const Engine::Rect cardArea{card[0].x, card[0].y, card[2].x - card[0].x, card[2].y - card[0].y};
    for (const auto& label : toast->GetGameObject().GetComponentsInChildren<Engine::UI::Text>()) {
        if (label->GetText().empty() || !label->GetGameObject().ActiveInHierarchy()) continue;
        auto& rect = static_cast<Engine::UI::RectTransform&>(label->GetTransform());
        EXPECT_TRUE(Inside(rect, cardArea)) << "\"" << label->GetText() << "\" leaves the card";
        if (const auto* layout = label->Layout()) {
            const auto c = rect.GetWorldCorners();
            EXPECT_LE(layout->Height(), c[2].y - c[0].y + 1) << "\"" << label->GetText() << "\" is taller than its box";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, AwardsToastLookApp,
                         ::testing::Values(ToastLookCase{"phone-portrait", "de", "Schwache Verbindung"},
                                           ToastLookCase{"phone-portrait", "ja", "接続が不安定です"},
                                           ToastLookCase{"tablet-landscape", "ja", "接続が不安定です"},
                                           ToastLookCase{"tablet-portrait", "de", "Schwache Verbindung"}),
                         Testing::DeviceLanguageTestName<ToastLookCase>);

}  // namespace
}  // namespace Harrowdeck::App
