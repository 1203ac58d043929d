#include "game/menus/settings/settings_templates.h"

#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/menus/animation/window_animation_controller.h"
#include "game/menus/settings/about_vc.h"
#include "game/menus/settings/menu_label.h"
#include "game/menus/settings/mode_screens.h"
#include "game/menus/settings/scoring_mode_vc.h"
#include "game/menus/settings/settings_content.h"
#include "game/menus/settings/settings_gameplay_vc.h"
#include "game/menus/settings/settings_screen_vc.h"
#include "game/menus/settings/tooltip.h"
#include "game/menus/settings/window_builder.h"
#include "sdk/ui/windows/ui_scene_settings.h"

namespace Harrowdeck::Menus {

using namespace Build;

namespace {

template <typename W>
std::shared_ptr<Engine::GameObject> Finish(WindowParts& parts) {
    parts.root->AddComponent<W>();
    return parts.root;
}

// The toggle rows of `switches` (indexes into the shared switch table).
void SwitchRows(Engine::GameObject& column, std::initializer_list<std::size_t> switches) {
    static constexpr std::array<const char*, 6> kTitles{"settings_sound",          "settings_vibration",
                                                        "settings_autolock",       "settings_lefthand",
                                                        "settings_autofoundation", "settings_animated_scoring"};
    for (const std::size_t i : switches) {
        auto& row = ToggleRow(column, i == 1 ? "VibrationCell" : std::string("SwitchRow") + std::to_string(i),
                              kTitles[i], SettingsToggleNames[i]);
        if (i == 3) RowLine(row, "LeftHandLine");
    }
}

}  // namespace

std::shared_ptr<Engine::GameObject> BuildSettingsScreen(Engine::Vector2 screen, bool tablet) {
    auto parts = Window("SettingsScreen", screen, tablet, "settings_title", HeaderButton::None, HeaderButton::Close);
    auto& column = *parts.column;
    SwitchRows(column, {0, 1, 2, 3});
    Spacer(column);
    ButtonRow(column, "ScoringModeButton", "settings_scoring_mode", "ScoringModeText");
    ButtonRow(column, "DrawModeButton", "settings_draw_mode", "DrawModeText");
    ButtonRow(column, "SuitsModeButton", "settings_suits_mode", "SuitsModeText");
    ButtonRow(column, "GameplayButton", "settings_gameplay");
    ButtonRow(column, "StatisticsButton", "settings_statistics");
    Spacer(column);
    ButtonRow(column, "HowToPlayButton", "settings_how_to_play");
    ButtonRow(column, "HelpButton", "settings_help");
    ButtonRow(column, "MyTicketsButton", "settings_my_tickets");
    ButtonRow(column, "AboutButton", "settings_about");
    Spacer(column);
    auto& privacy = ButtonRow(column, "PrivacyPreferencesButton", "");
    Label(*Child(privacy, "PrivacyPreferencesText", {0, 0}, {1, 1}, {-136, 0}, {-52, 0}), "", 17, Colors::Ink);
    ButtonRow(column, "PrivacyRightsButton", "settings_privacy_rights");
    auto content = parts.root->AddComponent<SettingsContent>();
    content->_valueRows = {{"ScoringModeButton", "ScoringModeText"},
                           {"DrawModeButton", "DrawModeText"},
                           {"SuitsModeButton", "SuitsModeText"}};
    content->_privacyRows = {{"PrivacyPreferencesButton", "PrivacyPreferencesText"},
                             {"PrivacyRightsButton", "RowTitle"}};
    return Finish<SettingsScreenVc>(parts);
}

std::shared_ptr<Engine::GameObject> BuildGameplayWindow(Engine::Vector2 screen, bool tablet) {
    auto parts =
        Window("GameplaySettings", screen, tablet, "settings_gameplay", HeaderButton::Back, HeaderButton::Done);
    auto& column = *parts.column;
    SwitchRows(column, {0, 1, 2, 3, 4, 5});
    Spacer(column);
    ButtonRow(column, "DrawModeButton", "settings_draw_mode", "DrawModeText");
    ButtonRow(column, "SuitsModeButton", "settings_suits_mode");
    return Finish<SettingsGameplayVc>(parts);
}

std::shared_ptr<Engine::GameObject> BuildScoringModeWindow(Engine::Vector2 screen, bool tablet) {
    auto parts = Window("ScoringMode", screen, tablet, "settings_scoring_mode", HeaderButton::Back, HeaderButton::Done);
    auto& column = *parts.column;
    const std::array<std::pair<const char*, const char*>, 3> modes{{{"Standard", "settings_scorringmode_standard"},
                                                                    {"Vegas", "settings_game_vegas"},
                                                                    {"Prank", "settings_scorringmode_prank"}}};
    for (const auto& [name, key] : modes) {
        auto& row = Row(column, std::string(name) + "Button", key);
        row.AddComponent<Engine::UI::Button>();
        Checkmark(row, std::string(name) + "Chevron");
    }
    Spacer(column);
    auto& cumulative = Row(column, "VegasCumulativeRow", "settings_vegas_cumulative");
    TextButton(cumulative, "VegasCumulativeButton", "", {1, 0.5f}, {110, 34}, {-65, 0}, Colors::Accent, Colors::Row,
               "VegasCumulativeButtonText");
    auto& income = Row(column, "VegasCurrentIncome", "settings_vegas_reset");
    TextButton(income, "VegasCurrentIncomeResetButton", "settings_reset", {1, 0.5f}, {110, 34}, {-65, 0}, Colors::Off,
               Colors::Ink);
    return Finish<ScoringModeVc>(parts);
}

std::shared_ptr<Engine::GameObject> BuildDrawModeWindow(Engine::Vector2 screen, bool tablet) {
    auto parts = Window("DrawMode", screen, tablet, "settings_draw_mode", HeaderButton::Back, HeaderButton::Done);
    auto& column = *parts.column;
    for (const auto& [name, key] : std::array<std::pair<const char*, const char*>, 2>{
             {{"Draw1", "settings_drawmode_draw1"}, {"Draw3", "settings_drawmode_draw3"}}}) {
        auto& row = Row(column, std::string(name) + "Button", key);
        row.AddComponent<Engine::UI::Button>();
        Checkmark(row, std::string(name) + "Chevron");
    }
    Note(column, "Draw3Description", "settings_drawmode_draw3_description", 44);
    // The bubble that tells of the change once per opening: it hangs from the chosen mode's check mark
    // towards the row's title and stays at scale 0 until it opens.
    auto tooltip = Child(*parts.root, "Tooltip", {0.5f, 0.5f}, {0.5f, 0.5f}, {260, 56});
    auto bubble = Child(*tooltip, "Bubble", {0.5f, 0.5f}, {0.5f, 0.5f}, {260, 56});
    // Its top edge under the row of the mark (half a row below the mark).
    Rect(*bubble).SetPivot({1, 1 + RowHeight / 2 / 56});
    Rect(*bubble).SetLocalScale({0, 0, 1});
    Paint(*bubble, Colors::Ink)->raycastTarget = false;
    auto& text = Label(*Child(*bubble, "Text", {0, 0}, {1, 1}, {-20, 0}), "settings_drawmode_changed", 14, Colors::Row,
                       Engine::HorizontalAlignment::Center);
    auto settings = text.Settings();
    settings.wrap = true;
    text.SetSettings(settings);
    tooltip->AddComponent<Tooltip>()->_bubble = &Rect(*bubble);
    return Finish<DrawModeScreenVc>(parts);
}

std::shared_ptr<Engine::GameObject> BuildSuitsModeWindow(Engine::Vector2 screen, bool tablet) {
    auto parts = Window("SuitsMode", screen, tablet, "settings_suits_mode", HeaderButton::Back, HeaderButton::Done);
    for (const char* n : {"1", "2", "4"}) {
        auto& row = Row(*parts.column, std::string("Suits") + n + "Button", "");
        row.AddComponent<Engine::UI::Button>();
        Label(*Child(row, "Count", {0, 0}, {1, 1}, {-136, 0}, {-52, 0}), "", 17, Colors::Ink).SetText(n);
        Checkmark(row, std::string("Suits") + n + "Chevron");
    }
    return Finish<SuitsModeScreenVc>(parts);
}

std::shared_ptr<Engine::GameObject> BuildAboutWindow(Engine::Vector2 screen, bool tablet) {
    auto parts = Window("About", screen, tablet, "settings_about", HeaderButton::Back, HeaderButton::Done);
    auto& column = *parts.column;
    auto name = Engine::UI::RectTransform::Create("AppName", &column.GetTransform());
    name->AddComponent<Engine::UI::LayoutElement>()->SetPreferredHeight(44);
    Label(*name, "", 22, Colors::Ink, Engine::HorizontalAlignment::Center, true);
    Note(column, "AppVersion", "", 28);
    Spacer(column, 12);
    const std::array<std::pair<const char*, const char*>, 6> links{{{"GamesButton", "settings_about_more_games"},
                                                                    {"SiteButton", "settings_about_site"},
                                                                    {"SocialButton", "settings_about_social"},
                                                                    {"TermsButton", "settings_about_terms"},
                                                                    {"PrivacyButton", "settings_about_privacy"},
                                                                    {"LicensesButton", "settings_about_licenses"}}};
    auto content = parts.root->AddComponent<SettingsContent>();
    for (const auto& [part, key] : links) {
        ButtonRow(column, part, key);
        content->_privacyRows.emplace_back(part, "RowTitle");
    }
    Spacer(column, 12);
    Note(column, "Copyright", "", 40);
    return Finish<AboutVc>(parts);
}

void AddSettingsTemplates(Quillfern::UI::UiSceneSettings& settings, Engine::Vector2 phone, Engine::Vector2 tablet) {
    using Builder = std::shared_ptr<Engine::GameObject> (*)(Engine::Vector2, bool);
    for (Builder build : {&BuildSettingsScreen, &BuildGameplayWindow, &BuildScoringModeWindow, &BuildDrawModeWindow,
                          &BuildSuitsModeWindow, &BuildAboutWindow}) {
        for (const bool isTablet : {false, true}) {
            auto root = build(isTablet ? tablet : phone, isTablet);
            auto window = root->GetComponent<Quillfern::UI::AbstractWindowViewController>();
            auto& list = isTablet ? settings.tablet.ViewControllers : settings.phone.ViewControllers;
            list.push_back(window);
        }
    }
}

}  // namespace Harrowdeck::Menus
