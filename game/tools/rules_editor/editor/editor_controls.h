#pragma once
// The editor's controls, made in code under a page: rows of a label and a
// control, buttons, check boxes, text fields, and the editor's input widgets
// with their parts. A widget is made on an inactive object and woken once
// its parts are set, since the widgets take their parts when they wake.

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/vector.h"
#include "engine/render/color.h"

namespace Engine::UI {
class Button;
class InputField;
class Text;
class Toggle;
}  // namespace Engine::UI

namespace Harrowdeck::Tools {

class GuiCardRankDropDown;
class GuiColumnTypeMatrix;
class GuiPosition2DField;
class GuiRuleValue;

namespace EditorColors {
inline constexpr Engine::Color Page{0.93f, 0.94f, 0.96f, 1};
inline constexpr Engine::Color Bar{0.2f, 0.24f, 0.3f, 1};
inline constexpr Engine::Color Control{1, 1, 1, 1};
inline constexpr Engine::Color Ink{0.1f, 0.1f, 0.12f, 1};
inline constexpr Engine::Color Light{1, 1, 1, 1};
inline constexpr Engine::Color Accent{0.16f, 0.45f, 0.3f, 1};
inline constexpr Engine::Color Mark{0.95f, 0.7f, 0.1f, 1};
inline constexpr Engine::Color TableFrame{1, 1, 1, 0.45f};
}  // namespace EditorColors

inline constexpr float EditorRowHeight = 34;

// A child rect of `parent` from the top-left corner: x, y (down), width, height.
Engine::GameObject& Box(Engine::GameObject& parent, const std::string& name, float x, float y, float width,
                        float height);
// A rect stretched over its parent with a colour.
Engine::GameObject& Fill(Engine::GameObject& parent, const std::string& name, Engine::Color color);
Engine::UI::Text& Caption(Engine::GameObject& o, const std::string& text, float size, Engine::Color color,
                          bool centred = false);
Engine::UI::Button& TextButtonAt(Engine::GameObject& parent, const std::string& name, const std::string& text, float x,
                                 float y, float width, float height);
// A toggle that looks like a button with a label ("Label") and a bar along
// its bottom edge ("On") while it is on.
Engine::UI::Toggle& ToggleButtonAt(Engine::GameObject& parent, const std::string& name, const std::string& text,
                                   float x, float y, float width, float height, float fontSize = 14);
// A row `index` of a page: the label on the left third, the control's
// room ("Value") on the rest.
Engine::GameObject& RowAt(Engine::GameObject& page, const std::string& name, const std::string& label, int index,
                          float labelWidth = 150);
Engine::UI::Toggle& CheckBox(Engine::GameObject& parent, const std::string& name, const std::string& text, float x,
                             float y, float width);
Engine::UI::InputField& TextField(Engine::GameObject& parent, const std::string& name, float x, float y, float width);
// Points the toggles, fields and selectables under `root` at their own
// parts again ("Check" or "On", "Text", "Caret", their own image): a copy of
// a control still points at the original's.
void RelinkParts(Engine::GameObject& root);

GuiRuleValue& RuleValueIn(Engine::GameObject& parent);
GuiPosition2DField& PositionIn(Engine::GameObject& parent);
GuiCardRankDropDown& RankDropDownIn(Engine::GameObject& parent);
GuiColumnTypeMatrix& ColumnTypeMatrixIn(Engine::GameObject& parent, float width);

}  // namespace Harrowdeck::Tools
