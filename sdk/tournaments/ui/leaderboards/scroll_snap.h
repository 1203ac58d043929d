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
#include "sdk/ui/standard/slide_pager.h"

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

    ScrollSnap() = default;
    // A copy takes the pages, not the scroll (Init it) nor the running move.
    ScrollSnap(const ScrollSnap& other) : Engine::Behaviour(other) {
        _pager.Reset(other.SlidesCount(), other.CurrentPage());
    }
    ScrollSnap& operator=(const ScrollSnap&) = delete;

    // The page scroll and the rectangle whose width is the page width.
    void Init(Engine::UI::ScrollRect& scroll, Engine::UI::RectTransform& scrollRt);
    void Configure(int slidesCount) { _pager.Reset(slidesCount, _pager.Current()); }
    // Makes `page` the current one; the content moves there (0.33 s when
    // animated, at once otherwise).
    void ChangePage(int page, bool animated);
    void MoveToNextSlide() { _pager.Next(); }
    void MoveToPreviousSlide() { _pager.Previous(); }
    void ReturnToCurrentSlide() { _pager.ReturnToCurrent(); }
    // The page width changed: the content stands at the current page at once.
    void OnOrientationChanged();
    [[nodiscard]] float Width() const;
    [[nodiscard]] int CurrentPage() const { return _pager.Current(); }
    [[nodiscard]] int SlidesCount() const { return _pager.Count(); }
    [[nodiscard]] bool IsMoving() const { return _scrollAnimation.IsActive(); }

    void OnBeginDrag() { _pager.OnDragStarted(); }
    void OnEndDrag() { _pager.OnDragEnded(); }

    // A drag has changed the page.
    PageSnapChange OnPageSwiped;
    // The content has come to rest on the current page.
    Engine::CallbackList<> OnSettled;

private:
    [[nodiscard]] UI::SlidePager MakePager();
    void MoveContentToSlideIndex(int index);
    [[nodiscard]] Engine::UI::RectTransform* Content() const;

    Engine::UI::ScrollRect* _scroll = nullptr;
    Engine::UI::RectTransform* _scrollRt = nullptr;
    Engine::Anim::Tween _scrollAnimation;
    // The page rules: the current page, the count and the drag.
    UI::SlidePager _pager = MakePager();
};

}  // namespace Quillfern::Tournaments
