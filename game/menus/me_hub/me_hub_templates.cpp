/*
 * Builds, in code, the object trees that serve as templates for the hub: its controls, tab labels,
 * game panels and list of entries. PanelRoot and NestedPanel make the two kinds of frame, the
 * panel builders fill them with rows and add the matching panel class last, and
 * BuildMeHubTemplates gathers the results in one MeHubTemplates. The part names given here are a
 * contract, because the panel classes look their parts up by the same names in OnInit. The nested
 * panels are made before the settings panel, which receives them as its own template set.
 */
#include "game/menus/me_hub/me_hub_templates.h"

#include "engine/core/template_parts.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/menus/common/themed_backgrounds.h"
#include "game/menus/me_hub/me_entry_buttons.h"
#include "game/menus/me_hub/me_hub_panels.h"
#include "game/menus/settings/cell_sprites.h"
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
    // Rows keep their own height instead of being stretched to fill the column.
    group->childForceExpandHeight = false;
    return root;
}

// A nested panel: hidden, a header with its title and back button over a column of rows.
std::pair<std::shared_ptr<Engine::GameObject>, Engine::GameObject*> NestedPanel(const std::string& name,
                                                                                const std::string& titleKey,
                                                                                Engine::Vector2 size) {
    auto root = TemplateRoot(name, size);
    // Copies start out inactive as well, until MeNestedPanel::Show switches them on.
    root->SetActive(false);
    // It lies over the settings panel, out of that panel's column of rows.
    root->AddComponent<Engine::UI::LayoutElement>()->SetIgnoreLayout(true);
    // MeNestedPanel fades the panel through this group's alpha while it slides.
    root->AddComponent<Engine::UI::CanvasGroup>();
    Paint(*root, Colors::Page);
    // The header hangs from the top edge, its centre half its height below it. With a height of 60
    // the centre lies 30 down and the strip covers the top 60 units.
    auto header = Child(*root, "Header", {0, 1}, {1, 1}, {0, HeaderHeight}, {0, -HeaderHeight / 2});
    Paint(*header, Colors::Row);
    Label(*Child(*header, "Title", {0, 0}, {1, 1}, {-200, 0}), titleKey, 18, Colors::Ink,
          Engine::HorizontalAlignment::Center, true);
    TextButton(*header, "BackButton", "common_back", {0, 0.5f}, {96, 40}, {56, 0}, {0, 0, 0, 0}, Colors::Accent);
    // The column fills what the header leaves. With a header of 60 it is 60 shorter than the
    // panel, and moving its centre down by 30 takes the whole loss from the top, so the bottom
    // edges still meet.
    auto column = Child(*root, "Column", {0, 0}, {1, 1}, {0, -HeaderHeight}, {0, -HeaderHeight / 2});
    auto group = column->AddComponent<Engine::UI::VerticalLayoutGroup>();
    group->padding = {16, 16, 16, 16};
    group->childForceExpandHeight = false;
    // The column pointer is a plain one into root's tree, so it is good only as long as the caller
    // holds root.
    return {root, column.get()};
}

std::shared_ptr<Engine::GameObject> DrawModePanel(Engine::Vector2 size) {
    auto [root, column] = NestedPanel("DrawModePanel", "settings_draw_mode", size);
    std::vector<Engine::GameObject*> rows;
    for (const auto& [name, key] : std::array<std::pair<const char*, const char*>, 2>{
             {{"Draw1", "settings_drawmode_draw1"}, {"Draw3", "settings_drawmode_draw3"}}}) {
        // The prefixes give "Draw1Button", "Draw1Chevron" and so on, the names
        // DrawModeForMeWindow::OnInit searches for. A renamed prefix would leave that panel with
        // null parts and a row that does nothing.
        auto& row = Row(*column, std::string(name) + "Button", key);
        row.AddComponent<Engine::UI::Button>();
        Checkmark(row, std::string(name) + "Chevron");
        rows.push_back(&row);
    }
    Group(rows);
    // The note starts empty because its wording depends on NewLoopOn;
    // DrawModeForMeWindow::ShowLogic fills it in at each showing.
    Note(*column, "Draw3Description", "", 44);
    root->AddComponent<DrawModeForMeWindow>();
    return root;
}

