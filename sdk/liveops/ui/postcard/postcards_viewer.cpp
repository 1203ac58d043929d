/*
 * Lays postcards side by side on a strip and moves the strip so that the selected one sits in the
 * viewport. Show rebuilds the cards and finds the first cell to select; the arrows, the pager and
 * orientation changes all go through MoveContentToSlideIndex, which updates the cards' alpha and
 * animation as well as the position. Subscribe and Unsubscribe bracket the time in which drags are
 * followed. The card size and spacing are shared by layout and movement, so both must use the same
 * values.
 */
#include "sdk/liveops/ui/postcard/postcards_viewer.h"

#include <algorithm>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/template_parts.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_tweens.h"
#include "sdk/liveops/core/event/live_ops_event.h"
#include "sdk/liveops/core/event/live_ops_stage_based_event.h"
#include "sdk/liveops/ui/postcard/postcard_stage_counter.h"
#include "sdk/liveops/ui/postcard/postcard_stage_view.h"
#include "sdk/ui/standard/slided_pop_up.h"

namespace LiveOps::Postcard {

namespace A = Engine::Anim;

void PostcardsViewer::Awake() {
    FindParts();
}

void PostcardsViewer::FindParts() {
    if (_contentParent) return;
    _contentParent = Engine::FindPart<Engine::UI::RectTransform>(*this, "Strip");
    _viewport = Engine::FindPart<Engine::UI::RectTransform>(*this, "Viewport");
    _scrollRect = Engine::FindPart<Engine::UI::ScrollRect>(*this, "Viewport");
    _dragListener = Engine::FindPart<Quillfern::UI::DragListener>(*this, "Viewport");
    _postcardStageViewTemplate = Engine::FindPart<PostcardStageView>(*this, "CardTemplate");
    if (_scrollRect && _contentParent) {
        // The scroll rect takes a shared pointer, so one is obtained from the strip itself instead
        // of wrapping the raw pointer a second time.
        _scrollRect->content = std::static_pointer_cast<Engine::UI::RectTransform>(_contentParent->shared_from_this());
        _scrollRect->vertical = false;
    }
}

PostcardLevelView* PostcardsViewer::Show(int count, LiveOpsController* controller,
                                         LiveOpsStageBasedEvent& postcardEvent, LiveOpsEvent& event,
                                         std::function<void(PostcardLevelView&)> onLevelClick,
                                         std::function<void()> onMissClick, float cardSize) {
    FindParts();
    if (!_contentParent || !_postcardStageViewTemplate) return nullptr;
    // Walking backwards keeps the remaining indices valid if a child leaves the list on Destroy.
    // Each child is hidden first, so old cards don't show beside the new ones.
    for (std::size_t i = _contentParent->ChildCount(); i-- > 0;) {
        auto& child = _contentParent->GetChild(i).GetGameObject();
        child.SetActive(false);
        Engine::Destroy(child);
    }
    // These lists hold plain pointers to the cards just destroyed, so they are emptied before
    // anything walks them.
    _slides.clear();
    _stageViews.clear();
    _count = std::max(count, 0);
    _cardSize = cardSize;
    PostcardLevelView* selected = nullptr;
    for (int s = 0; s < _count; ++s) {
        auto card = Engine::Instantiate(*_postcardStageViewTemplate, _contentParent);
        card->GetGameObject().SetName("Card" + std::to_string(s));
        card->GetGameObject().SetActive(true);
        // A stage without a level list is still given a card, with no levels.
        auto levels = postcardEvent.GetLevels(s).value_or(std::vector<LiveOpsLevel*>{});
        auto* cell =
            card->Initialize(controller, levels, event, s, onLevelClick, onMissClick, selected != nullptr, cardSize);
        // The first cell offered wins. Passing `selected != nullptr` above also tells later cards
        // that they needn't become playable in its place.
        if (!selected) selected = cell;
        _stageViews.push_back(card.get());
        _slides.push_back(static_cast<Engine::UI::RectTransform*>(&card->GetTransform()));
    }
    ConfigureLayout();
    return selected;
}

void PostcardsViewer::ConfigureLayout() {
    FindParts();
    const float n = static_cast<float>(_count);
    if (_viewport) _viewport->SetSizeDelta({_cardSize, 0});
    if (_contentParent) {
        // Spaces lie only between cards: three cards of 314 with a space of 20 take 942 + 40 =
        // 982. The branch keeps an empty strip from getting a negative space.
        const float width = _cardSize * n + (_count < 2 ? 0 : _cardSpace * (n - 1));
        _contentParent->SetSizeDelta({width, 0});
    }
    for (std::size_t i = 0; i < _slides.size(); ++i) {
        _slides[i]->SetSizeDelta({_cardSize, _cardSize});
        // With the same numbers the cards start at 0, 334 and 668.
        _slides[i]->SetAnchoredPosition({(_cardSize + _cardSpace) * static_cast<float>(i), 0});
    }
    for (auto* card : _stageViews) card->Resize(_cardSize);
}

void PostcardsViewer::Subscribe() {
    FindParts();
    if (_scrollRect) _scrollRect->SetEnabled(true);
    if (!_dragListener) return;
    // The callbacks hold a handle, so a drag event that arrives after the viewer is gone does
    // nothing.
    Engine::Handle<PostcardsViewer> self(*this);
    _dragStartToken = _dragListener->DragStarted.Subscribe([self] {
        if (auto viewer = self.Get()) viewer->OnDragStarted();
    });
    _dragEndToken = _dragListener->DragEnded.Subscribe([self] {
        if (auto viewer = self.Get()) viewer->OnDragEnded();
    });
}

void PostcardsViewer::Unsubscribe() {
    if (_scrollRect) _scrollRect->SetEnabled(false);
    _dragStartToken.Reset();
    _dragEndToken.Reset();
    // Forgets a drag in progress, so its end isn't handled after a later Subscribe.
    _dragStarted = false;
}

void PostcardsViewer::MoveContentToSlideIndex(int target, bool animated, float duration, bool notify, bool clamp) {
    FindParts();
    if (_scrollAnimation.IsActive()) _scrollAnimation.CompleteNow();
    _scrollAnimation = {};
    const int n = _count;
    int page;
    // With three cards, target 4 becomes page 2 when clamped and page 1 when wrapped. Clamping
    // limits the upper end only, and the test for n == 0 avoids a division by zero.
    if (clamp)
        page = std::min(target, n - 1);
    else
        page = n == 0 ? target : target % n;
    _selectedSlideIndex = page;
    if (page < 0 || page >= n || !_contentParent) return;  // a negative page would leave the strip empty
    for (int i = 0; i < n; ++i) {
        auto* card = _stageViews[static_cast<std::size_t>(i)];
        const bool show = i == page;
        if (_AlphaForSlides) card->SetUpAlpha(show);
        if (_AlphaForSlidesCounters) card->SetupAlphaToCounter(show, animated);
        card->SetupAnimation(show);
    }
    // The strip moves left by the card's own offset: page 2 at 314 + 20 gives -668, which cancels
    // that card's position in ConfigureLayout.
    const float x = -static_cast<float>(page) * (_cardSize + _cardSpace);
    if (animated) {
        // Scrolling is switched off so that it can't pull the strip against the tween; completion
        // switches it on again.
        if (_scrollRect) {
            _scrollRect->StopMovement();
            _scrollRect->SetEnabled(false);
        }
        Engine::Handle<PostcardsViewer> self(*this);
        _scrollAnimation = Engine::UI::Tweens::AnchorPosX(*_contentParent, x, duration)
                               .SetEase(A::Ease::OutQuad)
                               .SetUpdate(A::UpdateTime::Unscaled)
                               .OnComplete([self] {
                                   auto viewer = self.Get();
                                   if (viewer && viewer->_scrollRect) viewer->_scrollRect->SetEnabled(true);
                               });
    } else {
        if (_scrollRect) _scrollRect->StopMovement();
        _contentParent->SetAnchoredPosition({x, 0});
    }
    // Listeners hear of an animated move as it starts, not when the strip arrives.
    if (notify) OnMove.Raise(_selectedSlideIndex, animated);
}

void PostcardsViewer::MoveToPreviousSlide() {
    // On the first page the index stays, but the move still runs and brings the strip back into
    // place.
    if (_selectedSlideIndex - 1 >= 0) --_selectedSlideIndex;
    MoveContentToSlideIndex(_selectedSlideIndex, true, _MoveDuration, true, false);
}

void PostcardsViewer::MoveToNextSlide() {
    if (_selectedSlideIndex + 1 != _count) ++_selectedSlideIndex;
    MoveContentToSlideIndex(_selectedSlideIndex, true, _MoveDuration, true, false);
}

Quillfern::UI::SlidePager PostcardsViewer::MakePager() {
    // The hooks capture `this` directly, so the pager must not outlive the viewer that made it.
    Quillfern::UI::SlidePager::Hooks hooks;
    hooks.Move = [this](int target, int) { MoveContentToSlideIndex(target, true, _MoveDuration, true, false); };
    hooks.Sound = [this] {
        if (_soundClick) _soundClick();
    };
    hooks.ContentX = [this] { return _contentParent ? _contentParent->AnchoredPosition().x : 0.0f; };
    hooks.SnapBackAtEnds = true;
    return Quillfern::UI::SlidePager(std::move(hooks));
}

void PostcardsViewer::OnDragStarted() {
    // A drag during a page move is not followed.
    if (_scrollAnimation.IsActive()) return;
    _dragStarted = true;
    // The pager is given the current count and page at each drag, since the arrows or Show may
    // have changed them in between.
    _pager.Reset(_count, _selectedSlideIndex);
    _pager.OnDragStarted();
}

void PostcardsViewer::OnDragEnded() {
    // Ignores the end of a drag whose start was refused, such as one begun during a page move.
    if (!_dragStarted) return;
    _dragStarted = false;
    _pager.OnDragEnded();
}

void PostcardsViewer::Hide() {
    if (_scrollAnimation.IsActive()) _scrollAnimation.Kill();
    _scrollAnimation = {};
}

void PostcardsViewer::OnOrientationChanged(float cardSize) {
    // The order matters: the layout needs the new size, and the page offset depends on it too.
    // Going from 314 to 440 with a space of 20 moves page 2 from -668 to -920, set without
    // animation.
    _cardSize = cardSize;
    ConfigureLayout();
    MoveContentToSlideIndex(_selectedSlideIndex, false, 0, true, false);
}

void PostcardsViewer::OnDestroy() {
    Hide();
}

}  // namespace LiveOps::Postcard
