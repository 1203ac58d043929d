// The live-ops sheet on a tablet: above its play button, flipped below it
// when a map event's button sits too high, back above once there is room
// again, a postcard event's sheet shifted up and never flipped; its back key
// on the live-ops windows manager, whose own action comes back.

#include "game/menus/sheets/action_sheet_live_ops.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/core/template_parts.h"
#include "engine/platform/device_profile.h"
#include "engine/platform/screen.h"
#include "game/menus/animation/window_animation_controller.h"
#include "game/menus/testing/menu_screen.h"

namespace Harrowdeck::Menus {
namespace {

const Engine::Color kPanel{1, 1, 1, 1}, kBlue{0.2f, 0.45f, 0.85f, 1};

// Stands in for the live-ops module. Both answers are plain fields, so a test can change the event
// type or the manager before it opens the sheet; a null manager sends the back key to the menu's
// own manager.
class LiveOps final : public ILiveOpsSheetSource {
public:
    Quillfern::UI::IWindowsManager* WindowsManager() override { return manager; }
    std::optional<EventType> CurrentEventType() const override { return type; }
    Quillfern::UI::IWindowsManager* manager = nullptr;
    std::optional<EventType> type = EventType::Map;
};

// Builds a tablet screen with the sheet's template and a play button to anchor it to. The heights
// matter to the tests: the button is 40, the arrow 20, and the top and bottom points lie 200 from
// the container's middle.
struct LiveOpsSheet : ::testing::Test, Testing::MenuScreen {
    std::shared_ptr<LiveOps> liveOps = std::make_shared<LiveOps>();
    std::shared_ptr<Engine::GameObject> button;

    LiveOpsSheet() : MenuScreen(1024, 768) {
        Engine::Screen::SetProfile(*Engine::FindDeviceProfile("tablet-landscape"));
        auto [sheet, object] = Template<ActionSheetLiveOpsVc>("LiveOpsSheet");
        auto& content = Panel(*object, "Content", {0, 0}, {320, 200}, kPanel);
        auto& container = Panel(content, "Container", {0, 0}, {320, 200}, kPanel);
        // Only this panel flips. The two points are its siblings, so a scale of -1 does not swap
        // them.
        Panel(container, "Scaled", {0, 0}, {320, 180}, kPanel);
        Panel(container, "Arrow", {0, -100}, {24, 20}, kPanel);
        Panel(container, "TopPoint", {0, 200}, {2, 2}, kPanel);
        Panel(container, "BottomPoint", {0, -200}, {2, 2}, kPanel);
        Button(container, "ContinueButton", {0, 40}, {280, 48}, "Continue", kBlue);
        object->AddComponent<EmptyWindowAnimationController>();
        data.more.push_back([this](Testing::MenuTestRoot& root) { root.Add<ILiveOpsSheetSource>(liveOps); });
        button = MakeTarget<Engine::UI::Image>("PlayButton", *canvasObject, {0, -300}, {120, 40});
    }
    // The device profile is global, so it is set again here for the tests that run afterwards.
    ~LiveOpsSheet() override { Engine::Screen::SetProfile(*Engine::FindDeviceProfile("phone-portrait")); }

    ActionSheetLiveOpsVc* Open() {
        auto* sheet = manager->Open<ActionSheetLiveOpsVc, std::string>("live_ops", true);
        // Lets the routine started by Open pass its one-frame wait, so the content is active
        // before the anchor is set.
        RunFor(0.1f);
        sheet->SetAnchor(&RectOf(*button));
        return sheet;
    }
    [[nodiscard]] float ScaleY(ActionSheetLiveOpsVc& sheet) const {
        return Engine::FindDescendant(sheet.GetTransform(), "Scaled")->LocalScale().y;
    }
    [[nodiscard]] float Shift(ActionSheetLiveOpsVc& sheet) const {
        return static_cast<Engine::UI::RectTransform*>(Engine::FindDescendant(sheet.GetTransform(), "Container"))
            ->AnchoredPosition()
            .y;
    }
    void MoveButton(float y) {
        RectOf(*button).SetAnchoredPosition({0, y});
        // One frame runs Update once, which is one decision about the side.
        Step();
    }
};

TEST_F(LiveOpsSheet, AMapSheetFlipsBelowItsButtonNearTheTopAndBackWhenThereIsRoom) {
    auto* sheet = Open();
    // Half the button plus the arrow: 20 + 20 = 40.
    const float shift = 40 * 0.5f + 20;
    Step();
    EXPECT_FLOAT_EQ(ScaleY(*sheet), 1);
    EXPECT_FLOAT_EQ(Shift(*sheet), shift) << "above the button";
    // The button stands at 384 + 330 = 714 on a 768 high screen, so the top point is at 714 + 40 +
    // 200 = 954.
    MoveButton(330);  // the top point passes 95 % of the screen
    EXPECT_FLOAT_EQ(ScaleY(*sheet), -1);
    EXPECT_FLOAT_EQ(Shift(*sheet), -shift) << "below the button";
    Step();
    EXPECT_FLOAT_EQ(Shift(*sheet), -shift) << "the shift added up over frames";
    // The bottom point is at 384 - 40 - 200 = 144. The sheet would fit above as well, with its top
    // at 624, but a flipped sheet looks only at its bottom.
    MoveButton(0);  // flipped, its bottom point still on the screen: it stays
    EXPECT_FLOAT_EQ(ScaleY(*sheet), -1);
    // Now the bottom point is at 84 - 40 - 200 = -156.
    MoveButton(-300);  // the bottom point leaves the screen: back above
    EXPECT_FLOAT_EQ(ScaleY(*sheet), 1);
    EXPECT_FLOAT_EQ(Shift(*sheet), shift);
}

TEST_F(LiveOpsSheet, APostcardSheetStandsAboveItsButtonAndNeverFlips) {
    // Set before Open, since SetAnchor already places the sheet.
    liveOps->type = ILiveOpsSheetSource::EventType::Postcard;
    auto* sheet = Open();
    // The same height at which a map event's sheet flips.
    MoveButton(330);
    EXPECT_FLOAT_EQ(ScaleY(*sheet), 1);
    EXPECT_FLOAT_EQ(Shift(*sheet), 40 + 20);
}

TEST_F(LiveOpsSheet, TheBackKeyClosesItAndTheLiveOpsBackActionComesBack) {
    auto root = MakeRect("LiveOpsWindows", *canvasObject, {0, 0}, {1024, 768});
    auto liveOpsWindows = root->AddComponent<Quillfern::UI::WindowsManager>();
    liveOpsWindows->Initialize({std::make_shared<Quillfern::UI::UiSceneSettings>()}, nullptr, nullptr);
    int backs = 0;
    liveOpsWindows->SetOnEscape([&] { ++backs; });
    // The windows already have their own back action here, so opening the sheet has something to
    // save.
    liveOps->manager = liveOpsWindows.get();
    auto* sheet = Open();
    // Calls the action standing on the live-ops manager, which is the sheet's while it is open.
    liveOpsWindows->OnEscape()();
    RunFor(0.3f);
    EXPECT_FALSE(sheet->GetGameObject().ActiveSelf());
    EXPECT_EQ(backs, 0);
    // Checked first, because calling an empty callback would end the test with an exception
    // instead of a clear failure.
    ASSERT_TRUE(liveOpsWindows->OnEscape());
    liveOpsWindows->OnEscape()();
    EXPECT_EQ(backs, 1) << "the live-ops windows' own back action did not come back";
    liveOpsWindows->Unload();
}

}  // namespace
}  // namespace Harrowdeck::Menus