std::shared_ptr<Engine::GameObject> SuitsModePanel(Engine::Vector2 size) {
    auto [root, column] = NestedPanel("SuitsModePanel", "settings_suits_mode", size);
    std::vector<Engine::GameObject*> rows;
    for (const auto mode : SuitsModeChoice::Modes) {
        // SuitsModeChoice::PartName makes the names both here and in SuitsModeForMeWindow::OnInit,
        // so the two sides cannot drift apart. The title key is empty, as the label below carries
        // the row's text.
        auto& row = Row(*column, SuitsModeChoice::PartName(mode, "Button"), "");
        row.AddComponent<Engine::UI::Button>();
        // The count is the enum's own number, so a mode with the value 2 reads "2". The label is
        // 136 narrower than the row and shifted 52 to the left, which leaves 68 - 52 = 16 units
        // free on the left and 68 + 52 = 120 on the right, where the tick has its room.
        Label(*Child(row, "Count", {0, 0}, {1, 1}, {-136, 0}, {-52, 0}), "", 17, Colors::Ink)
            .SetText(std::to_string(static_cast<int>(mode)));
        Checkmark(row, SuitsModeChoice::PartName(mode, "Chevron"));
        rows.push_back(&row);
    }
    Group(rows);
    root->AddComponent<SuitsModeForMeWindow>();
    return root;
}

std::shared_ptr<Engine::GameObject> SettingsPanel(Engine::Vector2 size, std::shared_ptr<MeTemplateSettings> nested) {
    auto root = PanelRoot("SettingsPanel", size);
    GameplayRows(*root);
    // The hub is the menus' way to the settings when the Me tab is on, so the statistics are reached from here.
    Spacer(*root);
    Group({&ButtonRow(*root, "StatisticsButton", "settings_statistics")});
    auto panel = root->AddComponent<SettingsForMeWindow>();
    // OpenNestedContent takes its templates from this set. Without it the draw-mode button would
    // still click and report, but no panel would open.
    panel->_settings = std::move(nested);
    // ShowLogic gives this sprite to the left-hand row when the draw row is hidden.
    panel->_singleLineSprite = CellSprites::Rounded().single;
    return root;
}

std::shared_ptr<Engine::GameObject> AboutPanel(Engine::Vector2 size) {
    auto root = PanelRoot("AboutPanel", size);
    // The rows come from the shared about builder, and AboutForMeWindow finds them again through
    // FindAboutParts.
    AboutRows(*root);
    root->AddComponent<AboutForMeWindow>();
    return root;
}

}  // namespace

// Phone and tablet get the same view object, so a change to it shows on both.
void AddMeHubWindow(Quillfern::UI::UiSceneSettings& settings, const MeHubTemplates& templates) {
    settings.phone.Windows.push_back(templates.view);
    settings.tablet.Windows.push_back(templates.view);
}

