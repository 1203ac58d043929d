#pragma once
// AwardsHeaderPanel: the trophy room's header with its back and done
// buttons, of which it shows one. It wires no clicks: the buttons are the
// window content's close buttons.

#include "engine/core/behaviour.h"

namespace Quillfern::Awards {

class AwardsHeaderPanel : public Engine::Behaviour {
public:
    static constexpr const char* BackButtonName = "BackButton";
    static constexpr const char* DoneButtonName = "DoneButton";

    // The back button when `useBackButton`, else the done button.
    void Setup(bool useBackButton);

    [[nodiscard]] Engine::GameObject* BackButton() const { return _backButton; }
    [[nodiscard]] Engine::GameObject* DoneButton() const { return _doneButton; }

protected:
    void Awake() override;

private:
    Engine::GameObject* _backButton = nullptr;
    Engine::GameObject* _doneButton = nullptr;
};

}  // namespace Quillfern::Awards
