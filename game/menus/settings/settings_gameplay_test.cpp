/*
 * Builds a gameplay settings window out of plain panels, opens it through the window manager and
 * drives it with clicks at canvas positions. The fixture's constructor registers the templates, so
 * each test sets the profile first and opens the window afterwards. Parts are tied to the window
 * by name and clicks by position, so a moved or renamed part here has to be changed in the helpers
 * and tests as well. Results are read from the profile, the audio state, the reported events and
 * the window on top.
 */
#include "game/menus/settings/settings_gameplay_vc.h"

#include <gtest/gtest.h>

#include "engine/core/template_parts.h"
#include "engine/ui/image.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "game/menus/settings/mode_screens.h"
#include "game/menus/testing/menu_screen.h"
#include "game/table/widgets/settings_toggle.h"

namespace Harrowdeck::Menus {
namespace {

using Testing::MenuScreen;

const Engine::Color kBack{0.93f, 0.94f, 0.96f, 1}, kRow{1, 1, 1, 1}, kBlue{0.2f, 0.45f, 0.85f, 1},
    kOff{0.75f, 0.75f, 0.78f, 1};
// Indexed together with SettingsToggleNames in the constructor's loop, so both lists must keep the
// same order and length.
constexpr std::array<const char*, 6> kLabels{"Sound",       "Vibration",       "Screen auto-lock",
                                             "Left-handed", "Auto-foundation", "Animated scoring"};

// The gameplay window: six switch rows from y 220 down in steps of 56, then
// the draw-mode row; a draw-mode window behind it.
struct Gameplay : ::testing::Test, MenuScreen {
    Gameplay() {
        auto [window, object] = Template<SettingsGameplayVc>("Gameplay");
        Panel(*object, "Background", {0, 0}, {400, 700}, kBack);
        Button(*object, "BackButton", {-150, 310}, {80, 40}, "Back", kBlue);
        Label(*object, "Title", {40, 310}, {240, 40}, "Options");
        for (std::size_t i = 0; i < SettingsToggleNames.size(); ++i) {
            const float y = 220 - static_cast<float>(i) * 56;
            // The second row needs its real name because the window hides it by that name; the
            // other rows are not looked up, so numbered names will do.
            auto& row = Panel(*object, i == 1 ? "VibrationCell" : "Row" + std::to_string(i), {0, y}, {360, 48}, kRow);
            Label(row, "Label", {-50, 0}, {240, 32}, kLabels[i]);
            auto& toggle = Panel(row, SettingsToggleNames[i], {140, 0}, {60, 30}, kOff);
            toggle.AddComponent<Engine::UI::Button>();
            auto& thumb = Panel(toggle, "Thumb", {-15, 0}, {26, 26}, kRow);
            auto t = toggle.AddComponent<::UI::SettingsToggle>();
            t->_thumb = &RectOf(thumb);
            // Only the left-hand row, index 3, carries the line that the window hides when no
            // draw-mode row follows.
            if (i == 3) Panel(row, "LeftHandLine", {0, -24}, {340, 1}, kOff);
        }
        auto& draw = Button(*object, "DrawModeButton", {0, -120}, {360, 48}, "", kRow);
        Label(draw, "Label", {-50, 0}, {240, 32}, "Draw mode");
        // Starts empty, so a text found here later was written by the window when it was shown.
        Label(draw, "DrawModeText", {130, 0}, {90, 32}, "");
        Button(*object, "SuitsModeButton", {0, -176}, {360, 48}, "Suits", kRow);
        Button(*object, "DoneButton", {0, -300}, {300, 44}, "Done", kBlue);

        // The draw-mode row opens this window, so its template must exist too; a background is
        // enough, as the test checks just its id and the way back.
        auto [draw1, drawObject] = Template<DrawModeScreenVc>("DrawMode");
        Panel(*drawObject, "Background", {0, 0}, {400, 700}, kBack);
    }
    SettingsGameplayVc* OpenWindow() {
        auto* w = manager->Open<SettingsGameplayVc, std::string>("settings", false);
        Step();
        return w;
    }
    ::UI::SettingsToggle* Toggle(SettingsGameplayVc& w, std::size_t i) {
        return Engine::FindPart<::UI::SettingsToggle>(w, SettingsToggleNames[i]);
    }
    // The centre of switch i on the canvas: the row's y from the constructor plus the toggle's x
    // of 140 inside the row. Switch 4 lies at 220 - 4 * 56 = -4, so its click goes to (140, -4).
    Engine::Vector2 ToggleAt(std::size_t i) const { return At({140, 220 - static_cast<float>(i) * 56}); }
};

TEST_F(Gameplay, SwitchesShowTheRecordAndStoreWhatThePlayerFlips) {
    // Stored before the window opens, because the switches take their states from the record while
    // it is being shown.
    data.profile->Settings.SetLeftHand(true);
    data.profile->Settings.SetAutoFD(false);
    auto* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Toggle(*window, 0)->IsOn());   // sound on by default
    EXPECT_TRUE(Toggle(*window, 3)->IsOn());   // left hand as stored
    EXPECT_FALSE(Toggle(*window, 4)->IsOn());  // auto-foundation as stored
    EXPECT_FALSE(Engine::FindDescendant(window->GetTransform(), "VibrationCell")->GetGameObject().ActiveSelf())
        << "no vibration row without a vibrator";
    EXPECT_FALSE(Engine::FindDescendant(window->GetTransform(), "SuitsModeButton")->GetGameObject().ActiveSelf());

