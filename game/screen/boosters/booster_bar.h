#pragma once
// BoosterBar: the row of the three booster buttons (undo, hint, joker) that
// the game screen puts in its bottom bar, built in code with every look of
// each button. The app and the tests build it the same way.
//
//   auto bar = BoosterBar::Build(bottomBar, texts, configs.BoosterButtonsSettingsContainer);
//   bar.Undo->Init(services); ... bar.Subscribe();

#include <functional>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/vector.h"
#include "game/save/animations/booster_buttons_settings_container.h"

namespace Engine::UI {
class HorizontalLayoutGroup;
class LayoutElement;
}  // namespace Engine::UI

namespace Harrowdeck::Boosters::UI {

class HintButton;
class JokerButton;
class UndoButton;
struct BoosterButtonServices;

struct BoosterBar {
    std::shared_ptr<Engine::GameObject> Root;
    // The row that lays the buttons out and the bar's height.
    Engine::UI::HorizontalLayoutGroup* Row = nullptr;
    Engine::UI::LayoutElement* Height = nullptr;
    UndoButton* Undo = nullptr;
    HintButton* Hint = nullptr;
    JokerButton* Joker = nullptr;

    // The bar along the bottom of `parent`, laid out by `settings` (the game's shipped layouts when
    // not given) for this device; `text` gives the localized titles.
    static BoosterBar Build(Engine::GameObject& parent, const std::function<std::string(const std::string&)>& text);
    static BoosterBar Build(Engine::GameObject& parent, const std::function<std::string(const std::string&)>& text,
                            const Core::Data::BoosterButtonsSettingsContainer& settings);
    // Lays the bar and its buttons out again by `settings` (the device, or the small variant, changed).
    void Resize(const Core::Data::BoosterButtonsSettingsContainer& settings) const;
    // How the buttons of the row the joker joins look: their size, title font and badge height.
    struct RowLook {
        Engine::Vector2 Size;
        float FontSize = 14;
        float BadgeSize = 22;
        // How far below a button's top edge its corner badge reaches, in badge heights.
        static constexpr float BadgeDrop = 0.85f;
    };
    // The joker button alone, in the middle of `parent`, looking like the other buttons of the
    // row it joins (a bar of other buttons places it): a box with its title inside, clear of the
    // counter badge on its top right corner.
    static JokerButton* AddJoker(Engine::GameObject& parent, const std::function<std::string(const std::string&)>& text,
                                 const RowLook& row);
    // Init (with the same services) and click listening of all three.
    void Init(const BoosterButtonServices& services) const;
    void Subscribe() const;
    void Unsubscribe() const;
};

}  // namespace Harrowdeck::Boosters::UI
