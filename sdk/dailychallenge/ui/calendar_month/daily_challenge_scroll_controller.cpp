/*
 * Moves a row of pages under the viewport and keeps views for the pages in sight. Reloads, drags
 * and jump tweens all end in SetPosition, which clamps the offset, shifts the content and calls
 * Refresh. Refresh works out which pages meet the viewport and passes them to _active, whose
 * callbacks get views through TakeView and give them up through RecycleView. The records belong to
 * the caller and must outlive their use here.
 */
#include "sdk/dailychallenge/ui/calendar_month/daily_challenge_scroll_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_data.h"
#include "engine/ui/rect_transform.h"

namespace Quillfern::DailyChallenge {

Engine::UI::RectTransform* DailyChallengeScrollController::Content() const {
    auto& t = GetTransform();
    return t.ChildCount() == 0 ? nullptr : dynamic_cast<Engine::UI::RectTransform*>(&t.GetChild(0));
}

float DailyChallengeScrollController::ViewportWidth() const {
    auto* rect = dynamic_cast<Engine::UI::RectTransform*>(&GetTransform());
    return rect ? rect->GetRect().width : 0;
}

// The index is not checked and has to lie within the records; without a list the size is 0.
float DailyChallengeScrollController::GetCellViewSize(int dataIndex) const {
    return _data ? (*_data)[static_cast<size_t>(dataIndex)]->GetCellSize() : 0;
}

UI::ItemLine DailyChallengeScrollController::Line() const {
    return UI::ItemLine::Sized(GetNumberOfCells(), [this](int i) { return GetCellViewSize(i); });
}

float DailyChallengeScrollController::ScrollSize() const {
    return Line().ScrollRange(ViewportWidth());
}

void DailyChallengeScrollController::SetData(const Records* data, float scrollPosition, bool clearAll) {
    if (clearAll) ClearAll();
    _data = data;
    ReloadData(scrollPosition);
}

void DailyChallengeScrollController::ReloadData(float scrollPosition) {
    // Every view shows its record anew.
    RecycleAll();
    const float size = ScrollSize();
    // Turns the normalised position into list units: 0.5 of a ScrollSize of 600 is 300. A NaN, as
    // from 0 / 0 for a single page, would pass through std::clamp, so non-finite input goes to the
    // start.
    SetPosition(std::isfinite(scrollPosition) ? scrollPosition * size : 0);
}

void DailyChallengeScrollController::RecycleAll() {
    _active.HideAll();
}

void DailyChallengeScrollController::ClearAll() {
    // The tween goes first, as a further step of it would call SetPosition and take views again.
    // Recycling then puts the active views into the pool, where the loop destroys them.
    if (_jump) _jump->Kill();
    _jump.reset();
    RecycleAll();
    for (auto& view : _pool.All()) Engine::Destroy(view->GetGameObject());
    _pool.Clear();
}

DailyChallengeAbstractScrollElement* DailyChallengeScrollController::GetCellViewAtDataIndex(int dataIndex) const {
    return _active.ViewAt(dataIndex);
}

void DailyChallengeScrollController::SetPosition(float position) {
    _position = std::clamp(position, 0.0F, ScrollSize());
    // The content moves against the offset: position 300 puts it at x = -300.
    if (auto* content = Content()) content->SetAnchoredPosition({-_position, 0});
    Refresh();
}

void DailyChallengeScrollController::RecycleView(View& view) {
    // The view is told while it still has its index and is active. TemplateId, stamped in
    // TakeView, picks the pool it returns to.
    view.WillRecycle();
    view.DataIndex = -1;
    view.GetGameObject().SetActive(false);
    _pool.Return(view.TemplateId, &view);
}

void DailyChallengeScrollController::Refresh() {
    auto* content = Content();
    const int n = GetNumberOfCells();
    if (!content || n == 0) return;
    // Stored before Show, because TakeView reads the page's start from _line.
    _line = Line();
    // A viewport not laid out yet has width 0; the minimum of 1 still gives a span that can meet a
    // page.
    _active.Show(_line.Meeting(_position, _position + std::max(ViewportWidth(), 1.0F)));
}

std::shared_ptr<DailyChallengeAbstractScrollElement> DailyChallengeScrollController::TakeView(int dataIndex) {
    auto& record = *(*_data)[static_cast<size_t>(dataIndex)];
    const int id = record.GetTemplateId();
    auto view = _pool.Take(id, [this, id] {
        // A record without a template is a template error.
        auto made = _templates.at(id)(Content()->GetGameObject());
        made->TemplateId = id;
        return made;
    });
    auto* rect = dynamic_cast<Engine::UI::RectTransform*>(&view->GetTransform());
    // Anchored to the content's left edge and stretched over its height, so the size delta's x is
    // the page width, its y of 0 means full height, and the anchored x is the page's left edge.
    rect->SetAnchors({0, 0}, {0, 1});
    rect->SetPivot({0, 0.5F});
    rect->SetSizeDelta({record.GetCellSize(), 0});
    rect->SetAnchoredPosition({_line.StartOf(dataIndex), 0});
    view->DataIndex = dataIndex;
    view->GetGameObject().SetActive(true);
    return view;
}

void DailyChallengeScrollController::JumpToDataIndex(int dataIndex, float duration,
                                                     std::function<void(int)> onComplete) {
    if (_jump) _jump->Kill();
    const float target = Line().StartAt(dataIndex, ViewportWidth());
    _jump = Engine::Anim::Float(_position, target, duration, [this](float x) { SetPosition(x); });
    _jump->SetEase(Engine::Anim::Ease::Linear)
        .SetLink(GetGameObject())
        .OnComplete([this, dataIndex, onComplete = std::move(onComplete)] {
            // Cleared before the callback, so the owner sees IsJumping() as false and can start
            // another jump from there.
            _jump.reset();
            if (onComplete) onComplete(dataIndex);
        });
}

void DailyChallengeScrollController::OnBeginDrag(Engine::UI::PointerEventData& /*eventData*/) {
    // A running jump refuses new drags, so the finger and the tween do not both set the position.
    if (!AcceptsDrag || _jump) return;
    _dragging = true;
    DragStarted.Raise();
}

void DailyChallengeScrollController::OnDrag(Engine::UI::PointerEventData& eventData) {
    if (!_dragging) return;
    auto canvas = GetGameObject().GetComponentInParent<Engine::UI::Canvas>();
    const float scale = canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1;
    // The pointer delta is in screen pixels: 30 at a scale factor of 2 moves the row by 15.
    // Dragging right lowers the position.
    SetPosition(_position - eventData.delta.x / scale);
}

void DailyChallengeScrollController::OnEndDrag(Engine::UI::PointerEventData& /*eventData*/) {
    // DragEnded is raised only for a drag that raised DragStarted.
    if (!_dragging) return;
    _dragging = false;
    DragEnded.Raise();
}

void DailyChallengeScrollController::OnDestroy() {
    // The tween's setter captures `this`, so it must not run on after the controller is gone.
    if (_jump) _jump->Kill();
    _jump.reset();
}

}  // namespace Quillfern::DailyChallenge
