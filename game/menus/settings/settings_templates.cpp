#include "game/menus/settings/settings_templates.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/template_parts.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/menus/animation/window_animation_controller.h"
#include "game/menus/settings/about_vc.h"
#include "game/menus/settings/cell_sprites.h"
#include "game/menus/settings/menu_label.h"
#include "game/menus/settings/mode_screens.h"
#include "game/menus/settings/scoring_mode_vc.h"
#include "game/menus/settings/settings_content.h"
#include "game/menus/settings/settings_gameplay_vc.h"
#include "game/menus/settings/settings_screen_vc.h"
#include "game/menus/settings/title_change_watch.h"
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

// Tags `o` as a member of a new-loop group's object list.
Engine::GameObject& Tagged(Engine::GameObject& o, SettingsRowGroup::Kind kind) {
    o.AddComponent<SettingsRowGroup>()->kind = kind;
    return o;
}

// Empty room named `name` between two row groups.
Engine::GameObject& NamedSpacer(Engine::GameObject& column, const std::string& name, float height = 20) {
    Spacer(column, height);
    auto& spacer = column.GetTransform().GetChild(column.GetTransform().ChildCount() - 1).GetGameObject();
    spacer.SetName(name);
    return spacer;
}

// A row's leading icon ("<name>") with its title moved to its right.
void LeadingIcon(Engine::GameObject& row, const std::string& name, const char* glyph) {
    auto icon = Child(row, name, {0, 0.5f}, {0, 0.5f}, {24, 24}, {28, 0});
    auto image = Paint(*icon, Colors::Accent);
    image->raycastTarget = false;
    Label(*Stretched(*icon, "Glyph"), "", 14, Colors::Accent, Engine::HorizontalAlignment::Center, true).SetText(glyph);
    if (auto* title = Engine::FindDescendant(row.GetTransform(), "RowTitle")) {
        auto& rect = static_cast<Engine::UI::RectTransform&>(*title);
        rect.SetOffsetMin({rect.OffsetMin().x + 36, rect.OffsetMin().y});
    }
}

// The height a row adds for a line of description under its title.
constexpr float DescriptionLine = 24;
// The description's box stands this far above its row's lower edge.
constexpr float DescriptionBottom = 2;

// Grows a row with its description under the title: a description that wraps (a longer text, another
// language, a narrower window) takes all its lines inside the row rather than running out under it.
// The row is its top line and the description's box, whose height follows the text's.
class DescriptionRowFit : public Engine::Behaviour {
public:
    DescriptionRowFit() = default;
    DescriptionRowFit(const DescriptionRowFit& other) : Engine::Behaviour(other), Part(other.Part) {}
    std::string Part;

protected:
    void LateUpdate() override {
        auto* description = Engine::FindPart<Engine::UI::Text>(*this, Part);
        if (!_watch.Changed(description)) return;
        const float box = std::max(DescriptionLine, description->PreferredHeight() + 4);
        auto& rect = Rect(description->GetGameObject());
        rect.SetSizeDelta({rect.SizeDelta().x, box});
        rect.SetAnchoredPosition({rect.AnchoredPosition().x, DescriptionBottom + box / 2});
        const float height = RowHeight + box;
        // The title's own fit keeps this height whenever it measures its title again.
        if (auto fit = GetComponent<RowTitleFit>()) fit->BaseHeight = height;
        auto element = GetComponent<Engine::UI::LayoutElement>();
        if (!element || std::abs(element->PreferredHeight() - height) < 0.5f) return;
        element->SetPreferredHeight(height);
        if (auto* column = dynamic_cast<Engine::UI::RectTransform*>(GetTransform().Parent()))
            Engine::UI::LayoutRebuilder::MarkLayoutForRebuild(*column);
    }

private:
    TitleChangeWatch _watch;
};

// Keeps a part of a row in the row's top line (as tall as a row of one line), `width` wide (a negative
// width is the row's width less that much) and centred `x` from the row's centre or right edge.
void TopLine(Engine::GameObject& part, float width, float x) {
    auto& rect = Rect(part);
    rect.SetAnchors({rect.AnchorMin().x, 1}, {rect.AnchorMax().x, 1});
    rect.SetSizeDelta({width, RowHeight});
    rect.SetAnchoredPosition({x, -RowHeight / 2});
}

}  // namespace

