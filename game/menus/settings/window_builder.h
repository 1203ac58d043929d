#pragma once
// Building blocks of the menu windows' templates, made in code by the app
// and its tests alike: a window with a header (title, back, close or Done
// buttons) over a column of rows laid out by a vertical layout group; rows
// with a title, a value text, a chevron or an on/off switch; spacers
// between row groups. Texts are MenuLabels on the packaged texts. On
// tablets the column is a centred card of at most 560 units.

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/render/color.h"
#include "engine/text/text_layout.h"
#include "game/menus/settings/title_change_watch.h"
#include "sdk/ui/standard/template_builder.h"

namespace Engine::UI {
class RectTransform;
class Text;
}  // namespace Engine::UI

namespace Harrowdeck::Menus::Build {

namespace Colors {
inline constexpr Engine::Color Page{0.94f, 0.95f, 0.97f, 1};
inline constexpr Engine::Color Row{1, 1, 1, 1};
inline constexpr Engine::Color Line{0.86f, 0.87f, 0.9f, 1};
inline constexpr Engine::Color Ink{0.1f, 0.1f, 0.12f, 1};
inline constexpr Engine::Color Quiet{0.45f, 0.46f, 0.5f, 1};
inline constexpr Engine::Color Accent{0.16f, 0.45f, 0.3f, 1};
inline constexpr Engine::Color Off{0.78f, 0.79f, 0.82f, 1};
inline constexpr Engine::Color Shade{0, 0, 0, 0.45f};
}  // namespace Colors

inline constexpr float HeaderHeight = 56;
// How far a phone window's header colour reaches up behind the status bar.
inline constexpr float HeaderCapHeight = 64;
inline constexpr float RowHeight = 48;
inline constexpr float TabletWidth = 560;

// The kit's rect, child and paint helpers serve these templates too.
using Quillfern::UI::Templates::Child;
using Quillfern::UI::Templates::Paint;
using Quillfern::UI::Templates::Rect;
using Quillfern::UI::Templates::Stretched;

// An inactive template root of `size` (the windows root it is built for).
[[nodiscard]] std::shared_ptr<Engine::GameObject> TemplateRoot(const std::string& name, Engine::Vector2 size);

// A text filling `o`, localized from `key` (empty: the window writes it).
// Undirected texts (signs such as a chevron) turn with a mirrored window.
Engine::UI::Text& Label(Engine::GameObject& o, const std::string& key, float size, Engine::Color color,
                        Engine::HorizontalAlignment alignment = Engine::HorizontalAlignment::Left, bool bold = false,
                        bool directed = true);
// A button with a centred label of `key`.
Engine::GameObject& TextButton(Engine::GameObject& parent, const std::string& name, const std::string& key,
                               Engine::Vector2 anchor, Engine::Vector2 size, Engine::Vector2 position,
                               Engine::Color color, Engine::Color ink, const std::string& labelName = "Label");

struct WindowParts {
    std::shared_ptr<Engine::GameObject> root;
    Engine::GameObject* header = nullptr;
    // The column the rows go into (a vertical layout group).
    Engine::GameObject* column = nullptr;
};

enum class HeaderButton { None, Back, Close, Done };

// A full window (phone) or a centred card over a shade (tablet) with a
// header titled `titleKey` (title part "Title"), a left and a right button.
// On phones the header and the column sit in a child "SafeArea" that keeps
// to the screen's safe area.
// Grows its row (its LayoutElement's preferred height, never under `BaseHeight`) to the height of
// its "RowTitle" whenever the title's text or width changed, and has the column laid out again.
class RowTitleFit : public Engine::Behaviour {
public:
    RowTitleFit() = default;
    RowTitleFit(const RowTitleFit& other) : Engine::Behaviour(other), BaseHeight(other.BaseHeight) {}
    float BaseHeight = RowHeight;

protected:
    void LateUpdate() override;

private:
    TitleChangeWatch _watch;
};

[[nodiscard]] WindowParts Window(const std::string& name, Engine::Vector2 screen, bool tablet,
                                 const std::string& titleKey, HeaderButton left, HeaderButton right);

// A row of the column: white, `height` high, with its title on the left; a title longer than the
// row takes a second line at its size and the row grows with it (RowTitleFit).
Engine::GameObject& Row(Engine::GameObject& column, const std::string& name, const std::string& titleKey,
                        float height = RowHeight);
// A row that is a button ("<name>"), with a value text "<valueName>" and a chevron on the right.
Engine::GameObject& ButtonRow(Engine::GameObject& column, const std::string& name, const std::string& titleKey,
                              const std::string& valueName = {});
// A row with an on/off switch part "<toggleName>" (a SettingsToggle) on the right.
Engine::GameObject& ToggleRow(Engine::GameObject& column, const std::string& name, const std::string& titleKey,
                              const std::string& toggleName);
// A check mark "<name>" at the right end of a row.
Engine::GameObject& Checkmark(Engine::GameObject& row, const std::string& name);
// A thin line under the row ("<name>").
Engine::GameObject& RowLine(Engine::GameObject& row, const std::string& name);
// Empty room between two row groups.
void Spacer(Engine::GameObject& column, float height = 20);
// A note of several lines in the column.
Engine::UI::Text& Note(Engine::GameObject& column, const std::string& name, const std::string& key, float height);

// The toggle rows ("<Name>Cell", e.g. "AutolockCell"; the vibration row is "VibrationCell") of the
// switches `switches` (indexes into the switch table, SettingsToggleNames), in that order.
std::vector<Engine::GameObject*> SwitchRows(Engine::GameObject& column, std::initializer_list<std::size_t> switches);
// Shapes `rows` as one group: the first row's top corners and the last row's bottom corners are
// rounded (CellSprites), and a line ("<row name without Cell or Button>Line") lies under each row but
// the last.
void Group(const std::vector<Engine::GameObject*>& rows);
// The rows of the gameplay window and the Me hub's settings panel: five switches, then the left-hand
// switch with the draw-mode row below it (and the hidden suits-mode row).
void GameplayRows(Engine::GameObject& column);
// The about window's and about panel's rows: app name, version line, the six link rows, copyright.
// Returns the link rows as {row, title} for a SettingsContent's height fit.
std::vector<std::pair<std::string, std::string>> AboutRows(Engine::GameObject& column);

}  // namespace Harrowdeck::Menus::Build
