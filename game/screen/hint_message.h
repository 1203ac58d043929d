#pragma once
// HintMessage: the older caption above the bottom bar. It rises one text
// height into place while fading in, may hide itself after a pause, and hides
// by rising one more text height while fading out. The screen's own caption is
// the table's NewHintMessage; this one is for templates that carry it.
//
//   caption->IsAutoHide = true;
//   caption->SetMessage(text);
//   caption->Show(false);

#include <string>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/core/vector.h"
#include "game/rules/scoring/ab_newloop_on.h"
#include "game/table/widgets/new_hint_message.h"

namespace Engine::UI {
class RectTransform;
class Text;
}  // namespace Engine::UI

namespace Harrowdeck::GameScreen {

class HintMessage final : public Engine::Behaviour, public Core::IAbNewloopOn {
public:
    enum class States { None = 0, Showing = 1, Shown = 2, Hiding = 3 };
    // Phones at least this wide for their height keep the caption higher (outside the new layouts).
    static constexpr float WidePhoneAspect = 0.56f;
    static constexpr float WidePhoneRaise = 40;

    // Set on the template.
    Engine::UI::Text* _text = nullptr;
    Widgets::HintMessageTimings _hintAnimationSettings;
    float _visibleTextAlpha = 0.8f;
    // What the caption's place depends on (set by whoever shows it): the device, a high-score
    // game and the player's new-loop group.
    bool IsTablet = false;
    bool HighScore = false;
    bool NewLoopOn = false;

    [[nodiscard]] bool AbNewloopOn() const override { return NewLoopOn; }

    bool IsAutoHide = false;

    [[nodiscard]] std::string Message() const;
    void SetMessage(const std::string& message);
    [[nodiscard]] States State() const { return _state; }

    // Shows the text from one text height below its place (`isDebug`: twice as fast).
    void Show(bool isDebug);
    void Hide();
    // Hides the text at once.
    void HideDebug();
    // Once, on tablets: the caption keeps 100 from its holder's bottom and top.
    void CorrectPosition();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Init();
    [[nodiscard]] Engine::UI::RectTransform* TextRect() const;
    [[nodiscard]] float TextHeight() const;
    void SetAlpha(float alpha);
    // From `from` to `to` (places) and `alphaFrom` to `alphaTo`, linearly over `seconds`.
    Engine::Anim::Tween Move(Engine::Vector2 from, Engine::Vector2 to, float alphaFrom, float alphaTo, float seconds);

    States _state = States::None;
    Engine::Vector2 _initialPosition{0, 0};
    Engine::Anim::Tween _tween;
    bool _inited = false;
    bool _positionCorrected = false;
};

}  // namespace Harrowdeck::GameScreen