std::shared_ptr<Engine::GameObject> BuildSettingsScreen(Engine::Vector2 screen, bool tablet) {
    using Kind = SettingsRowGroup::Kind;
    auto parts = Window("SettingsScreen", screen, tablet, "settings_title", HeaderButton::None, HeaderButton::Close);
    auto& column = *parts.column;
    // The rows' backgrounds and lines are those of the old loop; the window re-shapes the rows the
    // new loop moves (the auto-lock row then ends no group, the left-hand row ends the first group, the
    // draw-mode row stands alone, how to play ends its group and help starts the next).
    const auto switches = SwitchRows(column, {0, 1, 2});
    Group(switches);
    // In the new loop the left-hand row follows the auto-lock row in one group.
    Tagged(RowLine(*switches.back(), "AutolockLine"), Kind::HighscoreActivated);
    NamedSpacer(column, "LeftHandSpacing");
    auto& leftHand = *SwitchRows(column, {3}).front();
    auto& scoring = Tagged(ButtonRow(column, "ScoringModeButton", "settings_scoring_mode", "ScoringModeText"),
                           Kind::HighscoreDeactivated);
    // The statistics row stays in both loops (the game scene's settings are its way in); in the new
    // loop it stands alone between the left-hand row and the draw-mode row.
    Tagged(NamedSpacer(column, "NewLoopStatisticsSpacing"), Kind::HighscoreActivated);
    auto& statistics = ButtonRow(column, "StatisticsButton", "settings_statistics");
    Tagged(NamedSpacer(column, "NewLoopDrawModeSpacing"), Kind::HighscoreActivated);
    NamedSpacer(column, "DrawModeUpSpacing");
    Group(
        {&leftHand, &scoring, &statistics, &ButtonRow(column, "DrawModeButton", "settings_draw_mode", "DrawModeText")});
    Tagged(*Engine::FindPartObject(*statistics.GetComponent<Engine::UI::Image>(), "StatisticsLine"),
           Kind::HighscoreDeactivated);
    // The new loop ends the first group with the left-hand row: its line goes with the rows below it.
    Tagged(*Engine::FindPartObject(*leftHand.GetComponent<Engine::UI::Image>(), "LeftHandLine"),
           Kind::HighscoreDeactivated);
    Group({&ButtonRow(column, "SuitsModeButton", "settings_suits_mode", "SuitsModeText")});
    Spacer(column);
    Group({&ButtonRow(column, "NoMoreMovesButton", "")});
    auto& gameplay = ButtonRow(column, "GameplayButton", "settings_gameplay");
    auto& howToPlay = ButtonRow(column, "HowToPlayButton", "settings_how_to_play");
    Group({&gameplay, &howToPlay});
    LeadingIcon(howToPlay, "HowToPlayIcon", "?");
    NamedSpacer(column, "HowToPlaySpacing");
    auto& help = ButtonRow(column, "HelpButton", "settings_help");
    LeadingIcon(help, "HelpIcon", "i");
    Group({&help, &ButtonRow(column, "MyTicketsButton", "settings_my_tickets"),
           &ButtonRow(column, "AboutButton", "settings_about")});
    // The how-to-play row's own line, shown in the old loop where help follows it in one group.
    RowLine(howToPlay, "HowToPlayLine");
    Spacer(column);
    auto& privacy = ButtonRow(column, "PrivacyPreferencesButton", "");
    Label(*Child(privacy, "PrivacyPreferencesText", {0, 0}, {1, 1}, {-136, 0}, {-52, 0}), "", 17, Colors::Ink);
    Group({&privacy, &ButtonRow(column, "PrivacyRightsButton", "settings_privacy_rights")});
    auto content = parts.root->AddComponent<SettingsContent>();
    content->_valueRows = {{"ScoringModeButton", "ScoringModeText"},
                           {"DrawModeButton", "DrawModeText"},
                           {"SuitsModeButton", "SuitsModeText"}};
    content->_privacyRows = {{"PrivacyPreferencesButton", "PrivacyPreferencesText"},
                             {"PrivacyRightsButton", "RowTitle"}};
    const auto& sprites = CellSprites::Rounded();
    content->_lastItemSprite = sprites.last;
    content->_middleItemSprite = sprites.middle;
    auto window = parts.root->AddComponent<SettingsScreenVc>();
    window->_firstCellSprite = sprites.first;
    window->_midleCellSprite = sprites.middle;
    window->_lastCellSprite = sprites.last;
    window->_singleCellSprite = sprites.single;
    window->_oldHowToPlaySprite = window->_oldHelpSprite = sprites.ringIcon;
    window->_newHowToPlaySprite = window->_newHelpSprite = sprites.discIcon;
    return parts.root;
}

