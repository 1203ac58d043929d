/*
 * Builds the popup's pages and dots from its settings and slides the row of pages. Input goes to
 * the pager, which decides the page and calls back through hooks into MoveContentToSlideIndex, the
 * click sound or ClosePopUp. OnInit finds the parts, ShowLogic then builds the pages and resets
 * the pager, and OnSubscribe connects the button, the drag and the back key. Parts that were not
 * found stay null and are checked before use.
 */
#include "sdk/ui/standard/slided_pop_up.h"

#include <algorithm>
#include <set>

#include "engine/core/game_object.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/standard/small_elements.h"

namespace Quillfern::UI {

using Engine::UI::RectTransform;

namespace {
// The dot row re-lays out once the active dot changed place.
void Relayout(Engine::Transform* dot) {
    if (auto* row = dot ? dynamic_cast<RectTransform*>(dot->Parent()) : nullptr)
        Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*row);
}
}  // namespace

SlidedPopUpBase::SlidedPopUpBase() : _pager(MakePager()) {}

// The pager's hooks capture the popup they were made for, so a copy makes its own; a copied pager
// would go on driving the other popup.
SlidedPopUpBase::SlidedPopUpBase(const SlidedPopUpBase& other) : PopupWindow(other), _pager(MakePager()) {}

SlidePager SlidedPopUpBase::MakePager() {
    SlidePager::Hooks hooks;
    hooks.Move = [this](int target, int from) { MoveContentToSlideIndex(target, from); };
    hooks.Sound = [this] { RequestButtonSound(); };
    hooks.Close = [this] { ClosePopUp(); };
    hooks.StopSlide = [this] {
        // A tween without a core was never started or was cleared on completion, so there is
        // nothing to stop.
        if (!_scrollAnimation.Core()) return false;
        // Read before Kill, since the pager needs to know whether the drag really interrupted a
        // move.
        const bool playing = _scrollAnimation.IsPlaying();
        _scrollAnimation.Kill();
        return playing;
    };
    hooks.ContentX = [this] {
        return _slidesContentLayoutRectTransform ? _slidesContentLayoutRectTransform->AnchoredPosition().x : 0.0f;
    };
    return SlidePager(std::move(hooks));
}

void SlidedPopUpBase::OnInit() {
    _activeButton = FindPart<Engine::UI::Button>(*this, "ActiveButton");
    _activeButtonNextText = FindObject(*this, "NextText");
    _activeButtonOkText = FindObject(*this, "OkText");
    _slidesContentLayoutRectTransform = FindRect(*this, "SlidesContent");
    _dragListener = FindPart<DragListener>(*this, "DragArea");
    if (auto* dot = FindDeep(GetTransform(), "ActiveDot")) {
        _pageActiveDot = dot;
        // The plain dots are the active dot's siblings, kept in row order; ShowLogic shows, hides
        // and copies them as the page count asks.
        if (auto* row = dot->Parent())
            for (std::size_t i = 0; i < row->ChildCount(); ++i)
                if (&row->GetChild(i) != dot) _notActiveDots.push_back(&row->GetChild(i));
    }
}

// Brings the built pages in line with the settings by id: known ids keep their object, new ones
// are spawned, and the rest are destroyed. Without settings, pages or a row it leaves what was
// built before.
void SlidedPopUpBase::BuildPages() {
    const auto* settings = CurrentSettings();
    if (!settings || !settings->Pages || !_slidesContentLayoutRectTransform) return;
    std::set<int> stale;
    for (const auto& [id, page] : _activePages) stale.insert(id);
    for (const auto& page : settings->Pages->Pages) {
        // This also catches an id that is repeated in the list: the first page with it is spawned
        // and later ones are skipped.
        if (_activePages.count(page.Id)) {
            stale.erase(page.Id);
            continue;
        }
        if (!page.Page) continue;
        auto object = Spawn(*page.Page, _slidesContentLayoutRectTransform);
        _activePages[page.Id] = object.get();
    }
    for (int id : stale) {
        // Destroyed at once because the loop below takes the row's children as the pages; one
        // still waiting for destruction would be counted.
        Engine::DestroyImmediate(*_activePages[id]);
        _activePages.erase(id);
    }
    // Pages in creation order: the row holds nothing else.
    _slides.clear();
    for (std::size_t i = 0; i < _slidesContentLayoutRectTransform->ChildCount(); ++i)
        if (auto* rect = dynamic_cast<RectTransform*>(&_slidesContentLayoutRectTransform->GetChild(i)))
            _slides.push_back(rect);
    _slidesCount = static_cast<int>(_slides.size());
}

