#pragma once
// The level panel: a toggle and a text input over the debug level record
// that the random Klondike deal sources read (deal `SelectedLevel` while
// `Enabled`). A whole number typed in is clamped to 1..10000; other text is
// ignored.

#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/callback_list.h"
#include "game/rules/deals/level_data_provider.h"

namespace Engine::UI {
class InputField;
class Toggle;
}  // namespace Engine::UI

namespace Harrowdeck::Tools {

class DebugLevelPanel final : public Engine::Behaviour {
public:
    static constexpr int MinLevel = 1;
    static constexpr int MaxLevel = 10000;

    DebugLevelPanel() = default;
    DebugLevelPanel(const DebugLevelPanel& other)
        : Engine::Behaviour(other), toggle(other.toggle), input(other.input) {}

    // Template fields.
    Engine::UI::Toggle* toggle = nullptr;
    Engine::UI::InputField* input = nullptr;

    // Keeps the record and shows it.
    void SetDebugLevelData(std::shared_ptr<Core::GameDataProvider::DebugLevelData> data);
    void OnToggleChanged(bool on);
    void OnEndEdit(const std::string& text);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Core::GameDataProvider::DebugLevelData> _data;
    Engine::CallbackList<>::Token _toggleToken = 0, _inputToken = 0;
};

}  // namespace Harrowdeck::Tools
