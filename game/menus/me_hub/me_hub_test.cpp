#include "game/menus/me_hub/me_hub_entries.h"

#include <gtest/gtest.h>

#include "game/menus/me_hub/me_hub_panels.h"
#include "game/menus/me_hub/testing/menu_windows_screen.h"
#include "sdk/ui/me/me_window_controller.h"

namespace Harrowdeck::Menus {
namespace {

using Testing::MenuWindowsScreen;

// The app's hub on a menu screen.
struct HubScreen : MenuWindowsScreen {
    MeHub hub;
    Quillfern::UI::MeWindowController* window = nullptr;

    explicit HubScreen(const char* profile = "phone-portrait", const std::string& code = "en")
        : MenuWindowsScreen(profile, code) {
        hub = AddMeHub(*settings, {static_cast<float>(width), static_cast<float>(height)}, Engine::Screen::IsTablet());
        manager->Initialize({settings}, std::make_shared<Testing::FixedDevice>(Engine::Screen::IsTablet()),
                            listener.get());
    }
    ~HubScreen() {
        manager->Unload();
        hub.wrapper->Dispose();
    }
    void Open() {
        window = OpenMeHub(hub, *manager);
        RunFor(0.6f);
    }
    // Taps the hub's active part named `name`; false when there is none.
    bool PressInHub(const std::string& name) {
        auto* part = Engine::FindDescendant(window->View()->GetTransform(), name);
        if (!part || !part->GetGameObject().ActiveInHierarchy()) return false;
        Tap(*part);
        return true;
    }
    [[nodiscard]] std::string HubText(const std::string& name) {
        auto* text = Engine::FindPart<Engine::UI::Text>(*window->View(), name);
        return text ? text->GetText() : "<none>";
    }
    // The entry control titled `key`.
    Quillfern::UI::MeWindowElementModel* Entry(const std::string& key) {
        for (const auto& m : window->Models())
            if (m->Settings->LocalizationKeyTitle == key) return m.get();
        return nullptr;
    }
};

TEST(MeHubTest, EntriesFollowTheirAvailabilityAndOpenTheirPanels) {
    HubScreen screen;
    screen.Open();
    ASSERT_NE(screen.window, nullptr);
    EXPECT_EQ(screen.manager->GetTop()->ScreenId(), "me");
    EXPECT_EQ(screen.data.navigator->Placement, "me");
    EXPECT_EQ(screen.window->CurrentModel(), nullptr) << "a phone opens no panel by itself";
    auto* tickets = screen.Entry("settings_my_tickets");
    ASSERT_NE(tickets, nullptr);
    EXPECT_FALSE(tickets->SpawnedControl->IsShown()) << "no support replies yet";
    auto* privacy = screen.Entry("common_privacy_preferences");
    ASSERT_NE(privacy, nullptr);
    EXPECT_FALSE(privacy->SpawnedControl->IsShown()) << "no consent module says it is available";

    // The first reply latches the tickets flag and the entry shows.
    screen.data.profile->Settings.SetZendeskTicketsShown(true);
    screen.RunFor(0.2f);
    EXPECT_TRUE(tickets->SpawnedControl->IsShown());

    auto* settingsEntry = screen.Entry("settings_title");
    ASSERT_NE(settingsEntry, nullptr);
    screen.Tap(settingsEntry->SpawnedControl->GetTransform());
    ASSERT_NE(settingsEntry->SpawnedContent, nullptr);
    EXPECT_NE(dynamic_cast<SettingsForMeWindow*>(settingsEntry->SpawnedContent), nullptr);
    EXPECT_EQ(screen.data.Sent("g_screen", "screen").back(), "optional_settings");
    // The panel's switches store what the player flips.
    ASSERT_TRUE(screen.PressInHub("LeftHandToggle"));
    EXPECT_TRUE(screen.data.profile->Settings.LeftHand());
    screen.Shot("MeHub-phone-en-settings");
}

TEST(MeHubTest, TheDrawModePanelSlidesOverTheSettingsPanelAndBackRestoresTheBackKey) {
    HubScreen screen;
    screen.Open();
    screen.Tap(screen.Entry("settings_title")->SpawnedControl->GetTransform());
    auto* panel = dynamic_cast<SettingsForMeWindow*>(screen.Entry("settings_title")->SpawnedContent);
    ASSERT_NE(panel, nullptr);
    panel->OpenNestedContent(MeSettingsScriptableElementType::DrawMode, DrawModeForMeWindow::Screen);
    screen.RunFor(0.5f);
    ASSERT_TRUE(screen.PressInHub("Draw3Button"));
    EXPECT_EQ(screen.data.profile->Settings.CurrentDrawMode(), Core::DrawMode::Draw3);
    EXPECT_EQ(screen.HubText("DrawModeText"), "Draw 3") << "the settings panel follows the record";
    screen.manager->BackKey();
    screen.RunFor(0.5f);
    EXPECT_EQ(screen.data.Sent("g_settings_action", "action").back(), "draw3_on");
    EXPECT_EQ(screen.data.navigator->Placement, "optional_settings");
    EXPECT_FALSE(Engine::FindPartObject(*panel, "DrawModePanel(Clone)") &&
                 Engine::FindPartObject(*panel, "DrawModePanel(Clone)")->ActiveSelf());
}

TEST(MeHubTest, Screenshots) {
    struct Shot {
        const char* profile;
        const char* language;
        const char* name;
    };
    for (const Shot& s :
         {Shot{"phone-portrait", "en", "MeHub-phone-en"}, Shot{"phone-portrait", "ar", "MeHub-phone-ar"},
          Shot{"tablet-landscape", "en", "MeHub-tablet-en"}, Shot{"tablet-landscape", "ar", "MeHub-tablet-ar"}}) {
        SCOPED_TRACE(s.name);
        HubScreen screen(s.profile, s.language);
        screen.Open();
        ASSERT_NE(screen.window, nullptr);
        screen.Shot(s.name);
        screen.Tap(screen.Entry("settings_about")->SpawnedControl->GetTransform());
        screen.Shot(std::string(s.name) + "-about");
    }
}

}  // namespace
}  // namespace Harrowdeck::Menus