void SlidedPopUpBase::ShowLogic(Callback onComplete) {
    BuildPages();
    if (_pageActiveDot && _pageActiveDot->Parent()) {
        auto* row = _pageActiveDot->Parent();
        row->GetGameObject().SetActive(_slidesCount >= 2);
        // The active dot stands for one page and plain dots for the others: three pages need two
        // plain dots, so with one in the template one copy is made. Copies are kept, and a later
        // showing with fewer pages only hides the surplus.
        const std::size_t plain = static_cast<std::size_t>(std::max(0, _slidesCount - 1));
        for (std::size_t i = 0; i < plain; ++i) {
            if (i >= _notActiveDots.size() && !_notActiveDots.empty()) {
                auto copy = Engine::Instantiate(_notActiveDots.front()->GetGameObject(), row);
                _notActiveDots.push_back(&copy->GetTransform());
            }
            if (i < _notActiveDots.size()) _notActiveDots[i]->GetGameObject().SetActive(true);
        }
        for (std::size_t i = plain; i < _notActiveDots.size(); ++i) _notActiveDots[i]->GetGameObject().SetActive(false);
    }
    // Must follow BuildPages, which sets the count. Reset calls no hook, so the dots, labels and
    // row position of page one are set by hand below.
    _pager.Reset(_slidesCount, 0);
    if (_pageActiveDot) _pageActiveDot->SetSiblingIndex(0);
    Relayout(_pageActiveDot);
    if (_activeButtonNextText) _activeButtonNextText->SetActive(_slidesCount >= 2);
    if (_activeButtonOkText) _activeButtonOkText->SetActive(_slidesCount < 2);
    if (_slidesContentLayoutRectTransform) _slidesContentLayoutRectTransform->SetAnchoredPosition({0, 0});
    PopupWindow::ShowLogic(std::move(onComplete));
    Relayout(_pageActiveDot);
}

void SlidedPopUpBase::OnSubscribe() {
    OnClick(_activeButton, [this] { OnActiveButtonPressed(); });
    if (_dragListener) {
        _dragStartToken = _dragListener->DragStarted.Subscribe([this] { OnDragStarted(); });
        _dragEndToken = _dragListener->DragEnded.Subscribe([this] { OnDragEnded(); });
    }
    OnBackKey([this] { OnBackButtonPressed(); });
}

void SlidedPopUpBase::OnUnsubscribe() {
    if (_dragListener) {
        _dragStartToken.Reset();
        _dragEndToken.Reset();
    }
}

void SlidedPopUpBase::OnDestroyed() {
    UiTweenUtils::SafeKill(_scrollAnimation, true);
    PopupWindow::OnDestroyed();
}

void SlidedPopUpBase::ClosePopUp() {
    if (_manager) _manager->Back();
}

void SlidedPopUpBase::PlaceDotsAndLabels(int target) {
    // The active dot's place among its siblings shows the page: for index 1 of three it stands
    // between the two plain dots.
    if (_pageActiveDot) _pageActiveDot->SetSiblingIndex(static_cast<std::size_t>(std::max(0, target)));
    Relayout(_pageActiveDot);
    const bool last = target == _slidesCount - 1;
    if (_activeButtonOkText) _activeButtonOkText->SetActive(last);
    if (_activeButtonNextText) _activeButtonNextText->SetActive(!last);
}

// Adds up the widths of the pages before `target`, so pages may differ in width. With pages 300
// wide, index 2 gives -600. Spacing between pages is not counted.
Engine::Vector2 SlidedPopUpBase::PositionOf(int target) const {
    float x = 0;
    for (int i = 0; i < target && i < static_cast<int>(_slides.size()); ++i)
        x += _slides[static_cast<std::size_t>(i)]->SizeDelta().x;
    return {-x, 0};
}

// The pager's Move hook. Dots, labels and the step report change at once, and only the row takes
// time to follow. When `target` equals `from`, the row settles back on its page.
void SlidedPopUpBase::MoveContentToSlideIndex(int target, int from) {
    PlaceDotsAndLabels(target);
    // Indexes count from 0 and steps from 1: going from index 0 to 1 reports step 2 from page 1.
    SendOnBoardingStep(target + 1, from + 1);
    if (!_slidesContentLayoutRectTransform) return;
    const auto end = PositionOf(target);
    // The slide starts where the row is now, so one that follows a drag or an unfinished slide
    // goes on without a jump.
    const auto start = _slidesContentLayoutRectTransform->AnchoredPosition();
    // Two tweens alive together would both write the row's position.
    _scrollAnimation.Kill();
    auto* row = _slidesContentLayoutRectTransform;
    _scrollAnimation =
        Engine::Anim::Float(
            0, 1, MoveDuration,
            [row, start, end](float v) {
                const float t = std::clamp(v, 0.0f, 1.0f);
                row->SetAnchoredPosition({start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t});
            })
            .SetEase(Engine::Anim::Ease::OutQuad)
            .SetUpdate(Engine::Anim::UpdateTime::Unscaled)
            .SetLink(row->GetGameObject());
    // Clearing the handle lets StopSlide see that no slide is left.
    _scrollAnimation.OnComplete([this] { _scrollAnimation = {}; });
}

void SlidedPopUpBase::Snap(int target) {
    PlaceDotsAndLabels(target);
    SendOnBoardingStep(target + 1, target + 1);
    if (_slidesContentLayoutRectTransform) _slidesContentLayoutRectTransform->SetAnchoredPosition(PositionOf(target));
}

}  // namespace Quillfern::UI