MeHubTemplates BuildMeHubTemplates(Engine::Vector2 size) {
    using namespace Quillfern::UI::Templates;
    Rect(Shelf()).SetSizeDelta(size);
    MeHubTemplates made;
    MeWindowTemplates me;
    made.view = me.view;
    made.size = size;
    TabBarTemplate bar;
    made.tabBar = bar.root;
    // The tabs show the menus' own labels in the current language; the window mirrors itself in
    // right-to-left languages (the tabs then read from the right), and each label undoes that on itself.
    for (const auto& button : bar.buttons) {
        auto tab = button->GetComponent<Quillfern::UI::TabBarButton>();
        if (!tab) continue;
        // Tab types without a case below leave this null and keep the icon and label key they came
        // with.
        const char* picture = nullptr;
        switch (tab->Type) {
            case Quillfern::UI::TabBarButtonType::Main:
                tab->LabelKey = "tab_bar_main";
                picture = MenuThemeKeys::TabMain;
                break;
            case Quillfern::UI::TabBarButtonType::DailyChallenge:
                tab->LabelKey = "tab_bar_daily";
                picture = MenuThemeKeys::TabDaily;
                break;
            case Quillfern::UI::TabBarButtonType::Me:
                tab->LabelKey = "tab_bar_me";
                picture = MenuThemeKeys::TabMe;
                break;
            default:
                break;
        }
        if (auto* icon = Engine::FindDescendant(button->GetTransform(), "Icon"); icon && picture)
            ThemePicture(icon->GetGameObject(), picture);
        // The label copies the tab's key, so this has to follow the switch that sets it.
        if (auto* label = Engine::FindDescendant(button->GetTransform(), "Label"))
            label->GetGameObject().AddComponent<MenuLabel>()->Key = tab->LabelKey;
    }
    made.toast = MakeToastTemplate();
    // The game's entries: buttons whose height follows their title, and the privacy entry.
    auto textButton = Quillfern::UI::Templates::MeWindowTemplates::DefaultButtonParts("TextButton");
    textButton->AddComponent<MeButtonHarrowdeck>();
    auto privacyButton = Quillfern::UI::Templates::MeWindowTemplates::DefaultButtonParts("PrivacyButton");
    privacyButton->AddComponent<PrivacyPreferencesMeWindowControlDefaultButton>();
    // The kit's controls read right to left in Arabic through the game's labels.
    for (const char* part : {"Title", "Subtitle"}) {
        // A control without one of the two parts is passed over.
        for (const auto& control : {me.defaultButton, me.bigButton, textButton, privacyButton}) {
            if (auto* title = Engine::FindDescendant(control->GetTransform(), part))
                title->GetGameObject().AddComponent<MenuLabel>();
        }
    }
    // The text-sized entries and the privacy entry wrap a title longer than the row onto a second
    // line and grow with it (the window lays the entries under them out again), at the size of
    // the other entries' titles.
    for (const auto& control : {textButton, privacyButton}) {
        auto* title = Engine::FindDescendant(control->GetTransform(), "Title");
        auto text = title ? title->GetGameObject().GetComponent<Engine::UI::Text>() : nullptr;
        if (!text) continue;
        // The settings are edited in a local copy, so they take effect only once SetSettings
        // writes them back. Automatic sizing is turned off together with wrapping on, since a long
        // title would otherwise be shrunk instead of growing the row.
        auto settings = text->Settings();
        settings.wrap = true;
        settings.autoSize = false;
        text->SetSettings(settings);
    }
    if (auto* title = Engine::FindDescendant(me.window->GetTransform(), "ContentTitle"))
        title->GetGameObject().AddComponent<MenuLabel>();
    // The page's back sign follows the direction too, and points the other way there.
    if (auto* back = Engine::FindDescendant(me.window->GetTransform(), "ContentBackButton")) {
        if (auto* sign = Engine::FindDescendant(*back, "Label"))
            sign->GetGameObject().AddComponent<MenuLabel>()->MirroredText = ">";
    }
    // Room between the entry groups, without a line.
    auto room = Quillfern::UI::Templates::MeWindowTemplates::ControlRoot("Room", 20);
    room->AddComponent<Quillfern::UI::MeWindowControlEmptySpace>();
    // Window, controls and tab buttons are listed here and the four panels join them below; the
    // view, the tab bar and the toast have fields of their own.
    made.parts = {me.window, me.defaultButton, me.bigButton, me.space, room, textButton, privacyButton};
    made.parts.insert(made.parts.end(), bar.buttons.begin(), bar.buttons.end());

    // Panels are built for the area under the page header. A hub of 400 by 800 with a header of 60
    // gives a pane of 400 by 740.
    const Engine::Vector2 pane{size.x, size.y - HeaderHeight};
    made.panels = std::make_shared<MeTemplateSettings>();
    // Two sets are kept apart: made.panels holds the panels that belong to hub entries, while
    // nested goes to the settings panel alone for the ones it opens over itself.
    auto nested = std::make_shared<MeTemplateSettings>();
    auto drawMode = DrawModePanel(pane);
    auto suitsMode = SuitsModePanel(pane);
    for (const MeTemplateSetting& panel :
         {MeTemplateSetting{drawMode, Type::DrawMode}, MeTemplateSetting{suitsMode, Type::SuitsMode}}) {
        // Both lists get the same template, so the tablet flag that OpenNestedContent passes to
        // GetTemplate makes no difference to the panel's content.
        nested->TemplatesPhone.push_back(panel);
        nested->TemplatesTablet.push_back(panel);
    }
    for (auto panel : {MeTemplateSetting{SettingsPanel(pane, nested), Type::Settings},
                       MeTemplateSetting{AboutPanel(pane), Type::AboutGame}}) {
        made.panels->TemplatesPhone.push_back(panel);
        made.panels->TemplatesTablet.push_back(panel);
        made.parts.push_back(panel.Content);
    }
    made.parts.push_back(drawMode);
    made.parts.push_back(suitsMode);

    made.entries = std::make_shared<MeSettingsScriptable>();
    // Entries land in the list in the order of the calls below. The title key serves twice, for
    // the entry and for the heading of its content. The lambda holds made by reference and is used
    // only inside this function.
    auto entry = [&](Type type, const std::shared_ptr<Engine::GameObject>& control, const std::string& title, int group,
                     int order, const std::string& action, const char* picture = nullptr) {
        auto s = std::make_shared<MeWindowElementSettingsExtended>();
        // The empty-space entries pass no picture and so keep the default sprite.
        if (picture) s->Sprite = ThemeSprite(picture);
        s->ControlTemplate = control;
        // The height is read from the control's template at this moment, so a template has to have
        // its final size before its entry is added.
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
    entry(Type::HowToPlay, textButton, "settings_how_to_play", 1, 0, "simpleMenu_tutorial", MenuThemeKeys::HowToPlay);
    entry(Type::EmptySpace, room, "", 0, 0, "");
    // Two spaces and the how-to-play entry come before this one, which makes it the fourth. An
    // entry added above it would change which one tablets open. Group 2 holds this entry and the
    // next two, ordered 0, 1 and 2.
    entry(Type::Settings, textButton, "settings_title", 2, 0, "settings", MenuThemeKeys::Settings);
    entry(Type::AboutGame, textButton, "settings_about", 2, 1, "opt_about", MenuThemeKeys::About);
    entry(Type::Awards, textButton, "me_awards", 2, 2, "awards", MenuThemeKeys::Awards);
    entry(Type::EmptySpace, room, "", 0, 0, "");
    entry(Type::Help, textButton, "settings_help", 3, 0, "simpleMenu_help", MenuThemeKeys::Help);
    entry(Type::MyTickets, textButton, "settings_my_tickets", 3, 1, "my_tickets", MenuThemeKeys::Tickets);
    entry(Type::EmptySpace, room, "", 0, 0, "");
    // This entry needs privacyButton, the one control that carries the privacy component; the
    // other titled entries share textButton.
    entry(Type::PrivacyPreferences, privacyButton, "common_privacy_preferences", 4, 0,
          "settingsMenu_privacyPreferenses", MenuThemeKeys::Privacy);
    entry(Type::PrivacyRights, textButton, "settings_privacy_rights", 4, 1, "settingsMenu_privacyRights",
          MenuThemeKeys::PrivacyRights);
    return made;
}

}  // namespace Harrowdeck::Menus
