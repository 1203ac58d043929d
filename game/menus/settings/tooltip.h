#pragma once
// An animated speech bubble. While it is up the listed buttons are inert
// and its own graphic catches touches; it can hide itself a while after it
// has opened (never with a negative show time).

#include <functional>
#include <optional>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/core/callback_list.h"
#include "engine/core/vector.h"

namespace Engine::UI {
class Button;
class Graphic;
class RectTransform;
}  // namespace Engine::UI

namespace Harrowdeck::Menus {

class Tooltip : public Engine::Behaviour {
public:
    Engine::UI::RectTransform* _bubble = nullptr;
    Engine::UI::Button* _closeButton = nullptr;
    Engine::UI::Graphic* _graphic = nullptr;
    float _showDuration = 0.3f;
    std::vector<Engine::UI::Button*> _bottomButtonsHighscore;
    Engine::UI::Graphic* _hintButtonGraphic = nullptr;
    // Seconds after the opening until the bubble hides itself; negative: never.
    float _showTime = -1;

    void Show(bool instant);
    void Hide(bool instant);
    // Moves the bubble to a world position.
    void SetPosition(Engine::Vector3 worldPosition);
    [[nodiscard]] bool Shown() const { return _shown; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Engine::Anim::Tween ScaleBubble(float to, float seconds, std::function<void()> done);

    float _passedTime = -1;
    bool _shown = false;
    std::optional<Engine::Anim::Tween> _showTween;
    Engine::Anim::Tween _hideTween;
    Engine::CallbackList<>::Token _closeToken = 0;
};

}  // namespace Harrowdeck::Menus
