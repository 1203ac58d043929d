// The daily-challenge sheet: its two choices with their restart flag, the
// back key from the main menu and from the calendar (whose own back action
// comes back), and the tablet placement around the anchor.

#include "game/menus/sheets/action_sheet_dc.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/template_parts.h"
#include "game/menus/animation/window_animation_controller.h"
#include "game/menus/testing/menu_screen.h"

namespace Harrowdeck::Menus {
namespace {

const Engine::Color kPanel{1, 1, 1, 1}, kBlue{0.2f, 0.45f, 0.85f, 1};

// A stand-in for the calendar's windows manager: it only carries a back action.
class CalendarWindows final : public IDailyChallengeWindows {
public:
    // The manager is borrowed; the fixture's calendarManager owns it.
    explicit CalendarWindows(Quillfern::UI::IWindowsManager* manager) : _manager(manager) {}
    Quillfern::UI::IWindowsManager* WindowsManager() override { return _manager; }

private:
    Quillfern::UI::IWindowsManager* _manager;
};

// Sets up two windows managers side by side: the menu's, which opens the sheet, and the
// calendar's, whose back action the sheet borrows.
struct DailySheet : ::testing::Test, Testing::MenuScreen {
    std::vector<std::pair<bool, std::string>> clicks;
    std::shared_ptr<Engine::GameObject> anchor, calendarRoot;
    std::shared_ptr<Quillfern::UI::WindowsManager> calendarManager;

    // Runs before the members and the base screen are destroyed, so the calendar's manager is
    // unloaded while its objects still exist.
    ~DailySheet() override {
        if (calendarManager) calendarManager->Unload();
    }
    DailySheet() {
        // The part names must match those that OnInit looks up.
        auto [sheet, object] = Template<ActionSheetDCVc>("DailySheet");
        auto& content = Panel(*object, "Content", {0, 0}, {320, 200}, kPanel);
        Panel(content, "ArrowPlaceholder", {0, 100}, {40, 20}, kPanel);
        Panel(content, "Panel", {0, 0}, {320, 180}, kPanel);
        Panel(content, "Arrow", {0, 110}, {24, 12}, kPanel);
        Button(content, "ContinueButton", {0, 40}, {280, 48}, "Continue", kBlue);
        Button(content, "RestartButton", {0, -20}, {280, 48}, "Restart", kBlue);
        object->AddComponent<EmptyWindowAnimationController>();
        // The calendar's own windows manager, beside the menu's.
        calendarRoot = MakeRect("CalendarWindows", *canvasObject, {0, 0}, {400, 700});
        calendarManager = calendarRoot->AddComponent<Quillfern::UI::WindowsManager>();
        calendarManager->Initialize({std::make_shared<Quillfern::UI::UiSceneSettings>()}, nullptr, nullptr);
        auto calendar = std::make_shared<CalendarWindows>(calendarManager.get());
        // The lambda holds its own shared pointer, so the service lives as long as the
        // registration does.
        data.more.push_back([calendar](Testing::MenuTestRoot& root) { root.Add<IDailyChallengeWindows>(calendar); });
        anchor = MakeRect("PlayButton", *canvasObject, {0, -200}, {120, 40});
    }
    // Opens through the menu's manager in both cases; the flag alone makes the difference. Each
    // call adds a listener, so a test that counts clicks should open the sheet once. The run of
    // 0.2 seconds takes it past the frame after which the content is switched on.
    ActionSheetDCVc* Open(bool calendar) {
        auto* sheet = manager->Open<ActionSheetDCVc>(ActionSheetDCVcSettings{"main_screen", calendar}, true);
        sheet->GameButtonClicked.Add(
            [this](bool restart, std::string source) { clicks.emplace_back(restart, source); });
        RunFor(0.2f);
        return sheet;
    }
    Engine::UI::RectTransform& Part(ActionSheetDCVc& sheet, const char* name) {
        // The result is dereferenced unchecked, so the name must belong to a part of the template.
        return static_cast<Engine::UI::RectTransform&>(*Engine::FindDescendant(sheet.GetTransform(), name));
    }
};

TEST_F(DailySheet, ContinueAndRestartReportTheirChoiceThenClick) {
    Open(false);
    // The points are the centres of the two buttons in the template: continue at 40, restart at
    // -20.
    Click(At({0, 40}));
    Click(At({0, -20}));
    EXPECT_EQ(clicks, (std::vector<std::pair<bool, std::string>>{{false, "action_sheet"}, {true, "action_sheet"}}));
    // One sound for each of the two clicks.
    EXPECT_EQ(data.playback.Played.size(), 2u);
}

TEST_F(DailySheet, TheBackKeyClosesTheSheetAndTheCalendarKeepsItsOwnBackAction) {
    int calendarBacks = 0;
    // Set before the sheet opens, so that there is an action for it to put aside and bring back.
    calendarManager->SetOnEscape([&] { ++calendarBacks; });
    auto* sheet = Open(true);
    // The first pair of brackets fetches the current action, the second runs it. It should now be
    // the sheet's, which is why the counter is still 0 below.
    calendarManager->OnEscape()();
    RunFor(0.3f);
    EXPECT_FALSE(sheet->GetGameObject().ActiveSelf());
    EXPECT_EQ(calendarBacks, 0);
    // Stops the test here if no action came back, since the next line would call an empty one.
    ASSERT_TRUE(calendarManager->OnEscape());
    calendarManager->OnEscape()();
    EXPECT_EQ(calendarBacks, 1) << "the calendar's back action did not come back";
}

TEST_F(DailySheet, OnTabletsItHangsFlippedUnderTheCalendarAndUprightLowerUnderTheMenu) {
    struct Case {
        bool calendar;
        float scaleY, arrowY, arrowPivotY, contentShift;
    };
    // The expected values are the y scale, the arrow's y, its pivot and the content's shift. The
    // menu case runs second, so a flip left over from the calendar case would show up.
    for (const auto& c : {Case{true, -1, 0, 0, 0}, Case{false, 1, 13, 1, -ActionSheetDCVc::_PositionDiff}}) {
        SCOPED_TRACE(c.calendar ? "from the calendar" : "from the main menu");
        auto* sheet = Open(c.calendar);
        sheet->SetAnchor(&RectOf(*anchor));
        // Measured after SetAnchor, so the difference below holds only what SetScale moved: 0
        // under the calendar, -87 under the menu.
        const auto placed = Part(*sheet, "Content").AnchoredPosition();
        sheet->SetScale();
        EXPECT_FLOAT_EQ(Part(*sheet, "Panel").LocalScale().y, c.scaleY);
        EXPECT_FLOAT_EQ(Part(*sheet, "ArrowPlaceholder").LocalScale().y, c.scaleY);
        EXPECT_FLOAT_EQ(Part(*sheet, "Arrow").AnchoredPosition().y, c.arrowY);
        EXPECT_FLOAT_EQ(Part(*sheet, "Arrow").Pivot().y, c.arrowPivotY);
        EXPECT_FLOAT_EQ(Part(*sheet, "Content").AnchoredPosition().y - placed.y, c.contentShift);
        // Closes the sheet and lets a frame pass, so the next case begins with a new opening.
        manager->CloseAll();
        Step();
    }
}

}  // namespace
}  // namespace Harrowdeck::Menus
