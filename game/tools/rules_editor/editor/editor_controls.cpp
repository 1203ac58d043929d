/*
 * Builds the editor's controls as trees of rect objects, with small helpers for boxes, fills and
 * captions under the larger controls. Positions are given from the top-left corner with y going
 * down, and the box helper turns them into anchored positions. The composite widgets are switched
 * off, given their parts, then switched on; those that make items from a template are initialized
 * after that, relinked, and only then laid out. Parts are found again by object name, so the names
 * given here are a contract with the relinking step.
 */
#include "game/tools/rules_editor/editor/editor_controls.h"

#include "engine/core/template_parts.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/tools/rules_editor/drop_down.h"
#include "game/tools/rules_editor/enum_matrix.h"
#include "game/tools/rules_editor/value_widgets.h"

namespace Harrowdeck::Tools {

using Engine::GameObject;

namespace {
// The cast is unchecked, so the object must have been made with a RectTransform, as the builders
// here do through RectTransform::Create.
Engine::UI::RectTransform& RectOf(GameObject& o) {
    return static_cast<Engine::UI::RectTransform&>(o.GetTransform());
}
void Paint(GameObject& o, Engine::Color color) {
    o.AddComponent<Engine::UI::Image>()->SetColor(color);
}
}  // namespace

GameObject& Box(GameObject& parent, const std::string& name, float x, float y, float width, float height) {
    auto o = Engine::UI::RectTransform::Create(name, &parent.GetTransform());
    auto& r = RectOf(*o);
    r.SetAnchors({0, 1}, {0, 1});
    r.SetPivot({0, 1});
    r.SetSizeDelta({width, height});
    // Anchored y grows upwards while callers count down from the top, hence the sign: y = 10 is
    // placed at -10.
    r.SetAnchoredPosition({x, -y});
    return *o;
}

GameObject& Fill(GameObject& parent, const std::string& name, Engine::Color color) {
    auto o = Engine::UI::RectTransform::Create(name, &parent.GetTransform());
    auto& r = RectOf(*o);
    r.SetAnchors({0, 0}, {1, 1});
    // With the anchors on the parent's opposite corners, a zero size delta makes the rect exactly
    // as large as the parent, and it follows when the parent is resized.
    r.SetSizeDelta({0, 0});
    Paint(*o, color);
    return *o;
}

Engine::UI::Text& Caption(GameObject& o, const std::string& text, float size, Engine::Color color, bool centred) {
    auto t = o.AddComponent<Engine::UI::Text>();
    // The settings are copied, changed and written back, so those not named here keep their
    // defaults.
    auto settings = t->Settings();
    settings.fontSize = size;
    settings.horizontal = centred ? Engine::HorizontalAlignment::Center : Engine::HorizontalAlignment::Left;
    settings.vertical = Engine::VerticalAlignment::Middle;
    t->SetSettings(settings);
    t->SetColor(color);
    t->SetText(text);
    // A caption often lies over a button or toggle; it must not take the press meant for the
    // control beneath it.
    t->raycastTarget = false;
    return *t;
}

Engine::UI::Button& TextButtonAt(GameObject& parent, const std::string& name, const std::string& text, float x, float y,
                                 float width, float height) {
    auto& o = Box(parent, name, x, y, width, height);
    Paint(o, EditorColors::Accent);
    auto button = o.AddComponent<Engine::UI::Button>();
    auto label = Engine::UI::RectTransform::Create("Label", &o.GetTransform());
    RectOf(*label).SetAnchors({0, 0}, {1, 1});
    RectOf(*label).SetSizeDelta({0, 0});
    Caption(*label, text, 14, EditorColors::Light, true);
    return *button;
}

Engine::UI::Toggle& ToggleButtonAt(GameObject& parent, const std::string& name, const std::string& text, float x,
                                   float y, float width, float height, float fontSize) {
    auto& o = Box(parent, name, x, y, width, height);
    Paint(o, EditorColors::Bar);
    auto label = Engine::UI::RectTransform::Create("Label", &o.GetTransform());
    RectOf(*label).SetAnchors({0, 0}, {1, 1});
    RectOf(*label).SetSizeDelta({0, 0});
    Caption(*label, text, fontSize, EditorColors::Light, true);
    // The bar takes the lowest 4 units: at a height of 30 it runs from 26 to 30.
    auto& bar = Box(o, "On", 0, height - 4, width, 4);
    auto image = bar.AddComponent<Engine::UI::Image>();
    image->SetColor(EditorColors::Mark);
    image->raycastTarget = false;
    auto toggle = o.AddComponent<Engine::UI::Toggle>();
    toggle->graphic = image;
    // A toggle made awake showed its state before it had its graphic.
    image->CrossFadeAlpha(0, 0, true);
    return *toggle;
}

GameObject& RowAt(GameObject& page, const std::string& name, const std::string& label, int index, float labelWidth) {
    // Rows are 34 high with a gap of 6, so they start 40 apart: index 0 at 10, index 2 at 90. The
    // width of 0 is a placeholder, replaced by the stretch below.
    auto& row = Box(page, name, 12, 10 + static_cast<float>(index) * (EditorRowHeight + 6), 0, EditorRowHeight);
    RectOf(row).SetAnchors({0, 1}, {1, 1});
    // Stretched across the page, the row is 24 narrower than it; starting at 12, it leaves a
    // margin of 12 on both sides.
    RectOf(row).SetSizeDelta({-24, EditorRowHeight});
    auto& text = Box(row, "Label", 0, 0, labelWidth, EditorRowHeight);
    Caption(text, label, 14, EditorColors::Ink);
    auto& value = Box(row, "Value", labelWidth + 6, 0, 0, EditorRowHeight);
    RectOf(value).SetAnchors({0, 1}, {1, 1});
    // The width taken off equals the offset from the left, so the room ends at the row's right
    // edge. With a label of 150 it starts at 156 and is 156 narrower than the row.
    RectOf(value).SetSizeDelta({-(labelWidth + 6), EditorRowHeight});
    return value;
}

Engine::UI::Toggle& CheckBox(GameObject& parent, const std::string& name, const std::string& text, float x, float y,
                             float width) {
    auto& o = Box(parent, name, x, y, width, EditorRowHeight);
    o.AddComponent<Engine::UI::EmptyGraphic>();
    auto& box = Box(o, "Box", 0, 5, 24, 24);
    Paint(box, EditorColors::Control);
    auto& check = Box(box, "Check", 5, 5, 14, 14);
    check.AddComponent<Engine::UI::Image>()->SetColor(EditorColors::Accent);
    auto toggle = o.AddComponent<Engine::UI::Toggle>();
    toggle->graphic = check.GetComponent<Engine::UI::Image>();
    toggle->graphic->CrossFadeAlpha(0, 0, true);
    // An empty text makes no label at all, which lets the rank drop-down add its own "Label" with
    // another size and place without having two of that name.
    if (!text.empty()) {
        auto& label = Box(o, "Label", 30, 0, width - 30, EditorRowHeight);
        Caption(label, text, 14, EditorColors::Ink);
    }
    return *toggle;
}

Engine::UI::InputField& TextField(GameObject& parent, const std::string& name, float x, float y, float width) {
    auto& o = Box(parent, name, x, y + 3, width, EditorRowHeight - 6);
    Paint(o, EditorColors::Control);
    auto& textObject = Box(o, "Text", 6, 0, width - 12, EditorRowHeight - 6);
    auto& text = Caption(textObject, "", 14, EditorColors::Ink);
    // The field is 28 high and the caret 20, which leaves 4 above and below it.
    auto& caret = Box(o, "Caret", 6, 4, 2, EditorRowHeight - 14);
    auto caretImage = caret.AddComponent<Engine::UI::Image>();
    caretImage->SetColor(EditorColors::Ink);
    caretImage->raycastTarget = false;
    auto field = o.AddComponent<Engine::UI::InputField>();
    field->textComponent = textObject.GetComponent<Engine::UI::Text>();
    field->caret = caretImage;
    (void)text;
    return *field;
}

// Call this after copies have been made, and again if more are made later. Inactive objects are
// included, since copies may sit in a closed list or hidden page. A control without a part of the
// expected name keeps the reference it had.
void RelinkParts(GameObject& root) {
    for (auto& toggle : root.GetComponentsInChildren<Engine::UI::Toggle>(Engine::IncludeInactive::Yes)) {
        // A toggle of a group joins the group of its own parent.
        if (toggle->Group()) {
            auto* parent = toggle->GetTransform().Parent();
            // If the parent has no group of its own, the toggle stays in its present one.
            if (auto group = parent ? parent->GetGameObject().GetComponent<Engine::UI::ToggleGroup>() : nullptr)
                toggle->SetGroup(group);
        }
        auto* own = Engine::FindPartObject(*toggle, "Check");
        if (!own) own = Engine::FindPartObject(*toggle, "On");
        if (own) toggle->graphic = own->GetComponent<Engine::UI::Image>();
        // The copy's wake showed its state on the original's part: show it on its own.
        if (toggle->graphic) toggle->graphic->CrossFadeAlpha(toggle->IsOn() ? 1.0f : 0.0f, 0, true);
    }
    for (auto& field : root.GetComponentsInChildren<Engine::UI::InputField>(Engine::IncludeInactive::Yes)) {
        if (auto* text = Engine::FindPartObject(*field, "Text"))
            field->textComponent = text->GetComponent<Engine::UI::Text>();
        if (auto* caret = Engine::FindPartObject(*field, "Caret"))
            field->caret = caret->GetComponent<Engine::UI::Image>();
    }
    // Only a target graphic that is already set is replaced; a selectable without one is left
    // without.
    for (auto& selectable : root.GetComponentsInChildren<Engine::UI::Selectable>(Engine::IncludeInactive::Yes))
        if (selectable->targetGraphic)
            selectable->targetGraphic = selectable->GetGameObject().GetComponent<Engine::UI::Image>();
}

GuiRuleValue& RuleValueIn(GameObject& parent) {
    auto& o = Box(parent, "RuleValue", 0, 0, 200, EditorRowHeight);
    // Adding the component to an active object would wake it before its toggles are set. The
    // builders below keep the same order for the same reason.
    o.SetActive(false);
    auto widget = o.AddComponent<GuiRuleValue>();
    widget->_yesToggle = &CheckBox(o, "Yes", "Yes", 0, 0, 76);
    widget->_noToggle = &CheckBox(o, "No", "No", 80, 0, 76);
    o.SetActive(true);
    return *widget;
}

GuiPosition2DField& PositionIn(GameObject& parent) {
    auto& o = Box(parent, "Position", 0, 0, 220, EditorRowHeight);
    o.SetActive(false);
    auto widget = o.AddComponent<GuiPosition2DField>();
    Caption(Box(o, "XLabel", 0, 0, 16, EditorRowHeight), "X", 14, EditorColors::Ink);
    widget->_xField = &TextField(o, "X", 18, 0, 84);
    Caption(Box(o, "YLabel", 112, 0, 16, EditorRowHeight), "Y", 14, EditorColors::Ink);
    widget->_yField = &TextField(o, "Y", 130, 0, 84);
    o.SetActive(true);
    return *widget;
}

GuiCardRankDropDown& RankDropDownIn(GameObject& parent) {
    auto& o = Box(parent, "RankDropDown", 0, 0, 220, EditorRowHeight);
    o.SetActive(false);
    auto widget = o.AddComponent<GuiCardRankDropDown>();
    auto& button = TextButtonAt(o, "Button", "", 0, 3, 220, EditorRowHeight - 6);
    widget->_button = &button;
    // The button is made with an empty text, and its label then serves as the widget's value text.
    widget->_valueText = Engine::FindPart<Engine::UI::Text>(button, "Label");
    // The items open below the button, over the rows that follow.
    auto& items = Box(o, "Items", 0, EditorRowHeight, 220, 8 * 26 + 8);
    Paint(items, EditorColors::Bar);
    widget->_itemsParent = &items;
    // The inactive shelf hides the template while the template's own active flag stays on.
    auto& shelf = Box(o, "ItemTemplate", 0, 0, 104, 24);
    shelf.SetActive(false);
    auto& item = CheckBox(shelf, "Item", "", 0, 0, 104);
    Caption(Box(item.GetGameObject(), "Label", 28, 0, 76, 24), "", 12, EditorColors::Light);
    widget->_itemTemplate = &item;
    o.SetActive(true);
    // Initialize comes after the wake, when the parts are in place, and before the relinking and
    // placing below, which work on the items it has made.
    widget->Initialize();
    RelinkParts(items);
    // Two columns of items.
    const auto& made = widget->Items();
    for (std::size_t i = 0; i < made.size(); ++i) {
        auto& r = RectOf(*made[i].Object);
        r.SetAnchors({0, 1}, {0, 1});
        r.SetPivot({0, 1});
        r.SetSizeDelta({104, 26});
        // Items fill row by row: item 5 is in column 1 of row 2, at x = 4 + 108 = 112 and y = -4 -
        // 52 = -56.
        r.SetAnchoredPosition({4 + static_cast<float>(i % 2) * 108, -4 - static_cast<float>(i / 2) * 26});
    }
    return *widget;
}

GuiColumnTypeMatrix& ColumnTypeMatrixIn(GameObject& parent, float width) {
    // One cell for the headers and five for the values along both axes: a width of 240 gives cells
    // of 40, with the toggles in a square of 200 starting at (40, 40).
    const float cell = width / 6;
    auto& o = Box(parent, "Matrix", 0, 0, width, cell * 6);
    o.SetActive(false);
    auto widget = o.AddComponent<GuiColumnTypeMatrix>();
    // Copies of a header or toggle sit under the template's parent; each is
    // placed by its index once made.
    auto& columns = Box(o, "Columns", cell, 0, cell * 5, cell);
    auto& rows = Box(o, "Rows", 0, cell, cell, cell * 5);
    auto& cells = Box(o, "Cells", cell, cell, cell * 5, cell * 5);
    widget->_horizontalLabel = &Caption(Box(columns, "Header", 0, 0, cell, cell), "", 11, EditorColors::Ink, true);
    widget->_verticalLabel = &Caption(Box(rows, "Header", 0, 0, cell, cell), "", 11, EditorColors::Ink, true);
    widget->_toggleItem = &CheckBox(cells, "Toggle", "", 0, 0, cell);
    o.SetActive(true);
    widget->Initialize();
    RelinkParts(o);
    // The place follows from the child index alone, so any other child put into a container would
    // shift those after it. In the grid with cells of 40, child 7 is in column 2 of row 1: x = 80
    // + 8 = 88, y = -40. The 8 centres the 24 wide check box in its cell.
    auto place = [cell](GameObject& container, bool horizontal, bool grid) {
        for (std::size_t i = 0; i < container.GetTransform().ChildCount(); ++i) {
            auto& r = static_cast<Engine::UI::RectTransform&>(container.GetTransform().GetChild(i));
            const float a = grid ? static_cast<float>(i % 5) : (horizontal ? static_cast<float>(i) : 0);
            const float b = grid ? static_cast<float>(i / 5) : (horizontal ? 0 : static_cast<float>(i));
            r.SetAnchoredPosition({a * cell + (grid ? (cell - 24) / 2 : 0), -b * cell});
        }
    };
    place(columns, true, false);
    place(rows, false, false);
    place(cells, false, true);
    return *widget;
}

}  // namespace Harrowdeck::Tools
