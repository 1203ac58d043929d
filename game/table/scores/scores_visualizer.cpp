/*
 * Shows scored points as labels that wait, rise, slow down and fade on an overlay canvas. Setup
 * builds a fixed pool, and until it has run requests are dropped. VisualizePoints moves a label
 * from the pool to the active list, Update drives it through its stages by its own live time, and
 * ReturnToPool hands it back. A label sits in one of the two lists at a time. Place turns its
 * world point into a canvas position after each change.
 */
#include "game/table/scores/scores_visualizer.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Harrowdeck::GameView {
namespace {

// A warm gold, over a dark copy so that it reads over the green table and over card faces.
constexpr Engine::Color LabelColor{1.0f, 0.8f, 0.2f, 1};

// The dark copy's shift down and right, as a share of the font size.
constexpr float ShadowShift = 0.06f;

// The unchecked cast holds because the objects passed here are created through
// RectTransform::Create.
Engine::UI::RectTransform& RectOf(Engine::GameObject& o) {
    return static_cast<Engine::UI::RectTransform&>(o.GetTransform());
}

// A centred, unwrapped bold label filling `parent`.
std::shared_ptr<Engine::UI::Text> MakeLabel(Engine::GameObject& parent, const char* name, float fontSize,
                                            Engine::Color color) {
    auto object = Engine::UI::RectTransform::Create(name, &parent.GetTransform());
    auto& rect = RectOf(*object);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    auto text = object->AddComponent<Engine::UI::Text>();
    auto settings = text->Settings();
    settings.fontSize = fontSize;
    settings.bold = true;
    settings.wrap = false;
    settings.horizontal = Engine::HorizontalAlignment::Center;
    settings.vertical = Engine::VerticalAlignment::Middle;
    text->SetSettings(settings);
    text->SetColor(color);
    text->raycastTarget = false;
    return text;
}

}  // namespace

void ScoresVisualizer::Setup(ScoreVisualizeAnimationConfig config, int poolSize, int canvasOrder) {
    _animationConfig = config;
    _canvasObject = Engine::UI::RectTransform::Create("Scores canvas", &GetTransform());
    _canvas = _canvasObject->AddComponent<Engine::UI::Canvas>();
    _canvas->renderMode = Engine::UI::RenderMode::ScreenSpaceOverlay;
    _canvas->sortingOrder = canvasOrder;
    _poolRoot = Engine::UI::RectTransform::Create("Scores pool", &_canvasObject->GetTransform());
    _poolRoot->SetActive(false);
    const float screenHeight = static_cast<float>(std::max(Engine::Screen::Height(), 1));
    // The view scales itself by Scale, so the font is enlarged by the same factor to end up at
    // LabelScreenShare of the screen height. A wanted height of 38 gives a font size of 100, drawn
    // at 0.38.
    const float fontSize = screenHeight * LabelScreenShare / ScoreView::Scale;
    for (int i = 0; i < poolSize; ++i) {
        auto object = Engine::UI::RectTransform::Create("Score", &_poolRoot->GetTransform());
        auto& rect = RectOf(*object);
        // Both anchors sit in the parent's corner, so the anchored position that Place sets is an
        // offset from that corner and not from the centre.
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0.5f, 0.5f});
        rect.SetSizeDelta({fontSize * 4, fontSize * 1.4f});
        // The dark copy first: the canvas draws in hierarchy order.
        auto shadow = MakeLabel(*object, "Shadow", fontSize, {0.1f, 0.08f, 0.02f, ScoreView::ShadowAlpha});
        RectOf(shadow->GetGameObject()).SetAnchoredPosition({fontSize * ShadowShift, -fontSize * ShadowShift});
        auto text = MakeLabel(*object, "Label", fontSize, LabelColor);
        auto view = object->AddComponent<ScoreView>();
        view->Setup(text, shadow);
        _scoresInPool.push_back(view.get());
        // The two label lists hold bare pointers, so the objects are kept here.
        _objects.push_back(std::move(object));
    }
}

