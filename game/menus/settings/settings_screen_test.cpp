#include "game/menus/settings/settings_screen_vc.h"

#include <gtest/gtest.h>

#include "engine/core/template_parts.h"
#include "engine/platform/screen.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "engine/ui/text.h"
#include "game/menus/me_hub/menu_windows.h"
#include "game/menus/me_hub/testing/packaged_texts.h"
#include "game/menus/settings/scoring_mode_vc.h"
#include "game/menus/testing/menu_screen.h"
#include "game/session/ports/app_services.h"
#include "game/table/widgets/settings_toggle.h"
#include "sdk/core/screen/device_type.h"
#include "sdk/services/localization/localization_listener.h"

namespace Harrowdeck::Menus {
namespace {

// Picks the device before the screen is made (the screen keeps the device's kind).
struct OnDevice {
    explicit OnDevice(const char* profile) { Engine::Screen::SetProfile(*Engine::FindDeviceProfile(profile)); }
};

class FixedDevice final : public Quillfern::Core::IDeviceTypeProvider {
public:
    explicit FixedDevice(bool tablet) : _tablet(tablet) {}
    [[nodiscard]] bool IsTablet() const override { return _tablet; }

private:
    bool _tablet;
};

class FixedGroup final : public Session::IAbTests {
public:
    explicit FixedGroup(bool on) : _on(on) {}
    [[nodiscard]] Session::NewLoopGroup GetNewLoopGroup() const override {
        return _on ? Session::NewLoopGroup::ab_newloop_on : Session::NewLoopGroup::ab_newloop_off;
    }

private:
    bool _on;
};

// A packaged language that outlives the screen's objects.
struct InLanguage {
    explicit InLanguage(const std::string& code)
        : language(Testing::PackagedLanguage(code)),
          listener(std::make_unique<Quillfern::Localization::LocalizationListener>(language.get())) {}
    std::unique_ptr<Quillfern::Localization::LocalizationController> language;
    std::unique_ptr<Quillfern::Localization::LocalizationListener> listener;
};

// The app's settings windows on a menu screen, in a packaged language.
struct SettingsScreen : OnDevice, InLanguage, Testing::MenuScreen {
    Testing::ExtraServices extra;