    // Counted after opening, so a higher number later can come only from the flip.
    const auto writes = data.files.Writes;
    Click(ToggleAt(4));
    RunFor(0.5f);
    EXPECT_TRUE(data.profile->Settings.AutoFD());
    EXPECT_GT(data.files.Writes, writes) << "auto-foundation is stored at once";
    Click(ToggleAt(3));
    RunFor(0.5f);
    EXPECT_FALSE(data.profile->Settings.LeftHand());

    // Sound off: the click plays first, sound goes off when it has ended.
    Click(ToggleAt(0));
    RunFor(0.5f);
    EXPECT_TRUE(data.audio->IsSoundsEnabled());
    data.playback.FinishAll();
    EXPECT_FALSE(data.audio->IsSoundsEnabled());
    // The whole list is compared, in click order, so it also shows that setting the switches on
    // opening reported nothing.
    EXPECT_EQ(data.Sent("g_settings_action", "action"),
              (std::vector<std::string>{"autofoundation_on", "lefthand_off", "sound_effects_off"}));
}

TEST_F(Gameplay, TheDrawModeRowOpensTheDrawModeWindowAndDoneResumesTheGame) {
    data.profile->Settings.SetCurrentDrawMode(Core::DrawMode::Draw3);
    // No settings screen lies below this window to stop the clock, so the test pauses it by hand;
    // otherwise the last check would pass without Done doing anything.
    data.updates->SetPauseState(true);
    auto* window = OpenWindow();
    EXPECT_EQ(Engine::FindPart<Engine::UI::Text>(*window, "DrawModeText")->GetText(), "Draw 3");

    auto shot = Engine::UI::Testing::CaptureCanvases(width, height);
    ASSERT_TRUE(shot);
    std::string error;
    EXPECT_TRUE(Engine::UI::Testing::SaveScreenshot(*shot, "GameplaySettings-phone", error)) << error;

    Click(At({0, -120}));
    RunFor(0.6f);
    ASSERT_NE(manager->GetTop(), nullptr);
    EXPECT_EQ(manager->GetTop()->ScreenId(), "draw_mode_screen");
    manager->BackKey();
    RunFor(0.6f);
    // Compares the pointer and not just the id: going back must uncover the same window, not open
    // a second one.
    ASSERT_EQ(manager->GetTop(), window);
    Click(At({0, -300}));
    RunFor(0.6f);
    EXPECT_FALSE(data.updates->IsPaused());
}

}  // namespace
}  // namespace Harrowdeck::Menus
