#pragma once
// QuillScrollV2: the touch scroller with recycled rows. Only the rows inside
// the viewport and up to Margin units beyond each edge exist as objects
// (from the factory's pools); the rows above them are stood in for by the top
// padder, and the content ends after the last row shown. The content's own
// vertical layout stacks the top padder, the shown rows in index order and
// the bottom padder.
//
//   scroll->UpdateScroll(provider, factory, 0, 0);  // build from the top of the data
//   ... drags and flings recycle rows ...
//   scroll->Release();                              // the tab hides: rows go back

#include <memory>
#include <optional>

#include "sdk/awards/ui/scroller/quill_scroll_rect_v2.h"
#include "sdk/awards/ui/scroller/scroller_row_item.h"
#include "sdk/ui/list/recycling_list.h"

namespace Quillfern::Awards {

class QuillScrollV2 : public QuillScrollRectV2 {
public:
    static constexpr float Margin = 100;

    // Template settings, used when UpdateScroll is given no heights.
    int TopPadding = 0;
    int BottomPadding = 0;
    // Raised with ScrollIndex after the rows were rebuilt.
    Core::Event<int> ScrollUpdated;

    // Rebuilds the rows from the provider, from its first row, keeping the
    // scroll position. The provider gives at least one row.
    void UpdateScroll(IScrollerDataProvider& scrollerDataProvider, IScrollerFactory& scrollerFactory,
                      std::optional<int> topPadderHeight = {}, std::optional<int> bottomPadderHeight = {});
    // Returns every row to the factory; padders, positions and the content stay.
    void Release();
    // Rebuilds as UpdateScroll does with the list at its top; raises no ScrollUpdated.
    void ResetScrollPosition();
    // Moves the content to its top through the recycling move.
    void SetZero();
    [[nodiscard]] float GetContentHeight() const;
    void SetContentHeight(float height);
    virtual void OnScrollUpdated() { ScrollUpdated.Raise(ScrollIndex); }
    void SetContentAnchoredPosition(Engine::Vector2 position) override;

    // --- the shown range, for the views and tests ---------------------------------
    [[nodiscard]] int TopIndex() const { return HasRows() ? _rows.ShownRange().first : 0; }
    [[nodiscard]] int BottomIndex() const { return HasRows() ? _rows.ShownRange().last : 0; }
    [[nodiscard]] bool HasRows() const { return !_rows.Empty(); }
    [[nodiscard]] AScrollerRowItem* RowAt(int index) const;
    [[nodiscard]] Engine::UI::RectTransform* TopPadder() const { return _topPadder; }

private:
    void Rebuild(bool notify);
    void FirstFill();
    void Fill();
    // Hides and shows rows towards `down` until the window is covered; true
    // when anything changed.
    bool RecycleStep(bool down);
    // The row of `index` comes below the shown rows / above them; false when
    // the factory gave none.
    bool ShowAtBottom(int index);
    bool ShowAtTop(int index);
    void HideTop();
    void HideBottom();
    void SetPadderHeight(Engine::UI::RectTransform& padder, float height);
    [[nodiscard]] Engine::UI::RectTransform* MakePadder(const char* name);
    [[nodiscard]] AScrollerRowItem& Row(int index) const { return *_rows.ViewAt(index); }

    // The shown rows by index, from the factory's pools; row positions and
    // heights live on the rows, measured once they are filled.
    UI::RecyclingList<AScrollerRowItem> _rows{[this](int index) { return _factory->GetItem(index); },
                                              [this](int, AScrollerRowItem& row) {
                                                  if (_factory != nullptr) _factory->ReleaseItem(row);
                                              }};
    Engine::UI::RectTransform* _topPadder = nullptr;
    Engine::UI::RectTransform* _bottomPadder = nullptr;
    float _viewHeight = 0;
    int _count = 0;
    float _prevScrollPosition = 0;
    float _currentScrollPosition = 0;
    float _topPosition = 0;
    float _bottomPosition = 0;
    IScrollerDataProvider* _provider = nullptr;
    IScrollerFactory* _factory = nullptr;
    int _topPadderHeight = 0;
    int _bottomPadderHeight = 0;
};

}  // namespace Quillfern::Awards
