#pragma once
// HintCell: one row of the hint-save list: the save's name, a toggle that
// selects the row, a background image and a separator line.

#include <string>

#include "engine/core/behaviour.h"
#include "engine/ui/image.h"
#include "sdk/core/event.h"

namespace Engine::UI {
class Text;
}
namespace UI {
class SettingsToggle;
}

namespace Harrowdeck::Tools {

class LoadHintsVc;

class HintCell final : public Engine::Behaviour {
public:
    HintCell() = default;
    // A row made from the template finds its own parts in Init.
    HintCell(const HintCell& other) : Engine::Behaviour(other) {}

    // Parts found by name in Init: "Name", "Toggle", the row's own image and "Separator".
    Engine::UI::Text* nameText = nullptr;
    ::UI::SettingsToggle* toggle = nullptr;
    Engine::UI::Image* background = nullptr;
    Engine::GameObject* separator = nullptr;

    // A null sprite keeps the template's image. The separator shows on every
    // row but the last.
    void Init(const std::string& name, int index, int hintsCount, LoadHintsVc* screen, Engine::UI::SpritePtr sprite);
    void Subscribe();
    void Unsubscribe();
    void SetToggleInteractable(bool interactable);
    // Selects this row when on, none when off.
    void OnToggleSet(bool on);

    [[nodiscard]] int Index() const { return _index; }

private:
    int _index = -1;
    LoadHintsVc* _screen = nullptr;
    Quillfern::Core::Subscription _toggleToken;
};

}  // namespace Harrowdeck::Tools