std::shared_ptr<Engine::GameObject> BuildGameplayWindow(Engine::Vector2 screen, bool tablet) {
    auto parts =
        Window("GameplaySettings", screen, tablet, "settings_gameplay", HeaderButton::Back, HeaderButton::Done);
    GameplayRows(*parts.column);
    parts.root->AddComponent<SettingsGameplayVc>()->_singleLineSprite = CellSprites::Rounded().single;
    return parts.root;
}

std::shared_ptr<Engine::GameObject> BuildScoringModeWindow(Engine::Vector2 screen, bool tablet) {
    auto parts = Window("ScoringMode", screen, tablet, "settings_scoring_mode", HeaderButton::Back, HeaderButton::Done);
    auto& column = *parts.column;
    const std::array<std::pair<const char*, const char*>, 3> modes{{{"Standard", "settings_scorringmode_standard"},
                                                                    {"Vegas", "settings_game_vegas"},
                                                                    {"Prank", "settings_scorringmode_prank"}}};
    std::vector<Engine::GameObject*> rows;
    for (const auto& [name, key] : modes) {
        auto& row = Row(column, std::string(name) + "Button", key);
        row.AddComponent<Engine::UI::Button>();
        Checkmark(row, std::string(name) + "Chevron");
        rows.push_back(&row);
    }
    Group(rows);
    Spacer(column);
    auto& cumulative = Row(column, "VegasCumulativeRow", "settings_vegas_cumulative");
    TextButton(cumulative, "VegasCumulativeButton", "", {1, 0.5f}, {110, 34}, {-65, 0}, Colors::Accent, Colors::Row,
               "VegasCumulativeButtonText");
    auto& income = Row(column, "VegasCurrentIncome", "settings_vegas_reset");
    TextButton(income, "VegasCurrentIncomeResetButton", "settings_reset", {1, 0.5f}, {110, 34}, {-65, 0}, Colors::Off,
               Colors::Ink);
    Group({&cumulative, &income});
    return Finish<ScoringModeVc>(parts);
}

std::shared_ptr<Engine::GameObject> BuildDrawModeWindow(Engine::Vector2 screen, bool tablet) {
    auto parts = Window("DrawMode", screen, tablet, "settings_draw_mode", HeaderButton::Back, HeaderButton::Done);
    auto& column = *parts.column;
    auto& draw1 = Row(column, "Draw1Button", "settings_drawmode_draw1");
    draw1.AddComponent<Engine::UI::Button>();
    Checkmark(draw1, "Draw1Chevron");
    // The description of draw three is the second line of its own row, so that it never reads as
    // the description of the mode ticked above it.
    auto& draw3 = Row(column, "Draw3Button", "settings_drawmode_draw3", RowHeight + DescriptionLine);
    draw3.AddComponent<Engine::UI::Button>();
    TopLine(*Engine::FindPartObject(*draw3.GetComponent<Engine::UI::Image>(), "RowTitle"), -104, -36);
    TopLine(Checkmark(draw3, "Draw3Chevron"), 28, -24);
    auto description = Child(draw3, "Draw3Description", {0, 0}, {1, 0}, {-104, DescriptionLine},
                             {-36, DescriptionBottom + DescriptionLine / 2});
    auto& describing = Label(*description, "settings_drawmode_draw3_description", 14, Colors::Quiet);
    auto wrapped = describing.Settings();
    wrapped.wrap = true;
    describing.SetSettings(wrapped);
    draw3.AddComponent<DescriptionRowFit>()->Part = "Draw3Description";
    Group({&draw1, &draw3});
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
    std::vector<Engine::GameObject*> rows;
    for (const char* n : {"1", "2", "4"}) {
        auto& row = Row(*parts.column, std::string("Suits") + n + "Button", "");
        row.AddComponent<Engine::UI::Button>();
        Label(*Child(row, "Count", {0, 0}, {1, 1}, {-136, 0}, {-52, 0}), "", 17, Colors::Ink).SetText(n);
        Checkmark(row, std::string("Suits") + n + "Chevron");
        rows.push_back(&row);
    }
    Group(rows);
    return Finish<SuitsModeScreenVc>(parts);
}

std::shared_ptr<Engine::GameObject> BuildAboutWindow(Engine::Vector2 screen, bool tablet) {
    auto parts = Window("About", screen, tablet, "settings_about", HeaderButton::Back, HeaderButton::Done);
    auto content = parts.root->AddComponent<SettingsContent>();
    content->_privacyRows = AboutRows(*parts.column);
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
