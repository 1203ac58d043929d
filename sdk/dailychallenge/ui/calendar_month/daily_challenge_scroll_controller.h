#pragma once
// The calendar's recycling month list: a horizontal row of pages of which
// only those near the viewport exist as views. A view that leaves is
// recycled (WillRecycle) and kept in its template's pool for another page. The
// controller sits on the viewport, whose first child "Content" carries the
// views; dragging moves the row, the owner decides where it settles.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/ui/event_handlers.h"
#include "sdk/core/event.h"
#include "sdk/dailychallenge/ui/calendar_month/daily_challenge_calendar_view_data.h"
#include "sdk/ui/list/item_line.h"
#include "sdk/ui/list/recycling_list.h"
#include "sdk/ui/list/view_pools.h"

namespace Engine::UI {
class RectTransform;
}

namespace Quillfern::DailyChallenge {

// The base of the list's cell views.
class DailyChallengeAbstractScrollElement : public Engine::Behaviour {
public:
    int TemplateId = 0;
    int DataIndex = -1;
    virtual void SetData(ICellData& data) = 0;
    virtual void WillRecycle() = 0;
};

class DailyChallengeScrollController : public Engine::Behaviour,
                                       public Engine::UI::IBeginDragHandler,
                                       public Engine::UI::IDragHandler,
                                       public Engine::UI::IEndDragHandler {
public:
    using Records = std::vector<std::shared_ptr<ICellData>>;
    // Builds a new view of one template under the given parent.
    using ViewFactory = std::function<std::shared_ptr<DailyChallengeAbstractScrollElement>(Engine::GameObject&)>;

    DailyChallengeScrollController() = default;
    // A copy (of a window template) starts without records, views and listeners.
    DailyChallengeScrollController(const DailyChallengeScrollController& other)
        : Engine::Behaviour(other), _templates(other._templates), AcceptsDrag(other.AcceptsDrag) {}

    // One factory per template id (ids are unique).
    std::map<int, ViewFactory> _templates;

    // Shows `data` (kept by pointer: the caller's list) at the normalised
    // position (0 first page, 1 last); clearAll first recycles every view.
    void SetData(const Records* data, float scrollPosition, bool clearAll);
    void ReloadData(float scrollPosition);
    void ClearAll();
    // Every view goes back to its pool (their records may go next).
    void RecycleAll();
    [[nodiscard]] int GetNumberOfCells() const { return _data ? static_cast<int>(_data->size()) : 0; }
    [[nodiscard]] float GetCellViewSize(int dataIndex) const;
    // The view of a page, null when it is not built.
    [[nodiscard]] DailyChallengeAbstractScrollElement* GetCellViewAtDataIndex(int dataIndex) const;
    // The row's offset in list units, and how far it can move.
    [[nodiscard]] float ScrollPosition() const { return _position; }
    [[nodiscard]] float ScrollSize() const;
    // Moves to a page with a linear tween; the completion gets the page.
    void JumpToDataIndex(int dataIndex, float duration, std::function<void(int)> onComplete);
    [[nodiscard]] bool IsJumping() const { return _jump.has_value(); }

    // Input is taken only while the owner allows it.
    bool AcceptsDrag = true;
    Core::Event<> DragStarted, DragEnded;

    void OnBeginDrag(Engine::UI::PointerEventData& eventData) override;
    void OnDrag(Engine::UI::PointerEventData& eventData) override;
    void OnEndDrag(Engine::UI::PointerEventData& eventData) override;

protected:
    void OnDestroy() override;

private:
    using View = DailyChallengeAbstractScrollElement;

    void SetPosition(float position);
    void Refresh();
    // A view of the page's template, placed on the page.
    [[nodiscard]] std::shared_ptr<View> TakeView(int dataIndex);
    void RecycleView(View& view);
    // The pages side by side, by their records' sizes.
    [[nodiscard]] UI::ItemLine Line() const;
    [[nodiscard]] Engine::UI::RectTransform* Content() const;
    [[nodiscard]] float ViewportWidth() const;

    const Records* _data = nullptr;
    float _position = 0;
    bool _dragging = false;
    UI::ItemLine _line;  // as of the last refresh
    // The spare views of each template; the last one recycled comes back first.
    UI::ViewPools<View> _pool;
    UI::RecyclingList<View> _active{
        [this](int index) { return TakeView(index); }, [this](int, View& view) { RecycleView(view); },
        [this](int index, View& view) { view.SetData(*(*_data)[static_cast<size_t>(index)]); }};
    std::optional<Engine::Anim::Tween> _jump;
};

}  // namespace Quillfern::DailyChallenge
