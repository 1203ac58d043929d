/*
 * Drives the dialogs through a real window manager with simulated clicks, the back key and elapsed
 * time. Each test builds its templates with Dialog, opens them by type with OpenDialog and then
 * checks callbacks, reported actions and the top of the window stack. Time matters throughout: a
 * click straight after opening meets inert buttons, while RunFor(0.5f) outlasts either animation.
 */
#include "game/menus/dialogs/dialog_window.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "game/menus/testing/menu_screen.h"

namespace Harrowdeck::Menus {
namespace {

using Testing::MenuScreen;

const Engine::Color kPanel{0.97f, 0.95f, 0.9f, 1}, kYes{0.15f, 0.55f, 0.3f, 1}, kNo{0.55f, 0.2f, 0.2f, 1};

// Two-button dialogs over a shade, each with a popup animation (0.3 s in,
// 0.15 s out), on a phone-sized screen.
struct Dialogs : ::testing::Test, MenuScreen {
    // Builds dialog D with its buttons at (-70, -40) and (70, -40).
    template <typename D>
    std::shared_ptr<D> Dialog(const std::string& name, const std::string& first, const std::string& second) {
        auto made = this->template Template<D>(name);
        std::shared_ptr<D> dialog = made.first;
        Engine::GameObject* object = made.second;
        auto group = object->AddComponent<Engine::UI::CanvasGroup>();
        Panel(*object, "Shade", {0, 0}, {static_cast<float>(width), static_cast<float>(height)}, {0, 0, 0, 0.6f});
        auto& panel = Panel(*object, "Panel", {0, 0}, {300, 180}, kPanel);
        Label(panel, "Title", {0, 40}, {260, 40}, name);
        Button(panel, first, {-70, -40}, {120, 44}, first, kYes);
        if (!second.empty()) Button(panel, second, {70, -40}, {120, 44}, second, kNo);
        auto popup = object->AddComponent<PopupWindowAnimationController>();
        popup->_canvasGroup = group.get();
        popup->_scaledPanel = &RectOf(panel);
        popup->_showPopupTime = popup->_backgroundFadeTime = 0.3f;
        // The close has to take some time: with an instant one the dialog would be off the stack
        // before OnReset is raised, and the check on GetTop inside the reset test's handler would
        // fail.
        popup->_hidePopupTime = 0.15f;
        return dialog;
    }
    template <typename D>
    D* OpenDialog() {
        return manager->template Open<D, std::string>("statistics_screen", true);
    }
    // The click points repeat the button offsets used in Dialog, which hold for the screen too
    // because the panel sits at its centre. Move a button and its point together.
    const Engine::Vector2 first = At({-70, -40}), second = At({70, -40});
};

TEST_F(Dialogs, ResetStatisticsConfirmsWhileClosingAndLeavesTheStackAfterTheCloseAnimation) {
    Dialog<DialogResetStatisticsVc>("ResetStats", "ResetButton", "CancelButton");
    auto* dialog = OpenDialog<DialogResetStatisticsVc>();
    ASSERT_NE(dialog, nullptr);
    int resets = 0;
    dialog->OnReset.Add([&] {
        ++resets;
        EXPECT_TRUE(manager->GetTop() == dialog) << "raised while the dialog is still closing";
    });
    // Inert until the open animation has finished.
    Click(first);
    EXPECT_EQ(resets, 0);
    RunFor(0.5f);
    Click(first);
    EXPECT_EQ(resets, 1);
    // A single entry shows that the early click was not reported either, and that the action is
    // sent under the dialog's own screen id.
    EXPECT_EQ(data.Actions(), (std::vector<std::pair<std::string, std::string>>{{"confirm", "statistics_reset"}}));
    RunFor(0.5f);
    EXPECT_EQ(manager->GetTop(), nullptr);
}

TEST_F(Dialogs, TheBackKeyClosesWithoutConfirmingOrSendingAnything) {
    Dialog<DialogResetStatisticsVc>("ResetStats", "ResetButton", "CancelButton");
    auto* dialog = OpenDialog<DialogResetStatisticsVc>();
    int resets = 0;
    dialog->OnReset.Add([&] { ++resets; });
    RunFor(0.5f);
    // The back key goes through BlockAndClose, which skips the button handlers, so neither the
    // cancel action nor the confirm action is sent.
    manager->BackKey();
    RunFor(0.5f);
    EXPECT_EQ(resets, 0);
    EXPECT_TRUE(data.Actions().empty());
    EXPECT_EQ(manager->GetTop(), nullptr);
}

TEST_F(Dialogs, YesOnTheSuitsDialogRunsTheActionOnceAndTheScoreDialogKeepsIt) {
    Dialog<DialogChangeSuitsModeVc>("Suits", "YesButton", "NoButton");
    Dialog<DialogResetScoreVc>("Score", "YesButton", "NoButton");
    int suits = 0, score = 0;

    auto* suitsDialog = OpenDialog<DialogChangeSuitsModeVc>();
    suitsDialog->OnYesClick = [&] { ++suits; };
    RunFor(0.5f);
    Click(first);
    // The second click still reaches the Yes handler, since Yes neither blocks nor unsubscribes
    // the dialog. The count stays at 1 only because the first press emptied OnYesClick.
    Click(first);
    EXPECT_EQ(suits, 1);
    EXPECT_EQ(manager->GetTop(), suitsDialog) << "the dialog stays open after Yes";
    // No closes the suits dialog, which clears the way for the score dialog.
    Click(second);
    RunFor(0.5f);

    auto* scoreDialog = OpenDialog<DialogResetScoreVc>();
    scoreDialog->OnYesClick = [&] { ++score; };
    RunFor(0.5f);
    Click(first);
    // Here the action is kept, so both clicks count.
    Click(first);
    EXPECT_EQ(score, 2);
}

TEST_F(Dialogs, NoInternetOkWorksDuringTheOpenAnimation) {
    Dialog<DialogNoInternet>("NoInternet", "OkButton", "");
    Dialog<DialogChangeModeVC>("Mode", "OkButton", "");
    for (bool noInternet : {true, false}) {
        SCOPED_TRACE(noInternet ? "no internet" : "change mode");
        if (noInternet) {
            OpenDialog<DialogNoInternet>();
        } else {
            OpenDialog<DialogChangeModeVC>();
        }
        // One frame is far less than the 0.3 s opening, so this click lands in mid-animation. The
        // no-internet dialog starts closing and is gone after the 0.5 s that follow; the mode
        // dialog ignores the click and finishes opening.
        Step();
        Click(first);
        RunFor(0.5f);
        // The mode dialog's OK is inert while it opens, so it is still up.
        EXPECT_EQ(manager->GetTop() == nullptr, noInternet);
        // With the opening over, the same click now closes the mode dialog, which shows that only
        // the timing held it back.
        if (!noInternet) {
            Click(first);
            RunFor(0.5f);
            EXPECT_EQ(manager->GetTop(), nullptr);
        }
    }
}

}  // namespace
}  // namespace Harrowdeck::Menus
