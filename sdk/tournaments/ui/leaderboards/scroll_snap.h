#pragma once
// ScrollSnap: snaps the horizontal page scroll of the leaderboards screen to
// whole pages, one page per leaderboard. Any sideways displacement at the
// end of a drag turns the page by one (no distance or speed threshold); a
// drag past the first or the last page, and a drag that interrupts a running
// page move and ends where it started, bring the pages back to the current
// one. A page move takes 0.33 s (OutQuad).
//
// It listens to the page scroll's begin-drag and end-drag events; the page
// scroll's content holds the pages side by side, page k at x = k x Width.

#include <functional>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/core/callback_list.h"
#include "engine/core/vector.h"

namespace Engine::UI {
class RectTransform;
class ScrollRect;
}  // namespace Engine::UI

namespace Quillfern::Tournaments {

// The new page index after a swipe.
using PageSnapChange = std::function<void(int)>;

class ScrollSnap final : public Engine::Behaviour {
public:
    static constexpr float MoveSeconds = 0.33f;

    // The page scroll and the rectangle whose width is the page width.
    void Init(Engine::UI::ScrollRect& scroll, Engine::UI::RectTransform& scrollRt);
    void Configure(int slidesCount) { _slidesCount = slidesCount; }
    // Makes `page` the current one; the content moves there (0.33 s when
    // animated, at once otherwise).
    void ChangePage(int page, bool animated);
    void MoveToNextSlide();
    void MoveToPreviousSlide();
    void ReturnToCurrentSlide() { MoveContentToSlideIndex(_currentSlideIndex); }
    // The page width changed: the content stands at the current page at once.
    void OnOrientationChanged();
    [[nodiscard]] float Width() const;
    [[nodiscard]] int CurrentPage() const { return _currentSlideIndex; }
    [[nodiscard]] int SlidesCount() const { return _slidesCount; }
    [[nodiscard]] bool IsMoving() const { return _scrollAnimation.IsActive(); }

    void OnBeginDrag();
    void OnEndDrag();

    // A drag has changed the page.
    PageSnapChange OnPageSwiped;
    // The content has come to rest on the current page.
    Engine::CallbackList<> OnSettled;

private:
    void MoveContentToSlideIndex(int index);
    [[nodiscard]] Engine::UI::RectTransform* Content() const;

    Engine::UI::ScrollRect* _scroll = nullptr;
    Engine::UI::RectTransform* _scrollRt = nullptr;
    bool _isAborted = false;
    int _slidesCount = 0;
    int _currentSlideIndex = 0;
    Engine::Anim::Tween _scrollAnimation;
    Engine::Vector2 _slideContentStartPosition{};
};

}  // namespace Quillfern::Tournaments
