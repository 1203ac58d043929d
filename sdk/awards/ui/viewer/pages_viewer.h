#pragma once
// The pager of the tab strip: the pages lie side by side, one page width
// each; a sideways drag that ends beyond the snap threshold moves one page
// towards it, anything else snaps back. Moves animate on unscaled time.

#include <optional>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/ui/rect_transform.h"
#include "sdk/awards/ui/viewer/awards_drag_listener.h"
#include "sdk/core/event.h"
#include "sdk/core/subscription.h"

namespace Quillfern::Awards {

class PagesViewer : public Engine::Behaviour {
public:
    PagesViewer() = default;
    PagesViewer(const PagesViewer& other)
        : Engine::Behaviour(other),
          SnapThreshold(other.SnapThreshold),
          AnimationDuration(other.AnimationDuration),
          AnimationEase(other.AnimationEase) {}

    Engine::UI::RectTransform* ContentRoot = nullptr;
    AwardsDragListener* DragListener = nullptr;
    float SnapThreshold = 5;
    float AnimationDuration = 0.33f;
    Engine::Anim::Ease AnimationEase = Engine::Anim::Ease::OutQuad;
    Core::Event<int> PageChanged;

    // Lays the pages out and shows `currentIndex` at once.
    void Show(const std::vector<Engine::UI::RectTransform*>& pages, float pageWidth, int currentIndex);
    void Subscribe();
    void Unsubscribe();
    void MoveToNextPage(bool silent);
    void MoveToPreviousPage(bool silent);
    void ReturnToCurrentPage() { MoveContentToPageIndex(_currentIndex, true); }
    void OnDragStarted(Engine::Vector2 delta);
    void OnDragEnded(Engine::Vector2 delta);

    [[nodiscard]] int CurrentIndex() const { return _currentIndex; }
    [[nodiscard]] bool IsAnimating() const { return _animation && _animation->IsPlaying(); }

protected:
    void OnDestroy() override { Kill(); }

private:
    void MoveContentToPageIndex(int index, bool animated);
    void Kill();

    std::vector<Engine::UI::RectTransform*> _pages;
    int _pagesCount = 0;
    int _currentIndex = 0;
    float _pageWidth = 0;
    bool _aborted = false;
    std::optional<Engine::Anim::Tween> _animation;
    Engine::Vector2 _startPosition{};
    Core::Subscription _started, _ended;
};

}  // namespace Quillfern::Awards
