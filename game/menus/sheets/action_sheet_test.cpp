/*
 * Tests the win-screen and event sheets by opening them through the windows manager and clicking
 * at screen positions. The fixture registers one template for each sheet, with its buttons in
 * fixed rows, and the tests find a button by its row. Results are read from what the sheets leave
 * behind: analytics events, played sounds, the pause state and the manager's top window. The win
 * sheet has a real popup animation, so its tests must let time pass before a click counts, while
 * the event sheet's empty animation needs only a frame.
 */
#include "game/menus/sheets/action_sheet_vc.h"

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "game/menus/animation/window_animation_controller.h"
#include "game/menus/testing/menu_screen.h"

namespace Harrowdeck::Menus {
namespace {

using Testing::MenuScreen;

const Engine::Color kPanel{1, 1, 1, 1}, kBlue{0.2f, 0.45f, 0.85f, 1}, kGrey{0.6f, 0.6f, 0.6f, 1};

// The win-screen and event sheets (rows at y 60, 0, -60, cancel at -120).
struct Sheets : ::testing::Test, MenuScreen {
    Sheets() {
        {
            auto [sheet, object] = Template<ActionSheetWinScreenVc>("WinSheet");
            auto& content = Panel(*object, "Content", {0, 0}, {320, 300}, kPanel);
            Button(content, "StartNewGameButton", {0, 60}, {280, 48}, "New deal", kBlue);
            Button(content, "RestartThisGameButton", {0, 0}, {280, 48}, "Replay", kBlue);
            Button(content, "DailyGameButton", {0, -60}, {280, 48}, "Daily", kBlue);
            Button(content, "CancelButton", {0, -120}, {280, 48}, "Cancel", kGrey);
            auto popup = object->AddComponent<PopupWindowAnimationController>();
            // The popup animation works on the content panel, so the panel must exist before this
            // is set.
            popup->_scaledPanel = &RectOf(content);
        }
        {
            auto [sheet, object] = Template<ActionSheetEventVc>("EventSheet");
            auto& content = Panel(*object, "Content", {0, 0}, {320, 300}, kPanel);
            Button(content, "ContinueButton", {0, 60}, {280, 48}, "Continue", kBlue);
            Button(content, "RestartButton", {0, 0}, {280, 48}, "Restart", kBlue);
            Button(content, "CancelButton", {0, -120}, {280, 48}, "Cancel", kGrey);
            object->AddComponent<EmptyWindowAnimationController>();
        }
    }
};

TEST_F(Sheets, WinScreenChoicesLeaveTheSheetAndCancelClosesIt) {
    int exits = 0, started = 0;
    struct Case {
        Engine::Vector2 at;
        const char* action;
    } cases[] = {{{0, 60}, "start_new_game"}, {{0, 0}, "restart_this_game"}, {{0, -60}, "daily_challenge"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        // Events and the pause state outlive a round, so both are reset to keep each choice's
        // checks apart.
        data.sink.Events.clear();
        data.updates->SetPauseState(false);
        auto* sheet = manager->Open<ActionSheetWinScreenVc, std::string>("win_screen", true);
        ASSERT_NE(sheet, nullptr);
        // Handlers left from an earlier opening would raise the count more than once per choice,
        // and the total below must be 3.
        sheet->ExitButtonClicked.Clear();
        sheet->ExitButtonClicked.Add([&] { ++exits; });
        // All three starts share one counter, so the count shows only that a start ran; the action
        // name sent to analytics tells which button it was.
        sheet->StartNewRandom = sheet->RestartCurrentGame = sheet->GoToDailyChallenge = [&] { ++started; };
        EXPECT_TRUE(data.updates->IsPaused()) << "the game's clock stops while the sheet is up";
        Click(At(c.at));  // inert while the open animation runs
        // The index of the current case equals the number of starts so far: 0, 1, then 2.
        EXPECT_EQ(started, static_cast<int>(&c - cases));
        RunFor(0.5f);
        Click(At(c.at));
        EXPECT_EQ(started, static_cast<int>(&c - cases) + 1);
        // The clock already runs although the sheet is closed only by CloseAll below.
        EXPECT_FALSE(data.updates->IsPaused());
        EXPECT_EQ(data.Sent("g_alert_action", "action"), (std::vector<std::string>{c.action}));
        manager->CloseAll();
        RunFor(0.1f);
    }
    EXPECT_EQ(exits, 3);

    // Cleared so that the cancel event must be the only one found.
    data.sink.Events.clear();
    manager->Open<ActionSheetWinScreenVc, std::string>("win_screen", true);
    RunFor(0.5f);
    Click(At({0, -120}));
    RunFor(0.5f);
    EXPECT_EQ(manager->GetTop(), nullptr);
    EXPECT_EQ(data.Sent("g_alert_action", "action"), (std::vector<std::string>{"cancel"}));
    EXPECT_FALSE(data.updates->IsPaused());
}

TEST_F(Sheets, TheEventSheetRunsItsActionsAndTheBackKeyClosesItWithoutASound) {
    int continued = 0, restarted = 0;
    // The null play button leaves the sheet without an anchor, as on phones.
    ActionSheetSettings settings{"main_screen", [&] { ++continued; }, [&] { ++restarted; }, nullptr};
    manager->Open<ActionSheetEventVc, ActionSheetSettings>(settings, true);
    Step();
    Click(At({0, 60}));
    // This second click lands on the same open sheet, because Continue runs its callback without
    // closing it.
    Click(At({0, 0}));
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(restarted, 1);
    // The continue and restart clicks have made their sounds by now, so the back key is measured
    // against this count.
    const auto sounds = data.playback.Played.size();
    manager->BackKey();
    Step();
    EXPECT_EQ(manager->GetTop(), nullptr);
    EXPECT_EQ(data.playback.Played.size(), sounds);

    manager->Open<ActionSheetEventVc, ActionSheetSettings>(settings, true);
    Step();
    Click(At({0, -120}));
    Step();
    EXPECT_EQ(manager->GetTop(), nullptr);
    // The cancel button closes through the other path, which adds exactly one sound.
    EXPECT_EQ(data.playback.Played.size(), sounds + 1);
}

TEST_F(Sheets, AnAnchoredEventSheetTintsItsPlayButtonAndRestoresItOnClose) {
    auto& play = Panel(*canvasObject, "Play", {0, -250}, {200, 60}, kBlue);
    ActionSheetSettings settings{"main_screen", {}, {}, &RectOf(play)};
    auto* sheet = manager->Open<ActionSheetEventVc, ActionSheetSettings>(settings, true);
    // The anchor is set by a routine that first waits a frame, so the tint is checked after two
    // steps.
    Step();
    Step();
    EXPECT_EQ(play.GetComponent<Engine::UI::Image>()->GetColor(), sheet->_playBtnTintColor);
    manager->BackKey();
    Step();
    EXPECT_EQ(play.GetComponent<Engine::UI::Image>()->GetColor(), kBlue);
}

}  // namespace
}  // namespace Harrowdeck::Menus
