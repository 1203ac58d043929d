/*
 * Plays an endless tap hint by moving, scaling and fading one hand object. Starting reparents and
 * shows the object, resets it and then builds a looping sequence; stopping ends that sequence
 * before it restores position, alpha and scale. The stored sequence also serves as the running
 * state, so a second start is ignored until the first loop has ended.
 */
#include "sdk/events/types/preparation/ui/effects/event_preparation_tutorial_hand.h"

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace Quillfern::Event::Preparation {

namespace T = Engine::UI::Tweens;

// The object must sit on a RectTransform, as the cast is unchecked.
Engine::UI::RectTransform& EventPreparationTutorialHand::Rect() const {
    return static_cast<Engine::UI::RectTransform&>(GetTransform());
}

Engine::UI::Image* EventPreparationTutorialHand::Picture() {
    // Inactive objects are searched too, because the hand is switched off between animations. The
    // result is kept, and may be null, in which case the fades are left out.
    if (!_image) _image = GetGameObject().GetComponentInChildren<Engine::UI::Image>(Engine::IncludeInactive::Yes).get();
    return _image;
}

void EventPreparationTutorialHand::Reset() {
    GetTransform().SetLocalPosition({0, 0, 0});
    if (auto* image = Picture()) {
        auto c = image->GetColor();
        c.a = 0;
        image->SetColor(c);
    }
}

void EventPreparationTutorialHand::StartAnimation(Engine::Transform& parent, float delay) {
    if (_tutorialHandSequence.IsActive()) return;
    GetTransform().SetParent(&parent, Engine::WorldPositionStays::No);
    GetGameObject().SetActive(true);
    Reset();
    Engine::Handle<EventPreparationTutorialHand> self(*this);
    auto s = Engine::Anim::Sequence::Create();
    s.SetLink(GetGameObject());
    s.AppendInterval(delay);
    // The jump to the start point happens while the hand is transparent: Reset clears the alpha
    // for the first cycle, the closing fade for the later ones.
    s.AppendCallback([self] {
        if (auto hand = self.Get()) hand->Rect().SetAnchoredPosition({StartPositionX, StartPositionY});
    });
    s.Append(T::AnchorPos(Rect(), {0, 0}, ShowDuration));
    if (auto* image = Picture()) s.Join(T::Fade(*image, 1, ShowDuration));
    s.Append(T::Scale(GetTransform(), PressScale, PressDuration));
    s.Append(T::Scale(GetTransform(), 1.0f, PressDuration));
    if (auto* image = Picture()) s.Append(T::Fade(*image, 0, HideDuration));
    s.AppendInterval(EndDelay);
    // One cycle lasts the delay plus 3.2 s: four steps of 0.3 s and the 2 s rest. The delay is
    // part of the loop, so it is repeated every time.
    s.SetLoops(-1);
    _tutorialHandSequence = s;
}

void EventPreparationTutorialHand::StopAnimation() {
    // The field is emptied before completion, so the hand already counts as idle while the loop
    // finishes.
    auto loop = _tutorialHandSequence;
    _tutorialHandSequence = {};
    loop.CompleteNow();
    // Resetting comes after completion, which would otherwise overwrite these values. The scale is
    // restored as well, since a stop can fall in the middle of a press.
    Reset();
    GetTransform().SetLocalScale({1, 1, 1});
    GetGameObject().SetActive(false);
}

void EventPreparationTutorialHand::ConfigureSortingOrder(int order) {
    auto canvas = GetGameObject().GetComponent<Engine::UI::Canvas>();
    if (!canvas) canvas = GetGameObject().AddComponent<Engine::UI::Canvas>();
    // A nested canvas follows its parent's sorting unless it overrides it, so the order below
    // needs this flag.
    canvas->overrideSorting = true;
    canvas->sortingOrder = order + 1;
}

}  // namespace Quillfern::Event::Preparation
