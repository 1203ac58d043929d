#include "game/table/scores/score_view.h"

#include <string>

namespace Harrowdeck::GameView {

void ScoreView::Setup(std::shared_ptr<Engine::UI::Text> text) {
    _text = std::move(text);
    GetTransform().SetLocalScale({Scale, Scale, Scale});
}

void ScoreView::ShowNumber(int number, float additionalDelay) {
    SetAlpha(1);
    MoveSpeed = 0;
    LiveTime = 0;
    AdditionalDelay = additionalDelay;
    if (number == _currentNumber) return;
    _text->SetText("+" + std::to_string(number));
    _currentNumber = number;
}

float ScoreView::Alpha() const {
    return _text->GetColor().a;
}

void ScoreView::SetAlpha(float alpha) {
    Engine::Color c = _text->GetColor();
    c.a = alpha;
    _text->SetColor(c);
}

}  // namespace Harrowdeck::GameView
