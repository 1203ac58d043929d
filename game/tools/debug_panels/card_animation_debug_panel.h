#pragma once
// The card auto-move timings panel: three parameter views (speed, minimum
// and maximum time) bound to the application's card-animation settings,
// which the card table reads. A view clamps its value to its range and
// raises OnValueChanged only for a new value; its up and down buttons step
// the value by `_step`.

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/callback_list.h"
#include "game/table/mover/card_animation_settings.h"

namespace Engine::UI {
class Button;
class Text;
}  // namespace Engine::UI

namespace Harrowdeck::Tools {

class CardAnimationDebugParameterView final : public Engine::Behaviour {
public:
    CardAnimationDebugParameterView() = default;
    CardAnimationDebugParameterView(const CardAnimationDebugParameterView& other);

    // Template fields.
    Engine::UI::Text* valueText = nullptr;
    Engine::UI::Button* upButton = nullptr;
    Engine::UI::Button* downButton = nullptr;
    float _step = 1;
    float _min = 0;
    float _max = 100;

    Engine::CallbackList<float> OnValueChanged;

    [[nodiscard]] float CurrentValue() const { return _current; }
    void SetCurrentValue(float value);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    float _current = 0;
    Engine::CallbackList<>::Token _upToken = 0, _downToken = 0;
};

class CardAnimationDebugPanel final : public Engine::Behaviour {
public:
    CardAnimationDebugPanel() = default;
    CardAnimationDebugPanel(const CardAnimationDebugPanel& other);

    // Template fields.
    CardAnimationDebugParameterView* moveSpeed = nullptr;
    CardAnimationDebugParameterView* minMoveTime = nullptr;
    CardAnimationDebugParameterView* maxMoveTime = nullptr;

    [[nodiscard]] const std::shared_ptr<GameView::CardAnimationSettings>& Settings() const { return _settings; }

protected:
    // Takes the application's settings (keeps its own default when none is bound).
    void Start() override;

private:
    std::shared_ptr<GameView::CardAnimationSettings> _settings = std::make_shared<GameView::CardAnimationSettings>();
};

}  // namespace Harrowdeck::Tools
