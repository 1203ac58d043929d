#include "sdk/liveops/ui/popups/live_ops_slider_popup_base.h"

#include <algorithm>

#include "engine/core/handle.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "sdk/liveops/core/controller/live_ops_controller.h"
#include "sdk/liveops/core/controller/live_ops_services.h"
#include "sdk/liveops/core/notifications/live_ops_sub_controller_sounds.h"
#include "sdk/liveops/ui/widgets/live_ops_multi_text_button.h"
#include "sdk/liveops/ui/widgets/live_ops_paginator.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/standard/slided_pop_up.h"

namespace LiveOps {

LiveOpsSliderPopupBase::LiveOpsSliderPopupBase() : _pager(MakePager()) {}

LiveOpsSliderPopupBase::LiveOpsSliderPopupBase(const LiveOpsSliderPopupBase& other)
    : PopupWindow(other), _pager(MakePager()) {}

Quillfern::UI::SlidePager LiveOpsSliderPopupBase::MakePager() {
    Quillfern::UI::SlidePager::Hooks hooks;
    hooks.Move = [this](int target, int /*from*/) { MoveContentToSlideIndex(target, true); };
    hooks.Sound = [] { SoundClick(); };
    hooks.Close = [this] { OnLastPageButton(); };
    hooks.StopSlide = [this] {
        const bool playing = _scrollAnimation.IsActive() && _scrollAnimation.IsPlaying();
        if (_scrollAnimation.IsActive()) _scrollAnimation.Kill();
        return playing;
    };
    hooks.ContentX = [this] {
        return _slidesContentLayoutRectTransform ? _slidesContentLayoutRectTransform->AnchoredPosition().x : 0.0f;
    };
    return Quillfern::UI::SlidePager(std::move(hooks));
}

void LiveOpsSliderPopupBase::OnInit() {
    _controller = LiveOpsServicesOf(*this)->Controller;
    _titleText = Quillfern::UI::FindPart<Engine::UI::Text>(*this, "Title");
    _button = Quillfern::UI::FindPart<Engine::UI::Button>(*this, "Button");
    _buttonText = Quillfern::UI::FindPart<LiveOpsMultiTextButtonTwoStates>(*this, "Label");
    _slidesContentLayoutRectTransform = Quillfern::UI::FindRect(*this, "Slides");
    _dragListener = Quillfern::UI::FindPart<Quillfern::UI::DragListener>(*this, "Viewer");
    _paginator = Quillfern::UI::FindPart<LiveOpsPaginator>(*this, "Paginator");
    if (auto* scroll = Quillfern::UI::FindPart<Engine::UI::ScrollRect>(*this, "Viewer");
        scroll && _slidesContentLayoutRectTransform) {
        // The row follows the finger only; the popup places it when the drag ends.
        scroll->inertia = false;
        scroll->content =
            std::static_pointer_cast<Engine::UI::RectTransform>(_slidesContentLayoutRectTransform->shared_from_this());
    }
}

Engine::UI::RectTransform* LiveOpsSliderPopupBase::FindRectPart(const char* name) const {
    return Quillfern::UI::FindRect(*this, name);
}

void LiveOpsSliderPopupBase::OnSubscribe() {
    OnClick(_button, [this] { OnActiveButtonPressed(); });
    Engine::Handle<LiveOpsSliderPopupBase> self(*this);
    if (_dragListener) {
        _dragStarted = _dragListener->DragStarted.Subscribe([self] {
            if (auto popup = self.Get()) popup->OnDragStarted();
        });
        _dragEnded = _dragListener->DragEnded.Subscribe([self] {
            if (auto popup = self.Get()) popup->OnDragEnded();
        });
    }
    if (_paginator)
        _paginatorClick = _paginator->OnPaginatorClick.Subscribe([self](bool forward) {
            if (auto popup = self.Get()) forward ? popup->MoveToNextSlide() : popup->MoveToPreviousSlide();
        });
    OnBackKey([self] {
        if (auto popup = self.Get()) popup->MoveToPreviousSlide();
    });
}

void LiveOpsSliderPopupBase::OnUnsubscribe() {
    _dragStarted.Reset();
    _dragEnded.Reset();
    _paginatorClick.Reset();
}

void LiveOpsSliderPopupBase::AfterHide() {
    if (_scrollAnimation.IsActive()) _scrollAnimation.CompleteNow();
    PopupWindow::AfterHide();
}

void LiveOpsSliderPopupBase::SoundClick() {
    LiveOpsSubControllerSounds::PlaySound(SoundPlacement::ButtonClick);
}

void LiveOpsSliderPopupBase::StartPages(int count, int first) {
    if (_paginator) _paginator->Configure(std::max(count, 1));
    _pager.Reset(count, first >= 0 ? std::min(first, std::max(count - 1, 0)) : 0);
    MoveContentToSlideIndex(_pager.Current(), false);
}

void LiveOpsSliderPopupBase::MoveContentToSlideIndex(int target, bool animated) {
    if (_paginator) _paginator->Select(target);
    using S = LiveOpsMultiTextButtonTwoStates::States;
    if (_buttonText) _buttonText->SetState(target + 1 == _pager.Count() ? S::Done : S::Next);
    OnPageReached(target);
    auto* row = _slidesContentLayoutRectTransform;
    if (!row) return;
    const Engine::Vector2 end{-static_cast<float>(target) * PageWidth(), 0};
    const Engine::Vector2 start = row->AnchoredPosition();
    if (!animated) {
        row->SetAnchoredPosition(end);
        return;
    }
    if (_scrollAnimation.IsActive()) _scrollAnimation.Kill();
    Engine::Handle<Engine::UI::RectTransform> rowHandle(*row);
    _scrollAnimation =
        Engine::Anim::Float(
            0, 1, ScrollSeconds,
            [rowHandle, start, end](float t) {
                const float k = std::clamp(t, 0.0f, 1.0f);
                if (auto r = rowHandle.Get())
                    r->SetAnchoredPosition({start.x + (end.x - start.x) * k, start.y + (end.y - start.y) * k});
            })
            .SetEase(Engine::Anim::Ease::OutQuad)
            .SetUpdate(Engine::Anim::UpdateTime::Unscaled);
}

void LiveOpsSliderPopupBase::MoveToNextSlide() {
    _pager.Next();
}

void LiveOpsSliderPopupBase::MoveToPreviousSlide() {
    _pager.Previous();
}

void LiveOpsSliderPopupBase::OnDragStarted() {
    _pager.OnDragStarted();
}

void LiveOpsSliderPopupBase::OnDragEnded() {
    _pager.OnDragEnded();
}

void LiveOpsSliderPopupBase::OnActiveButtonPressed() {
    _pager.OnActiveButtonPressed();
}

}  // namespace LiveOps
