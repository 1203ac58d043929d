#include "sdk/tournaments/ui/leaderboards/scroll_snap.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace Quillfern::Tournaments {

void ScrollSnap::Init(Engine::UI::ScrollRect& scroll, Engine::UI::RectTransform& scrollRt) {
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

void ScrollSnap::OnBeginDrag() {
    _isAborted = _scrollAnimation.IsPlaying();
    _scrollAnimation.Kill();
    _scrollAnimation = {};
    if (auto* content = Content()) _slideContentStartPosition = content->AnchoredPosition();
}

void ScrollSnap::OnEndDrag() {
    auto* content = Content();
    const float dx = content != nullptr ? content->AnchoredPosition().x - _slideContentStartPosition.x : 0;
    if (dx > 0) {
        MoveToPreviousSlide();
    } else if (dx < 0) {
        MoveToNextSlide();
    } else if (_isAborted) {
        MoveContentToSlideIndex(_currentSlideIndex);
    }
    _slideContentStartPosition = {};
}

void ScrollSnap::MoveToPreviousSlide() {
    if (_currentSlideIndex > 0) {
        --_currentSlideIndex;
        MoveContentToSlideIndex(_currentSlideIndex);
        if (OnPageSwiped) OnPageSwiped(_currentSlideIndex);
    } else {
        // Dragged past the first page: it comes back, interrupted move or not.
        MoveContentToSlideIndex(_currentSlideIndex);
    }
}

void ScrollSnap::MoveToNextSlide() {
    if (_currentSlideIndex + 1 < _slidesCount) {
        ++_currentSlideIndex;
        MoveContentToSlideIndex(_currentSlideIndex);
        if (OnPageSwiped) OnPageSwiped(_currentSlideIndex);
    } else {
        // Dragged past the last page: it comes back.
        MoveContentToSlideIndex(_currentSlideIndex);
    }
}

void ScrollSnap::MoveContentToSlideIndex(int index) {
    auto* content = Content();
    if (content == nullptr) return;
    _scroll->StopMovement();
    const Engine::Vector2 start = content->AnchoredPosition();
    const Engine::Vector2 end{-static_cast<float>(index) * Width(), 0};
    _scrollAnimation.Kill();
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
    _currentSlideIndex = page;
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
    const bool enabled = _scroll != nullptr && _scroll->Enabled();
    if (_scroll != nullptr) _scroll->SetEnabled(false);
    ChangePage(_currentSlideIndex, false);
    if (_scroll != nullptr) _scroll->SetEnabled(enabled);
}

}  // namespace Quillfern::Tournaments
