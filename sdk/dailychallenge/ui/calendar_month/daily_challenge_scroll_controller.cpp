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

float DailyChallengeScrollController::GetCellViewSize(int dataIndex) const {
    return _data ? (*_data)[static_cast<size_t>(dataIndex)]->GetCellSize() : 0;
}

float DailyChallengeScrollController::OffsetOf(int dataIndex) const {
    float offset = 0;
    for (int i = 0; i < dataIndex; ++i) offset += GetCellViewSize(i);
    return offset;
}

float DailyChallengeScrollController::ScrollSize() const {
    const int n = GetNumberOfCells();
    return n == 0 ? 0 : std::max(0.0F, OffsetOf(n) - ViewportWidth());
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
    SetPosition(std::isfinite(scrollPosition) ? scrollPosition * size : 0);
}

void DailyChallengeScrollController::RecycleAll() {
    for (auto it = _active.begin(); it != _active.end();) {
        const int index = it->first;
        ++it;
        Recycle(index);
    }
}

void DailyChallengeScrollController::ClearAll() {
    if (_jump) _jump->Kill();
    _jump.reset();
    RecycleAll();
    for (auto& [id, pool] : _pool) {
        for (auto& view : pool.All()) Engine::Destroy(view->GetGameObject());
    }
    _pool.clear();
}

DailyChallengeAbstractScrollElement* DailyChallengeScrollController::GetCellViewAtDataIndex(int dataIndex) const {
    auto it = _active.find(dataIndex);
    return it == _active.end() ? nullptr : it->second.get();
}

void DailyChallengeScrollController::SetPosition(float position) {
    _position = std::clamp(position, 0.0F, ScrollSize());
    if (auto* content = Content()) content->SetAnchoredPosition({-_position, 0});
    Refresh();
}

void DailyChallengeScrollController::Recycle(int dataIndex) {
    auto it = _active.find(dataIndex);
    if (it == _active.end()) return;
    auto view = it->second;
    _active.erase(it);
    view->WillRecycle();
    view->DataIndex = -1;
    view->GetGameObject().SetActive(false);
    PoolOf(view->TemplateId).Return(view);
}

Pool::ObjectPool<DailyChallengeAbstractScrollElement>& DailyChallengeScrollController::PoolOf(int templateId) {
    return _pool.try_emplace(templateId, Pool::Reuse::LastReturned, Pool::InUseList::Owner).first->second;
}

void DailyChallengeScrollController::Refresh() {
    auto* content = Content();
    const int n = GetNumberOfCells();
    if (!content || n == 0) return;
    const float left = _position, right = _position + std::max(ViewportWidth(), 1.0F);
    std::vector<int> wanted;
    float offset = 0;
    for (int i = 0; i < n; ++i) {
        const float size = GetCellViewSize(i);
        if (offset + size > left && offset < right) wanted.push_back(i);
        offset += size;
    }
    for (auto it = _active.begin(); it != _active.end();) {
        const int index = it->first;
        ++it;
        if (std::find(wanted.begin(), wanted.end(), index) == wanted.end()) Recycle(index);
    }
    for (int index : wanted) {
        if (_active.count(index) != 0) continue;
        auto& record = *(*_data)[static_cast<size_t>(index)];
        const int id = record.GetTemplateId();
        auto view = PoolOf(id).TakeSpare();
        if (!view) {
            // A record without a template is a template error.
            view = _templates.at(id)(content->GetGameObject());
            view->TemplateId = id;
        }
        auto* rect = dynamic_cast<Engine::UI::RectTransform*>(&view->GetTransform());
        rect->SetAnchors({0, 0}, {0, 1});
        rect->SetPivot({0, 0.5F});
        rect->SetSizeDelta({record.GetCellSize(), 0});
        rect->SetAnchoredPosition({OffsetOf(index), 0});
        view->DataIndex = index;
        view->GetGameObject().SetActive(true);
        _active[index] = view;
        view->SetData(record);
    }
}

void DailyChallengeScrollController::JumpToDataIndex(int dataIndex, float duration,
                                                     std::function<void(int)> onComplete) {
    if (_jump) _jump->Kill();
    const float target = std::clamp(OffsetOf(dataIndex), 0.0F, ScrollSize());
    _jump = Engine::Anim::Float(_position, target, duration, [this](float x) { SetPosition(x); });
    _jump->SetEase(Engine::Anim::Ease::Linear)
        .SetLink(GetGameObject())
        .OnComplete([this, dataIndex, onComplete = std::move(onComplete)] {
            _jump.reset();
            if (onComplete) onComplete(dataIndex);
        });
}

void DailyChallengeScrollController::OnBeginDrag(Engine::UI::PointerEventData& /*eventData*/) {
    if (!AcceptsDrag || _jump) return;
    _dragging = true;
    DragStarted.Raise();
}

void DailyChallengeScrollController::OnDrag(Engine::UI::PointerEventData& eventData) {
    if (!_dragging) return;
    auto canvas = GetGameObject().GetComponentInParent<Engine::UI::Canvas>();
    const float scale = canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1;
    SetPosition(_position - eventData.delta.x / scale);
}

void DailyChallengeScrollController::OnEndDrag(Engine::UI::PointerEventData& /*eventData*/) {
    if (!_dragging) return;
    _dragging = false;
    DragEnded.Raise();
}

void DailyChallengeScrollController::OnDestroy() {
    if (_jump) _jump->Kill();
    _jump.reset();
}

}  // namespace Quillfern::DailyChallenge
