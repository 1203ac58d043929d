/*
 * Holds the text, opacity and starting state of one reusable floating label, while the visualizer
 * that owns the flight moves and fades it.
 */
#include "game/table/scores/score_view.h"

#include <string>

namespace Harrowdeck::GameView {

void ScoreView::Setup(std::shared_ptr<Engine::UI::Text> text, std::shared_ptr<Engine::UI::Text> shadow) {
    _text = std::move(text);
    _shadow = std::move(shadow);
    GetTransform().SetLocalScale({Scale, Scale, Scale});
}

void ScoreView::ShowNumber(int number, float additionalDelay) {
    SetAlpha(1);
    MoveSpeed = 0;
    LiveTime = 0;
    AdditionalDelay = additionalDelay;
    // A reused label that already reads this number keeps its text, but the resets above must
    // still run because its last flight left it faded and aged.
    if (number == _currentNumber) return;
    _text->SetText("+" + std::to_string(number));
    _shadow->SetText(_text->GetText());
    _currentNumber = number;
}

float ScoreView::Alpha() const {
    return _text->GetColor().a;
}

void ScoreView::SetAlpha(float alpha) {
    Engine::Color c = _text->GetColor();
    c.a = alpha;
    _text->SetColor(c);
    Engine::Color d = _shadow->GetColor();
    d.a = alpha * ShadowAlpha;
    _shadow->SetColor(d);
}

}  // namespace Harrowdeck::GameView