void ScoresVisualizer::VisualizePoints(Core::Vector3 atPosition, int numOfPoints, float additionalDelay) {
    if (numOfPoints < 1 || _scoresInPool.empty()) return;
    // A label that last showed the same number is preferred, since ShowNumber then leaves its text
    // alone. Otherwise the front one is taken, which has been in the pool longest because returned
    // labels join at the back. With every label in flight the request is dropped above.
    auto it = std::find_if(_scoresInPool.begin(), _scoresInPool.end(),
                           [numOfPoints](const ScoreView* v) { return v->CurrentNumber() == numOfPoints; });
    if (it == _scoresInPool.end()) it = _scoresInPool.begin();
    ScoreView* view = *it;
    _scoresInPool.erase(it);
    _activeScore.push_back(view);
    // Hidden until its delay has passed (the canvas draws active labels only).
    view->GetGameObject().SetActive(false);
    view->GetTransform().SetParent(&_canvasObject->GetTransform(), Engine::WorldPositionStays::No);
    view->WorldPosition = {atPosition.x, atPosition.y, atPosition.z};
    view->ShowNumber(numOfPoints, additionalDelay);
    Place(*view);
}

void ScoresVisualizer::Update() {
    const float dt = Engine::Time::DeltaTime();
    const ScoreVisualizeAnimationConfig& c = _animationConfig;
    // From the last to the first: a label may leave the list during the walk.
    for (std::size_t i = _activeScore.size(); i-- > 0;) {
        ScoreView& view = *_activeScore[i];
        view.LiveTime += dt;
        const float t = view.LiveTime;
        // With the default timings and an extra delay of 0.3, the label appears at 0.45 s, rises
        // until 0.9 s and is gone at 1.35 s.
        const float appear = c.AppearDelay + view.AdditionalDelay;
        if (t < appear) continue;
        if (t < appear + c.MoveTime) {
            if (!view.GetGameObject().ActiveSelf()) view.GetGameObject().SetActive(true);
            view.WorldPosition.y += view.MoveSpeed * dt;
            // Set after the step, so a label stands still on its first visible frame, its speed
            // being 0 from ShowNumber.
            view.MoveSpeed = c.MoveSpeed;
        } else if (t < appear + c.MoveTime + c.DisappearTime) {
            if (!view.GetGameObject().ActiveSelf()) view.GetGameObject().SetActive(true);
            // The share of the fade that this frame covers, taken from both speed and opacity. A
            // frame of 0.045 s out of 0.45 s removes a tenth of each.
            const float fall = c.DisappearTime > 0 ? dt / c.DisappearTime : 1.0f;
            view.MoveSpeed -= fall * c.MoveSpeed;
            view.WorldPosition.y += view.MoveSpeed * dt;
            view.SetAlpha(std::max(view.Alpha() - fall, 0.0f));
        } else {
            // Erasing shifts down only the labels behind this one, which the backward walk has
            // already handled.
            ReturnToPool(i);
            continue;
        }
        Place(view);
    }
}

void ScoresVisualizer::ReturnToPool(std::size_t index) {
    ScoreView* view = _activeScore[index];
    view->GetGameObject().SetActive(false);
    view->GetTransform().SetParent(&_poolRoot->GetTransform(), Engine::WorldPositionStays::No);
    _scoresInPool.push_back(view);
    _activeScore.erase(_activeScore.begin() + static_cast<std::ptrdiff_t>(index));
}

void ScoresVisualizer::Place(ScoreView& view) const {
    const std::shared_ptr<Engine::Camera> camera = _camera ? _camera : Engine::Camera::Main();
    if (!camera) return;
    const Engine::Vector3 screen = camera->WorldToScreenPoint(view.WorldPosition);
    // Screen pixels are divided by the canvas scale to get canvas units: pixel 960 at scale 2
    // becomes 480. A scale of 0 or less counts as 1.
    const float k = _canvas->ScaleFactor() > 0 ? _canvas->ScaleFactor() : 1.0f;
    RectOf(view.GetGameObject()).SetAnchoredPosition({screen.x / k, screen.y / k});
}

}  // namespace Harrowdeck::GameView