    explicit SettingsScreen(const char* profile = "phone-portrait", const std::string& code = "en",
                            bool newLoop = false)
        : OnDevice(profile),
          InLanguage(code),
          MenuScreen(Engine::Screen::IsTablet() ? 1024 : 375, Engine::Screen::IsTablet() ? 768 : 667) {
        extra.Bind<Session::IAbTests>(std::make_shared<FixedGroup>(newLoop));
        extra.Bind<Quillfern::Localization::ILocalizationController>(
            std::shared_ptr<Quillfern::Localization::ILocalizationController>(
                std::shared_ptr<void>(),
                static_cast<Quillfern::Localization::ILocalizationController*>(language.get())));
        AddSettingsWindowTemplates(*settings, {static_cast<float>(width), static_cast<float>(height)});
        manager->Initialize({settings}, std::make_shared<FixedDevice>(Engine::Screen::IsTablet()), listener.get());
    }
    // The windows go before the language they follow.
    ~SettingsScreen() { manager->Unload(); }
    SettingsScreenVc* Open() {
        auto* window = OpenSettingsScreen(*manager, "main_screen");
        RunFor(0.6f);
        return window;
    }
    // Clicks the centre of the active part named `name`.
    bool Press(const std::string& name) {
        auto* top = dynamic_cast<Engine::Component*>(manager->GetTop());
        auto* part = top ? Engine::FindDescendant(top->GetTransform(), name) : nullptr;
        if (!part || !part->GetGameObject().ActiveInHierarchy()) return false;
        const auto c = static_cast<Engine::UI::RectTransform*>(part)->GetWorldCorners();
        Click({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
        RunFor(0.6f);
        return true;
    }
    [[nodiscard]] bool Active(const std::string& name) const {
        auto* top = dynamic_cast<Engine::Component*>(manager->GetTop());
        auto* part = top ? Engine::FindDescendant(top->GetTransform(), name) : nullptr;
        return part && part->GetGameObject().ActiveInHierarchy();
    }
    [[nodiscard]] std::string TextOf(const std::string& name) const {
        auto* top = dynamic_cast<Engine::Component*>(manager->GetTop());
        auto* text = top ? Engine::FindPart<Engine::UI::Text>(*top, name) : nullptr;
        return text ? text->GetText() : "<none>";
    }
    void Shot(const std::string& name) {
        auto shot = Engine::UI::Testing::CaptureCanvases(width, height);
        ASSERT_TRUE(shot);
        std::string error;
        EXPECT_TRUE(Engine::UI::Testing::SaveScreenshot(*shot, name, error)) << error;
    }
};

TEST(SettingsScreenTest, TheNewLoopGroupDecidesTitleAndRows) {
    struct Case {
        bool newLoop;
        std::string title;
        bool gameplayRow;
    };
    for (const Case& c : {Case{false, "Settings", false}, Case{true, "Options", true}}) {
        SCOPED_TRACE(c.newLoop ? "new loop on" : "new loop off");
        SettingsScreen screen("phone-portrait", "en", c.newLoop);
        ASSERT_NE(screen.Open(), nullptr);
        EXPECT_EQ(screen.TextOf("Title"), c.title);
        EXPECT_EQ(screen.Active("GameplayButton"), c.gameplayRow);
        EXPECT_FALSE(screen.Active("SuitsModeButton"));
        EXPECT_FALSE(screen.Active("VibrationCell")) << "no vibrator on this device";
    }
}

TEST(SettingsScreenTest, SwitchesAndValuesShowTheRecordAndCloseSavesIt) {
    SettingsScreen screen;
    screen.data.profile->Settings.SetCurrentDrawMode(Core::DrawMode::Draw3);
    screen.data.scoring.Mode = Core::ETypeScore::Vegas;
    auto* window = screen.Open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(screen.data.updates->IsPaused()) << "the game clock stops while settings are open";
    EXPECT_EQ(screen.TextOf("DrawModeText"), "Draw 3");
    EXPECT_EQ(screen.TextOf("ScoringModeText"), "Vegas");
    EXPECT_EQ(screen.TextOf("PrivacyPreferencesText"), "Privacy preferences");

    ASSERT_TRUE(screen.Press("LeftHandToggle"));
    ASSERT_TRUE(screen.Press("AutolockToggle"));
    EXPECT_TRUE(screen.data.profile->Settings.LeftHand());
    EXPECT_TRUE(screen.data.profile->Settings.AutoLock());
    const auto writes = screen.data.files.Writes;
    ASSERT_TRUE(screen.Press("CloseButton"));
    EXPECT_GT(screen.data.files.Writes, writes) << "closing saves the settings record";
    EXPECT_FALSE(screen.data.updates->IsPaused());
    EXPECT_EQ(screen.data.Sent("g_settings_action", "action"),
              (std::vector<std::string>{"lefthand_on", "autolock_on"}));
    const auto actions = screen.data.Actions();
    ASSERT_FALSE(actions.empty());
    EXPECT_EQ(actions.back(), (std::pair<std::string, std::string>{"done", "settings"}));

    // The back key closes without the "done" report.
    screen.Open();
    const auto before = screen.data.Actions().size();
    screen.manager->BackKey();
    screen.RunFor(0.6f);
    EXPECT_EQ(screen.data.Actions().size(), before);
    EXPECT_FALSE(screen.data.updates->IsPaused());
}

TEST(SettingsScreenTest, SoundGoesOffAfterTheClickAndTouchesWaitForIt) {
    SettingsScreen screen;
    screen.Open();
    ASSERT_TRUE(screen.Press("SoundToggle"));
    EXPECT_TRUE(screen.data.audio->IsSoundsEnabled()) << "the click plays with sound still on";
    // While the click plays, the rows do not react.
    ASSERT_TRUE(screen.Press("DrawModeButton"));
    EXPECT_EQ(screen.manager->GetTop()->ScreenId(), "settings");
    screen.data.playback.FinishAll();
    EXPECT_FALSE(screen.data.audio->IsSoundsEnabled());
    ASSERT_TRUE(screen.Press("DrawModeButton"));
    EXPECT_EQ(screen.manager->GetTop()->ScreenId(), "draw_mode_screen");
}

TEST(SettingsScreenTest, RowsOpenTheirWindowsAndBackReturnsWithTheClockStillPaused) {
    SettingsScreen screen;
    screen.Open();
    ASSERT_TRUE(screen.Press("ScoringModeButton"));
    ASSERT_EQ(screen.manager->GetTop()->ScreenId(), "scoring_mode_screen");
    ASSERT_TRUE(screen.Press("VegasButton"));
    EXPECT_EQ(screen.data.scoring.Mode, Core::ETypeScore::Vegas);
    ASSERT_TRUE(screen.Press("BackButton"));
    ASSERT_EQ(screen.manager->GetTop()->ScreenId(), "settings");
    EXPECT_TRUE(screen.data.updates->IsPaused());
    EXPECT_EQ(screen.TextOf("ScoringModeText"), "Vegas");
    ASSERT_TRUE(screen.Press("AboutButton"));
    EXPECT_EQ(screen.manager->GetTop()->ScreenId(), "about_screen");
    EXPECT_EQ(screen.TextOf("AppName"), "Harrowdeck Solitaire");
}

TEST(SettingsScreenTest, Screenshots) {
    struct Shot {
        const char* profile;
        const char* language;
        const char* name;
    };
    for (const Shot& s :
         {Shot{"phone-portrait", "en", "Settings-phone-en"}, Shot{"phone-portrait", "ar", "Settings-phone-ar"},
          Shot{"tablet-landscape", "en", "Settings-tablet-en"}, Shot{"tablet-landscape", "ar", "Settings-tablet-ar"}}) {
        SCOPED_TRACE(s.name);
        SettingsScreen screen(s.profile, s.language);
        screen.data.profile->Settings.SetLeftHand(true);
        ASSERT_NE(screen.Open(), nullptr);
        screen.Shot(s.name);
        ASSERT_TRUE(screen.Press("AutolockToggle"));
        ASSERT_TRUE(screen.Press("GameplayButton") || screen.Press("ScoringModeButton"));
        screen.Shot(std::string(s.name) + "-sub");
    }
}

}  // namespace
}  // namespace Harrowdeck::Menus
