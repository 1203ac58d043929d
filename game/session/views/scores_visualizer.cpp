/*
 * Moves score texts between a pool and an active list and animates the active ones by hand.
 * VisualizePoints takes a view from the pool, places it hidden and restarts its clock; Update then
 * carries it through waiting, rising and fading by its LiveTime and hands it back. A view is in
 * one of the two lists at a time, and none is created or destroyed here.
 */
#include "game/session/views/scores_visualizer.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"

namespace Harrowdeck::Session::Views {

void ScoreView::Awake() {
    GetTransform().SetLocalScale({Scale, Scale, Scale});
}

float ScoreView::Alpha() const {
    return _text ? _text->GetColor().a : 0;
}

void ScoreView::SetAlpha(float alpha) {
    if (!_text) return;
    auto color = _text->GetColor();
    color.a = alpha;
    _text->SetColor(color);
}

void ScoreView::ShowNumber(std::int32_t number, float additionalDelay) {
    SetAlpha(1);
    MoveSpeed = 0;
    LiveTime = 0;
    AdditionalDelay = additionalDelay;
    // The clock, speed and alpha are reset above this check, so a view that repeats its number
    // still starts afresh. The initial 0 never matches, as VisualizePoints passes 1 or more.
    if (number == _currentNumber) return;
    if (_text) _text->SetText("+" + std::to_string(number));
    _currentNumber = number;
}

void ScoresVisualizer::Awake() {
    if (_poolRoot) _poolRoot->GetGameObject().SetActive(false);
}

void ScoresVisualizer::VisualizePoints(Engine::Vector3 atPosition, std::int32_t numOfPoints, float additionalDelay) {
    if (numOfPoints < 1 || _scoresInPool.empty()) return;
    // Falls back to the front of the pool if no idle view shows this number.
    auto taken = _scoresInPool.begin();
    for (auto it = _scoresInPool.begin(); it != _scoresInPool.end(); ++it) {
        if ((*it)->CurrentNumber() == numOfPoints) {
            taken = it;
            break;
        }
    }
    // Read the view before erasing, which invalidates the iterator.
    ScoreView* view = *taken;
    _scoresInPool.erase(taken);
    _activeScore.push_back(view);
    // Hidden until its delay has passed, whatever its template said.
    view->GetGameObject().SetActive(false);
    view->GetTransform().SetParent(&GetTransform());
    // Set after the change of parent, so the world position is reckoned under the new one.
    view->GetTransform().SetPosition(atPosition);
    view->ShowNumber(numOfPoints, additionalDelay);
}

void ScoresVisualizer::Update() {
    const float dt = Engine::Time::DeltaTime();
    const auto& c = _animationConfig;
    // From the last view to the first, so that views can leave the list.
    for (std::size_t i = _activeScore.size(); i-- > 0;) {
        ScoreView* view = _activeScore[i];
        view->LiveTime += dt;
        const float t = view->LiveTime;
        const float appear = c.AppearDelay + view->AdditionalDelay;
        auto& transform = view->GetTransform();
        if (t < appear) continue;
        if (t < appear + c.MoveTime) {
            if (!view->GetGameObject().ActiveSelf()) view->GetGameObject().SetActive(true);
            transform.SetPosition(transform.Position() + Engine::Vector3{0, c.MoveSpeed * dt, 0});
            // Keeps the full speed ready as the starting point for the slowdown.
            view->MoveSpeed = c.MoveSpeed;
        } else if (t < appear + c.MoveTime + c.DisappearTime) {
            // Speed and alpha fall linearly. With a speed of 2, a fade of 0.5 s and frames of 0.01
            // s, each frame takes 0.04 off the speed and 0.02 off the alpha. A DisappearTime of 0
            // never gets here, so there is no division by zero.
            view->MoveSpeed -= dt / c.DisappearTime * c.MoveSpeed;
            transform.SetPosition(transform.Position() + Engine::Vector3{0, view->MoveSpeed * dt, 0});
            view->SetAlpha(view->Alpha() - dt / c.DisappearTime);
        } else {
            view->GetGameObject().SetActive(false);
            if (_poolRoot) transform.SetParent(_poolRoot);
            _scoresInPool.push_back(view);
            // Views after this index have already been handled, so shifting them down skips
            // nobody.
            _activeScore.erase(_activeScore.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

}  // namespace Harrowdeck::Session::Views
