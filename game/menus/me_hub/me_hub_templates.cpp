#include "game/menus/me_hub/me_hub_templates.h"

#include "engine/core/template_parts.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/menus/me_hub/me_hub_panels.h"
#include "game/menus/settings/menu_label.h"
#include "game/menus/settings/settings_gameplay_vc.h"
#include "game/menus/settings/window_builder.h"
#include "sdk/ui/me/me_window_templates.h"
#include "sdk/ui/standard/tab_bar_template.h"
#include "sdk/ui/standard/toast_template.h"
#include "sdk/ui/windows/ui_scene_settings.h"

namespace Harrowdeck::Menus {

using namespace Build;
using Type = MeSettingsScriptableElementType;

namespace {

// A panel root stretched over the hub's content pane, its rows in a column.
std::shared_ptr<Engine::GameObject> PanelRoot(const std::string& name, Engine::Vector2 size) {
    auto root = TemplateRoot(name, size);
    Paint(*root, Colors::Page);
    auto group = root->AddComponent<Engine::UI::VerticalLayoutGroup>();
    group->padding = {16, 16, 16, 16};
    group->childForceExpandHeight = false;
    return root;
}

std::shared_ptr<Engine::GameObject> DrawModePanel(Engine::Vector2 size) {
    auto root = TemplateRoot("DrawModePanel", size);
    root->SetActive(false);
    root->AddComponent<Engine::UI::CanvasGroup>();
    Paint(*root, Colors::Page);
    auto header = Child(*root, "Header", {0, 1}, {1, 1}, {0, HeaderHeight}, {0, -HeaderHeight / 2});
    Paint(*header, Colors::Row);
    Label(*Child(*header, "Title", {0, 0}, {1, 1}, {-200, 0}), "settings_draw_mode", 18, Colors::Ink,
          Engine::HorizontalAlignment::Center, true);
    TextButton(*header, "BackButton", "common_back", {0, 0.5f}, {96, 40}, {56, 0}, {0, 0, 0, 0}, Colors::Accent);
    auto column = Child(*root, "Column", {0, 0}, {1, 1}, {0, -HeaderHeight}, {0, -HeaderHeight / 2});
    auto group = column->AddComponent<Engine::UI::VerticalLayoutGroup>();
    group->padding = {16, 16, 16, 16};
    group->childForceExpandHeight = false;
    for (const auto& [name, key] : std::array<std::pair<const char*, const char*>, 2>{
             {{"Draw1", "settings_drawmode_draw1"}, {"Draw3", "settings_drawmode_draw3"}}}) {
        auto& row = Row(*column, std::string(name) + "Button", key);
        row.AddComponent<Engine::UI::Button>();
        Checkmark(row, std::string(name) + "Chevron");
    }
    Note(*column, "Draw3Description", "", 44);
    root->AddComponent<DrawModeForMeWindow>();
    return root;
}

std::shared_ptr<Engine::GameObject> SettingsPanel(Engine::Vector2 size, std::shared_ptr<MeTemplateSettings> nested) {
    auto root = PanelRoot("SettingsPanel", size);
    static constexpr std::array<const char*, 6> kTitles{"settings_sound",          "settings_vibration",
                                                        "settings_autolock",       "settings_lefthand",
                                                        "settings_autofoundation", "settings_animated_scoring"};
    for (std::size_t i = 0; i < kTitles.size(); ++i) {
        auto& row = ToggleRow(*root, i == 1 ? "VibrationCell" : "SwitchRow" + std::to_string(i), kTitles[i],
                              SettingsToggleNames[i]);
        if (i == 3) RowLine(row, "LeftHandLine");
    }
    Spacer(*root);
    ButtonRow(*root, "DrawModeButton", "settings_draw_mode", "DrawModeText");
    ButtonRow(*root, "SuitsModeButton", "settings_suits_mode");
    root->AddComponent<SettingsForMeWindow>()->_settings = std::move(nested);
    return root;
}

std::shared_ptr<Engine::GameObject> AboutPanel(Engine::Vector2 size) {
    auto root = PanelRoot("AboutPanel", size);
    auto name = Engine::UI::RectTransform::Create("AppName", &root->GetTransform());
    name->AddComponent<Engine::UI::LayoutElement>()->SetPreferredHeight(44);
    Label(*name, "", 22, Colors::Ink, Engine::HorizontalAlignment::Center, true);
    Note(*root, "AppVersion", "", 28);
    for (const auto& [part, key] :
         std::array<std::pair<const char*, const char*>, 6>{{{"GamesButton", "settings_about_more_games"},
                                                             {"SiteButton", "settings_about_site"},
                                                             {"SocialButton", "settings_about_social"},
                                                             {"TermsButton", "settings_about_terms"},
                                                             {"PrivacyButton", "settings_about_privacy"},
                                                             {"LicensesButton", "settings_about_licenses"}}})
        ButtonRow(*root, part, key);
    Note(*root, "Copyright", "", 40);
    root->AddComponent<AboutForMeWindow>();
    return root;
}

}  // namespace

MeHubTemplates AddMeHubTemplates(Quillfern::UI::UiSceneSettings& settings, Engine::Vector2 size) {
    using namespace Quillfern::UI::Templates;
    Rect(Shelf()).SetSizeDelta(size);
    MeHubTemplates made;
    MeWindowTemplates me;
    settings.phone.Windows.push_back(me.view);
    settings.tablet.Windows.push_back(me.view);
    TabBarTemplate bar;
    made.tabBar = bar.root;
    made.toast = MakeToastTemplate();
    // The kit's controls read right to left in Arabic through the game's labels.
    for (const char* part : {"Title", "Subtitle"}) {
        for (const auto& control : {me.defaultButton, me.bigButton}) {
            if (auto* title = Engine::FindDescendant(control->GetTransform(), part))
                title->GetGameObject().AddComponent<MenuLabel>();
        }
    }
    if (auto* title = Engine::FindDescendant(me.window->GetTransform(), "ContentTitle"))
        title->GetGameObject().AddComponent<MenuLabel>();
    // Room between the entry groups, without a line.
    auto room = Quillfern::UI::Templates::MeWindowTemplates::ControlRoot("Room", 20);
    room->AddComponent<Quillfern::UI::MeWindowControlEmptySpace>();
    made.parts = {me.window, me.defaultButton, me.bigButton, me.space, room};
    made.parts.insert(made.parts.end(), bar.buttons.begin(), bar.buttons.end());

    const Engine::Vector2 pane{size.x, size.y - HeaderHeight};
    made.panels = std::make_shared<MeTemplateSettings>();
    auto nested = std::make_shared<MeTemplateSettings>();
    auto drawMode = DrawModePanel(pane);
    nested->TemplatesPhone.push_back({drawMode, Type::DrawMode});
    nested->TemplatesTablet.push_back({drawMode, Type::DrawMode});
    for (auto panel : {MeTemplateSetting{SettingsPanel(pane, nested), Type::Settings},
                       MeTemplateSetting{AboutPanel(pane), Type::AboutGame}}) {
        made.panels->TemplatesPhone.push_back(panel);
        made.panels->TemplatesTablet.push_back(panel);
        made.parts.push_back(panel.Content);
    }
    made.parts.push_back(drawMode);

    made.entries = std::make_shared<MeSettingsScriptable>();
    auto entry = [&](Type type, const std::shared_ptr<Engine::GameObject>& control, const std::string& title, int group,
                     int order, const std::string& action) {
        auto s = std::make_shared<MeWindowElementSettingsExtended>();
        s->ControlTemplate = control;
        s->Height = Rect(*control).SizeDelta().y;
        s->LocalizationKeyTitle = title;
        s->LocalizationKeyContentTitle = title;
        s->GroupId = group;
        s->GroupOrder = order;
        s->SpriteBackColor = Colors::Accent;
        s->ActionNameForAnalytics = action;
        made.entries->Elements.push_back({type, s});
    };
    // The fourth entry is the settings entry: tablets open it when the hub shows.
    entry(Type::EmptySpace, room, "", 0, 0, "");
    entry(Type::HowToPlay, me.defaultButton, "settings_how_to_play", 1, 0, "simpleMenu_tutorial");
    entry(Type::EmptySpace, room, "", 0, 0, "");
    entry(Type::Settings, me.defaultButton, "settings_title", 2, 0, "settings");
    entry(Type::AboutGame, me.defaultButton, "settings_about", 2, 1, "opt_about");
    entry(Type::EmptySpace, room, "", 0, 0, "");
    entry(Type::Help, me.defaultButton, "settings_help", 3, 0, "simpleMenu_help");
    entry(Type::MyTickets, me.defaultButton, "settings_my_tickets", 3, 1, "my_tickets");
    entry(Type::EmptySpace, room, "", 0, 0, "");
    entry(Type::PrivacyPreferences, me.defaultButton, "common_privacy_preferences", 4, 0,
          "settingsMenu_privacyPreferenses");
    entry(Type::PrivacyRights, me.defaultButton, "settings_privacy_rights", 4, 1, "settingsMenu_privacyRights");
    return made;
}

}  // namespace Harrowdeck::Menus
