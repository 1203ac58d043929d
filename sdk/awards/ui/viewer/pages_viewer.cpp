/*
 * Slides a strip of equally wide pages by setting the x position of ContentRoot. Show lays the
 * pages out, Subscribe connects the drag listener, and a finished drag either changes the index by
 * one or returns to the current page. Moves go through MoveContentToPageIndex, which kills a
 * running tween before it sets or animates the position.
 */
#include "sdk/awards/ui/viewer/pages_viewer.h"

#include <cmath>

namespace Quillfern::Awards {

void PagesViewer::Show(const std::vector<Engine::UI::RectTransform*>& pages, float pageWidth, int currentIndex) {
    _pages = pages;
    _pageWidth = pageWidth;
    _pagesCount = static_cast<int>(pages.size());
    _currentIndex = currentIndex;
    for (int i = 0; i < _pagesCount; ++i) {
        auto* page = _pages[static_cast<std::size_t>(i)];
        // Width and x are set here, while the height delta and y stay as the page had them.
        page->SetSizeDelta({pageWidth, page->SizeDelta().y});
        page->SetAnchoredPosition({static_cast<float>(i) * pageWidth, page->AnchoredPosition().y});
    }
    if (ContentRoot)
        ContentRoot->SetSizeDelta({pageWidth * static_cast<float>(_pagesCount), ContentRoot->SizeDelta().y});
    MoveContentToPageIndex(_currentIndex, false);
}

void PagesViewer::Subscribe() {
    if (!DragListener) return;
    _started = DragListener->DragStarted.Subscribe([this](Engine::Vector2 d) { OnDragStarted(d); });
    _ended = DragListener->DragEnded.Subscribe([this](Engine::Vector2 d) { OnDragEnded(d); });
}

void PagesViewer::Unsubscribe() {
    _started = {};
    _ended = {};
}

void PagesViewer::Kill() {
    if (_animation) _animation->Kill();
    _animation.reset();
}

void PagesViewer::MoveContentToPageIndex(int index, bool animated) {
    Kill();
    if (!ContentRoot) return;
    // The strip moves against the index: page 2 at a width of 375 is in view at x = -750.
    const float x = -static_cast<float>(index) * _pageWidth;
    if (!animated) {
        ContentRoot->SetAnchoredPosition({x, 0});
        return;
    }
    auto* root = ContentRoot;
    const float from = root->AnchoredPosition().x;
    auto tween = Engine::Anim::Float(from, x, AnimationDuration, [root](float v) {
        root->SetAnchoredPosition({v, root->AnchoredPosition().y});
    });
    tween.SetEase(AnimationEase).SetUpdate(Engine::Anim::UpdateTime::Unscaled).SetLink(root->GetGameObject());
    // Dropping the finished tween leaves a later Kill with nothing to act on.
    tween.OnComplete([this] { _animation.reset(); });
    _animation = tween;
}

void PagesViewer::MoveToNextPage(bool silent) {
    if (_currentIndex >= _pagesCount - 1) {
        // A drag that cut an animation short left the strip between two pages, so it has to be
        // sent back even though there is no further page.
        if (_aborted) ReturnToCurrentPage();
        return;
    }
    ++_currentIndex;
    // Raised after the index has changed and before the strip moves, so a handler reading
    // CurrentIndex sees the new page.
    if (!silent) PageChanged.Raise(_currentIndex);
    MoveContentToPageIndex(_currentIndex, true);
}

void PagesViewer::MoveToPreviousPage(bool silent) {
    if (_currentIndex <= 0) {
        if (_aborted) ReturnToCurrentPage();
        return;
    }
    --_currentIndex;
    if (!silent) PageChanged.Raise(_currentIndex);
    MoveContentToPageIndex(_currentIndex, true);
}

void PagesViewer::OnDragStarted(Engine::Vector2 /*delta*/) {
    // Must be read before Kill, which clears the tween that IsAnimating looks at.
    _aborted = IsAnimating();
    Kill();
    if (ContentRoot) _startPosition = ContentRoot->AnchoredPosition();
}

void PagesViewer::OnDragEnded(Engine::Vector2 delta) {
    const bool horizontal = DragListener && DragListener->IsHorizontal;
    // The comparison is strict: with a threshold of 5, a delta of 4.9 returns and one of exactly 5
    // changes the page. A drag to the right (positive x) goes to the previous page.
    if (!horizontal || std::abs(delta.x) < SnapThreshold) {
        ReturnToCurrentPage();
    } else if (delta.x > 0) {
        MoveToPreviousPage(false);
    } else if (delta.x < 0) {
        MoveToNextPage(false);
    } else if (_aborted) {
        ReturnToCurrentPage();
    }
    _startPosition = {};
}

}  // namespace Quillfern::Awards
