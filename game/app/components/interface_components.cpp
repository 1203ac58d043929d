/*
 * Moves, turns and marks interface elements. The panel lifts its rectangle on waking and remembers
 * the place to return to; Move and MoveInstant both go through Slide, the first by way of a
 * routine that waits one frame. The mark is subscribed to its desk between enabling and disabling,
 * and its counts all end in SetCount.
 */
#include "game/app/components/interface_components.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "sdk/native/support/quill_zendesk.h"

namespace Harrowdeck::App::Components {

void MovingObject::Awake() {
    // Stays null when the object's transform is no rectangle; waking, sliding and destroying then
    // leave it alone.
    if (!_rect) _rect = dynamic_cast<Engine::UI::RectTransform*>(&GetTransform());
    if (!_rect) return;
    auto position = _rect->LocalPosition();
    position.y += _offset;
    _rect->SetLocalPosition(position);
    _startPosition = position;
    // With a template y of -100 and an offset of 300 the panel waits at 200 and the target is 200
    // - 300 = -100.
    _finalPositionY = position.y - _offset;
}

void MovingObject::OnDestroy() {
    // The routine goes first, so that it can't start a new slide after the tweens on the rectangle
    // are killed.
    ResetRoutine();
    if (_rect) Engine::Anim::Kill(*_rect);
}

void MovingObject::ResetRoutine() {
    _routine.Stop();
    _routine = {};
}

void MovingObject::Slide(float time, float delay) {
    if (!_rect) return;
    Engine::UI::Tweens::AnchorPosY(*_rect, _finalPositionY, time)
        .SetDelay(delay)
        .SetEase(_curve)
        .SetUpdate(Engine::Anim::UpdateTime::Unscaled);
}

void MovingObject::Move() {
    ResetRoutine();
    // The handle is passed as a parameter because the coroutine keeps its own copy of it; a
    // capture would die with the temporary lambda at the end of this statement. It is asked again
    // after the wait, as the component may be gone by then.
    _routine = StartRoutine([](Engine::Handle<MovingObject> self) -> Engine::Routine {
        co_await Engine::Wait::NextFrame();
        if (auto moving = self.Get()) moving->Slide(moving->_time, moving->_delay);
    }(Engine::Handle<MovingObject>(*this)));
}

void MovingObject::MoveInstant() {
    Slide(0, 0);
}

void ImageRotate::Update() {
    auto& transform = GetTransform();
    auto angles = transform.LocalEulerAngles();
    angles.z += _speed * Engine::Time::UnscaledDeltaTime();
    transform.SetLocalEulerAngles(angles);
}

void ZendeskUnreadMessagesMark::Follow(std::shared_ptr<Quillfern::Native::IQuillZendesk> zendesk) {
    _countToken.Reset();
    _zendesk = std::move(zendesk);
    // An enabled mark gets no further hook, so the subscription is made here; a disabled one makes
    // it when it is next enabled.
    if (IsActiveAndEnabled()) OnEnable();
}

void ZendeskUnreadMessagesMark::OnEnable() {
    if (!_zendesk) {
        SetCount(0);
        return;
    }
    _zendesk->RequestUnreadMessagesCount();
    SetCount(_zendesk->MessagesCount());
    _countToken = _zendesk->UpdateMessagesCount().Subscribe(Engine::Guarded(
        Engine::Handle<ZendeskUnreadMessagesMark>(*this), [this](std::int32_t count) { SetCount(count); }));
}

void ZendeskUnreadMessagesMark::OnDisable() {
    _countToken.Reset();
}

void ZendeskUnreadMessagesMark::SetCount(std::int32_t count) {
    // 0 hides both graphics, 98 shows the mark and "98", 99 the mark alone.
    const bool mark = count >= 1;
    const bool label = mark && count < 99;
    // Hidden by their graphics, so that a mark carried on the image's own
    // object keeps listening.
    if (_image) _image->SetEnabled(mark);
    if (_countText) {
        _countText->SetEnabled(label);
        // A hidden label keeps its last text: going from 98 to 99 leaves "98" in it.
        if (label) _countText->SetText(std::to_string(count));
    }
}

}  // namespace Harrowdeck::App::Components
