/*
 * Keeps a scroll view's content resting on whole pages, by a short slide or by a jump. Drag events
 * drive a pager, which acts through the hooks from MakePager, while outside callers use
 * ChangePage. Both ways share one animation, so a new move first kills the running one, and
 * OnSettled tells when the content has come to rest.
 */
#include "sdk/tournaments/ui/leaderboards/scroll_snap.h"

#include <algorithm>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace Quillfern::Tournaments {

void ScrollSnap::Init(Engine::UI::ScrollRect& scroll, Engine::UI::RectTransform& scrollRt) {
    // A repeated call with the same scroll must not add the drag handlers twice.
    if (_scroll == &scroll) return;
    _scroll = &scroll;
    _scrollRt = &scrollRt;
    scroll.BeginDrag.Add([this] { OnBeginDrag(); });
    scroll.EndDrag.Add([this] { OnEndDrag(); });
}

Engine::UI::RectTransform* ScrollSnap::Content() const {
    return _scroll != nullptr ? _scroll->content.get() : nullptr;
}

float ScrollSnap::Width() const {
    return _scrollRt != nullptr ? _scrollRt->GetRect().width : 0;
}

UI::SlidePager ScrollSnap::MakePager() {
    UI::SlidePager::Hooks hooks;
    hooks.Move = [this](int target, int from) {
        MoveContentToSlideIndex(target);
        // A drag that falls back to its own page slides home without being reported as a swipe.
        if (target != from && OnPageSwiped) OnPageSwiped(target);
    };
    hooks.StopSlide = [this] {
        // Read before the kill, which would lose the answer.
        const bool playing = _scrollAnimation.IsPlaying();
        _scrollAnimation.Kill();
        _scrollAnimation = {};
        return playing;
    };
    hooks.ContentX = [this] {
        auto* content = Content();
        return content != nullptr ? content->AnchoredPosition().x : 0.0f;
    };
    // The drag moves the pages themselves: past either end they come back.
    hooks.SnapBackAtEnds = true;
    return UI::SlidePager(std::move(hooks));
}

void ScrollSnap::MoveContentToSlideIndex(int index) {
    auto* content = Content();
    if (content == nullptr) return;
    // Leftover scroll inertia would pull against the slide.
    _scroll->StopMovement();
    const Engine::Vector2 start = content->AnchoredPosition();
    // Page 2 at a width of 300 rests at x = -600.
    const Engine::Vector2 end{-static_cast<float>(index) * Width(), 0};
    _scrollAnimation.Kill();
    // The handle lets the completion step check that this object still exists.
    const Engine::Handle<ScrollSnap> self(*this);
    _scrollAnimation = Engine::Anim::Float(0, 1, MoveSeconds,
                                           [content, start, end](float v) {
                                               const float t = std::clamp(v, 0.0f, 1.0f);
                                               content->SetAnchoredPosition(start + (end - start) * t);
                                           })
                           .SetEase(Engine::Anim::Ease::OutQuad)
                           .SetLink(GetGameObject())
                           .OnComplete([self] {
                               if (auto snap = self.Get()) {
                                   snap->_scrollAnimation = {};
                                   snap->OnSettled.Raise();
                               }
                           });
}

void ScrollSnap::ChangePage(int page, bool animated) {
    // The pager is told first. OnPageSwiped is not raised on this path.
    _pager.Reset(_pager.Count(), page);
    if (animated) {
        MoveContentToSlideIndex(page);
        return;
    }
    _scrollAnimation.Kill();
    _scrollAnimation = {};
    if (_scroll != nullptr) _scroll->StopMovement();
    if (auto* content = Content()) content->SetAnchoredPosition({-Width() * static_cast<float>(page), 0});
    OnSettled.Raise();
}

void ScrollSnap::OnOrientationChanged() {
    // The scroll is off during the jump, then returns to its earlier state, so one that was
    // disabled stays so.
    const bool enabled = _scroll != nullptr && _scroll->Enabled();
    if (_scroll != nullptr) _scroll->SetEnabled(false);
    ChangePage(_pager.Current(), false);
    if (_scroll != nullptr) _scroll->SetEnabled(enabled);
}

}  // namespace Quillfern::Tournaments
