/*
 * Assembles the hint-save window from shared menu building blocks and registers one copy for each
 * device class. The window's column holds a list that takes the spare height, a gap, and a block
 * with the load button. The list starts with a single inactive row that serves as the pattern for
 * the real ones, and the window's controller component is added to the root at the end.
 */
#include "game/tools/hint_saves/load_hints_templates.h"

#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/menus/settings/window_builder.h"
#include "game/table/widgets/settings_toggle.h"
#include "game/tools/hint_saves/hint_cell.h"
#include "game/tools/hint_saves/load_hints_vc.h"
#include "sdk/ui/windows/ui_scene_settings.h"

namespace Harrowdeck::Tools {

using namespace Menus::Build;

namespace {

// The row template: the save's name on the leading side, the switch on the
// other, a line along the bottom edge.
void CellTemplate(Engine::GameObject& list) {
    // HintCell::Init looks parts up by name, so "Toggle", "Name" and "Separator" must stay the
    // same here and there; a renamed part is not found and the row silently does without it.
    auto& row = ToggleRow(list, "HintCell", "", "Toggle");
    auto name = Child(row, "Name", {0, 0}, {1, 1}, {-104, 0}, {-36, 0});
    Label(*name, "", 16, Colors::Ink);
    RowLine(row, "Separator");
    row.AddComponent<HintCell>();
    // Inactive, so the empty pattern row does not appear among the saves.
    row.SetActive(false);
}

}  // namespace

std::shared_ptr<Engine::GameObject> BuildLoadHintsWindow(Engine::Vector2 screen, bool tablet) {
    auto parts = Window("LoadHints", screen, tablet, "test_load_hints_title", HeaderButton::Back, HeaderButton::None);
    auto& column = *parts.column;
    auto list = Engine::UI::RectTransform::Create("List", &column.GetTransform());
    // The list is the part that stretches; the load block below asks for a fixed height of one
    // row.
    list->AddComponent<Engine::UI::LayoutElement>()->SetFlexibleHeight(1);
    auto group = list->AddComponent<Engine::UI::VerticalLayoutGroup>();
    // Rows keep their own height, so a short list is not spread over the whole area.
    group->childForceExpandHeight = false;
    group->childControlHeight = true;
    group->childControlWidth = true;
    CellTemplate(*list);
    Spacer(column, 12);
    auto block = Engine::UI::RectTransform::Create("Load", &column.GetTransform());
    block->AddComponent<Engine::UI::LayoutElement>()->SetPreferredHeight(RowHeight);
    TextButton(*block, "LoadButton", "test_load_hints_load", {0.5f, 0.5f}, {220, RowHeight}, {0, 0}, Colors::Accent,
               Colors::Row);

    // Added when the list, the row pattern and the button are already in the tree, so the
    // controller never meets a half-built window.
    parts.root->AddComponent<LoadHintsVc>();
    return parts.root;
}

void AddLoadHintsTemplates(Quillfern::UI::UiSceneSettings& settings, Engine::Vector2 phone, Engine::Vector2 tablet) {
    // Phone first, then tablet; each window is built for its own screen size and goes into its own
    // list of view controllers.
    for (const bool isTablet : {false, true}) {
        auto root = BuildLoadHintsWindow(isTablet ? tablet : phone, isTablet);
        auto& list = isTablet ? settings.tablet.ViewControllers : settings.phone.ViewControllers;
        list.push_back(root->GetComponent<LoadHintsVc>());
    }
}

}  // namespace Harrowdeck::Tools
