#include "game/menus/customization/customization_templates.h"

#include "engine/core/template_parts.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/menus/customization/customization_screen_vc.h"
#include "game/menus/settings/window_builder.h"
#include "sdk/ui/windows/ui_scene_settings.h"

namespace Harrowdeck::Menus {

using namespace Build;

namespace {

struct Grid {
    Engine::Vector2 cell;
    int columns;
};

// The tab's button template: a white tile with previews, a name and a check mark.
template <typename B>
Engine::GameObject& ButtonTemplate(Engine::GameObject& panel, Engine::Vector2 cell, int previews,
                                   Engine::Vector2 preview, bool named) {
    auto tile = Child(panel, "ButtonTemplate", {0, 1}, {0, 1}, cell);
    tile->SetActive(false);
    Paint(*tile, Colors::Row);
    tile->AddComponent<Engine::UI::Button>();
    const float nameRoom = named ? 24.0f : 0.0f;
    const float gap = 6;
    const float width = static_cast<float>(previews) * preview.x + static_cast<float>(previews - 1) * gap;
    for (int i = 0; i < previews; ++i) {
        const float x = -width / 2 + preview.x / 2 + static_cast<float>(i) * (preview.x + gap);
        auto p = Child(*tile, "Preview" + std::to_string(i), {0.5f, 0.5f}, {0.5f, 0.5f}, preview, {x, nameRoom / 2});
        Paint(*p, Colors::Off);
    }
    if (named)
        Label(*Child(*tile, "Name", {0, 0}, {1, 0}, {-8, 22}, {0, 13}), "", 13, Colors::Ink,
              Engine::HorizontalAlignment::Center);
    auto mark = Child(*tile, "Checkmark", {1, 1}, {1, 1}, {26, 26}, {-15, -15});
    Paint(*mark, Colors::Accent);
    Label(*Stretched(*mark, "Tick"), "", 16, Colors::Row, Engine::HorizontalAlignment::Center, true)
        .SetText("\xE2\x9C\x93");
    tile->AddComponent<B>();
    return *tile;
}

template <typename View, typename B>
void Panel(Engine::GameObject& panels, const std::string& name, const std::string& artDir, Grid grid, int previews,
           Engine::Vector2 preview, bool named) {
    auto panel = Stretched(panels, name + "Panel");
    auto buttons = Stretched(*panel, "Buttons");
    auto layout = buttons->AddComponent<Engine::UI::GridLayoutGroup>();
    layout->cellSize = grid.cell;
    layout->spacing = {8, 8};
    layout->constraint = Engine::UI::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = grid.columns;
    layout->childAlignment = Engine::UI::TextAnchor::UpperCenter;
    auto view = panel->AddComponent<View>();
    view->_buttonDefault = &ButtonTemplate<B>(*panel, grid.cell, previews, preview, named);
    view->_buttonsContainer = buttons.get();
    view->ArtDir = artDir;
}

}  // namespace

std::shared_ptr<Engine::GameObject> BuildCustomizationWindow(Engine::Vector2 screen, bool tablet,
                                                             const std::string& artDir) {
    auto parts =
        Window("Customization", screen, tablet, "customization_title", HeaderButton::Close, HeaderButton::Done);
    auto* bar = parts.header->AddComponent<CustomizationScreenNavigationBarDefault>().get();
    bar->_doneButton = Engine::FindPart<Engine::UI::Button>(*bar, "DoneButton");
    bar->_textLabel = Engine::FindPart<Engine::UI::Text>(*bar, "Title");
    bar->_line = Engine::FindPartObject(*bar, "HeaderLine");

    auto& column = *parts.column;
    auto row = Engine::UI::RectTransform::Create("TabsRow", &column.GetTransform());
    row->AddComponent<Engine::UI::LayoutElement>()->SetPreferredHeight(44);
    auto tabs = Stretched(*row, "Tabs");
    tabs->AddComponent<Engine::UI::HorizontalLayoutGroup>()->spacing = 8;
    const std::array<std::pair<const char*, const char*>, 3> tabNames{
        {{"Backgrounds", "settings_appearance_background"},
         {"CardBacks", "settings_appearance_cardback"},
         {"CardFaces", "settings_appearance_cardface"}}};
    for (const auto& [name, key] : tabNames) {
        auto tab = Engine::UI::RectTransform::Create(std::string(name) + "Tab", &tabs->GetTransform());
        Paint(*tab, Colors::Row);
        tab->AddComponent<Engine::UI::Button>();
        Label(*Stretched(*tab, "Label"), key, 15, Colors::Ink, Engine::HorizontalAlignment::Center);
        auto mark = Child(*tab, std::string(name) + "Indicator", {0, 0}, {1, 0}, {0, 3}, {0, 1.5f});
        Paint(*mark, Colors::Accent);
        mark->AddComponent<ObjectVisibilityIndicator>();
    }
    // The tiles fill the page below the header and the tabs.
    constexpr float top = HeaderHeight + 20 + 44 + 12;
    auto& page = parts.header->GetTransform().Parent()->GetGameObject();
    auto panels = Child(page, "Panels", {0, 0}, {1, 1}, {-32, -top - 16}, {0, -(top - 16) / 2});
    const float width = (tablet ? TabletWidth : screen.x) - 32;
    auto cellWidth = [width](int columns) { return (width - 8 * static_cast<float>(columns - 1)) / columns; };
    const int faceColumns = tablet ? 3 : 2;
    const int backColumns = tablet ? 8 : 6;
    Panel<BackgroundScreenView, BackgroundStyleButton>(*panels, "Backgrounds", artDir, {{cellWidth(3), 128}, 3}, 1,
                                                       {cellWidth(3) - 16, 88}, true);
    Panel<CardBackScreenView, CardBackStyleButton>(*panels, "CardBacks", artDir,
                                                   {{cellWidth(backColumns), 84}, backColumns}, 1,
                                                   {std::min(cellWidth(backColumns) - 10, 52.0f), 74}, false);
    Panel<CardFacesScreenView, CardStyleButton>(*panels, "CardFaces", artDir,
                                                {{cellWidth(faceColumns), 112}, faceColumns}, 3, {44, 62}, true);
    parts.root->AddComponent<CustomizationScreenVc>();
    return parts.root;
}

void AddCustomizationTemplates(Quillfern::UI::UiSceneSettings& settings, Engine::Vector2 phone, Engine::Vector2 tablet,
                               const std::string& artDir) {
    for (const bool isTablet : {false, true}) {
        auto root = BuildCustomizationWindow(isTablet ? tablet : phone, isTablet, artDir);
        auto& list = isTablet ? settings.tablet.ViewControllers : settings.phone.ViewControllers;
        list.push_back(root->GetComponent<CustomizationScreenVc>());
    }
}

}  // namespace Harrowdeck::Menus
