#pragma once
// PostcardsViewer: the postcards side by side in a horizontal strip, one
// page per card. Any sideways drag turns one page by its direction (at
// either end it snaps back); the paginator and the play button move it
// too. One page move at a time: a new move completes the running one, and
// the scroll view is off while an animated move runs.
//
// Parts by name: "Viewport" (ScrollRect and DragListener over the strip),
// "Strip" (the cards' parent), "CardTemplate" (an inactive
// PostcardStageView).

#include <functional>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "sdk/core/event.h"
#include "sdk/ui/standard/slide_pager.h"

namespace Engine::UI {
class RectTransform;
class ScrollRect;
}  // namespace Engine::UI

namespace Quillfern::UI {
class DragListener;
}  // namespace Quillfern::UI

namespace LiveOps {

class LiveOpsController;
class LiveOpsEvent;
class LiveOpsStageBasedEvent;

namespace Postcard {

class PostcardLevelView;
class PostcardStageView;

class PostcardsViewer : public Engine::Behaviour {
public:
    static constexpr float _MoveDuration = 0.33f;

    bool _AlphaForSlides = true;
    bool _AlphaForSlidesCounters = false;
    float _cardSpace = 10;

    PostcardsViewer() = default;
    PostcardsViewer(const PostcardsViewer& other)
        : Engine::Behaviour(other),
          _AlphaForSlides(other._AlphaForSlides),
          _AlphaForSlidesCounters(other._AlphaForSlidesCounters),
          _cardSpace(other._cardSpace) {}

    // Rebuilds every card; the first unsolved cell of the playable card,
    // or null.
    PostcardLevelView* Show(int count, LiveOpsController* controller, LiveOpsStageBasedEvent& postcardEvent,
                            LiveOpsEvent& event, std::function<void(PostcardLevelView&)> onLevelClick,
                            std::function<void()> onMissClick, float cardSize);
    // Dragging on (scroll view and drag listener) or off.
    void Subscribe();
    void Unsubscribe();
    // Clamped: at most the last page; else the remainder by the card count
    // (a negative result moves nothing). Raises OnMove
    // with `notify`.
    void MoveContentToSlideIndex(int target, bool animated, float duration, bool notify, bool clamp);
    void MoveToPreviousSlide();
    void MoveToNextSlide();
    void ConfigureLayout();
    // Kills a running page move without completing it.
    void Hide();
    void OnOrientationChanged(float cardSize);
    // The click sound of a page turned by a drag.
    void Open(std::function<void()> soundClick) { _soundClick = std::move(soundClick); }
    void SetPlayableCardIndex(int index) { _playableCardIndex = index; }
    void SetCardSize(float cardSize) { _cardSize = cardSize; }

    [[nodiscard]] int SelectedSlideIndex() const { return _selectedSlideIndex; }
    [[nodiscard]] int PlayableCardIndex() const { return _playableCardIndex; }
    [[nodiscard]] const std::vector<PostcardStageView*>& StageViews() const { return _stageViews; }
    [[nodiscard]] bool IsMoving() const { return _scrollAnimation.IsActive(); }
    [[nodiscard]] Engine::UI::RectTransform* Strip() const { return _contentParent; }
    [[nodiscard]] float CardSize() const { return _cardSize; }

    // (selected page, animated) after a move with notification.
    Quillfern::Core::Event<int, bool> OnMove;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void FindParts();
    [[nodiscard]] Quillfern::UI::SlidePager MakePager();
    void OnDragStarted();
    void OnDragEnded();

    PostcardStageView* _postcardStageViewTemplate = nullptr;
    Engine::UI::RectTransform* _contentParent = nullptr;
    Engine::UI::RectTransform* _viewport = nullptr;
    Engine::UI::ScrollRect* _scrollRect = nullptr;
    Quillfern::UI::DragListener* _dragListener = nullptr;
    std::function<void()> _soundClick;
    bool _dragStarted = false;
    // The page rules of a drag (one page by its direction, back at either end).
    Quillfern::UI::SlidePager _pager = MakePager();
    int _count = 0;
    float _cardSize = 0;
    int _playableCardIndex = 0;
    int _selectedSlideIndex = 0;
    std::vector<Engine::UI::RectTransform*> _slides;
    std::vector<PostcardStageView*> _stageViews;
    Engine::Anim::Tween _scrollAnimation;
    Quillfern::Core::Subscription _dragStartToken;
    Quillfern::Core::Subscription _dragEndToken;
};

}  // namespace Postcard
}  // namespace LiveOps
