/*
 * Keeps rows for a window around the scroll position and swaps them as the content moves.
 * UpdateScroll must come first, as it sets the provider and factory and has Rebuild fill from row
 * 0. After that, moves enter through SetContentAnchoredPosition, and Fill lets RecycleStep drop
 * rows on one side and add them on the other. _topPosition and _bottomPosition mark the edges of
 * the shown rows, and the top padder and content height must change together with them.
 */
#include "sdk/awards/ui/scroller/quill_scroll_v2.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/ui/layout_element.h"

namespace Quillfern::Awards {

using Engine::Vector2;
using Engine::UI::Axis;
using Engine::UI::RectTransform;

void QuillScrollV2::UpdateScroll(IScrollerDataProvider& scrollerDataProvider, IScrollerFactory& scrollerFactory,
                                 std::optional<int> topPadderHeight, std::optional<int> bottomPadderHeight) {
    if (!m_Content || !m_Viewport) {
        throw std::logic_error("QuillScrollV2::UpdateScroll without content or viewport: " + Name());
    }
    // Both objects are kept by pointer and used on later moves, so they must live as long as the
    // rows. Parent and provider are set before Rebuild, which already asks for rows.
    _factory = &scrollerFactory;
    _factory->SetParent(m_Content.get());
    _provider = &scrollerDataProvider;
    _factory->InitializeFactory(scrollerDataProvider);
    _topPadderHeight = topPadderHeight.value_or(TopPadding);
    _bottomPadderHeight = bottomPadderHeight.value_or(BottomPadding);
    Rebuild(true);
}

void QuillScrollV2::Rebuild(bool notify) {
    StopMovement();
    _viewHeight = m_Viewport->GetRect().height;
    _count = _provider->GetCount();
    // Old rows go back before the edges are reset, so the new build can reuse them from the pools.
    Release();
    // The top padder stands for the top padding and the rows hidden above.
    // Row positions are measured from the content's top: the first row starts
    // below the top padding, and the content ends with the bottom padding.
    _topPosition = _bottomPosition = static_cast<float>(_topPadderHeight);
    if (_topPadder == nullptr) _topPadder = MakePadder("TopPadder");
    if (_bottomPadder == nullptr) _bottomPadder = MakePadder("BottomPadder");
    _topPadder->SetLocalScale({1, 1, 1});
    SetPadderHeight(*_topPadder, static_cast<float>(_topPadderHeight));
    // The layout stacks children in sibling order, so the padders have to be first and last around
    // the rows.
    _topPadder->SetAsFirstSibling();
    _bottomPadder->SetLocalScale({1, 1, 1});
    SetPadderHeight(*_bottomPadder, static_cast<float>(_bottomPadderHeight));
    _bottomPadder->SetAsLastSibling();
    FirstFill();
    if (notify) OnScrollUpdated();
}

RectTransform* QuillScrollV2::MakePadder(const char* name) {
    auto padder = RectTransform::Create(name, m_Content.get());
    padder->AddComponent<Engine::UI::LayoutElement>();
    return static_cast<RectTransform*>(&padder->GetTransform());
}

void QuillScrollV2::SetPadderHeight(RectTransform& padder, float height) {
    // Sets the size and the layout element alike, so the height holds whether or not the layout
    // group controls its children's heights.
    padder.SetSizeWithCurrentAnchors(Axis::Vertical, height);
    if (auto layout = padder.GetGameObject().GetComponent<Engine::UI::LayoutElement>()) {
        layout->SetPreferredHeight(height);
        layout->SetMinHeight(height);
    }
}

// Without rows Fill does nothing, so later moves only record the scroll position until the next
// rebuild fills down to it.
void QuillScrollV2::Release() {
    StopMovement();
    _rows.HideAll();
}

void QuillScrollV2::ResetScrollPosition() {
    if (_provider == nullptr) {
        throw std::logic_error("QuillScrollV2::ResetScrollPosition before UpdateScroll: " + Name());
    }
    // Cleared before Rebuild, because FirstFill fills down to the current position. The base call
    // skips the recycling, since every row is about to go back anyway.
    _prevScrollPosition = _currentScrollPosition = 0;
    QuillScrollRectV2::SetContentAnchoredPosition({0, 0});
    Rebuild(false);
}

void QuillScrollV2::SetZero() {
    SetContentAnchoredPosition({0, 0});
}

// Covers the list down to the last shown row plus the bottom padding, not the whole data, so it
// grows and shrinks while scrolling.
float QuillScrollV2::GetContentHeight() const {
    return m_Content ? m_Content->GetRect().height : 0;
}

void QuillScrollV2::SetContentHeight(float height) {
    if (m_Content) m_Content->SetSizeWithCurrentAnchors(Axis::Vertical, height);
}

AScrollerRowItem* QuillScrollV2::RowAt(int index) const {
    return _rows.ViewAt(index);
}

void QuillScrollV2::SetContentAnchoredPosition(Vector2 position) {
    _currentScrollPosition = position.y;
    // Rows come before the move, so the base class measures its bounds with the new content height
    // and its listeners find the rows in place.
    Fill();
    QuillScrollRectV2::SetContentAnchoredPosition(position);
}

void QuillScrollV2::FirstFill() {
    if (_count <= 0) return;
    if (!ShowAtBottom(0)) return;
    // The condition does the work. With a view of 472 at position 0 the limit is 572: if rows end
    // at 520 and 600, the second is still added and then the loop stops. The count is tested
    // before the factory is asked.
    while (Row(BottomIndex()).Bottom() < _currentScrollPosition + _viewHeight + Margin && BottomIndex() < _count - 1 &&
           ShowAtBottom(BottomIndex() + 1)) {
    }
    _prevScrollPosition = _currentScrollPosition;
}

void QuillScrollV2::Fill() {
    // The previous position is left alone on a skipped move, so tiny moves add up until they pass
    // the threshold.
    if (!HasRows() || std::abs(_currentScrollPosition - _prevScrollPosition) < 0.01f) return;
    const bool down = _prevScrollPosition < _currentScrollPosition;
    // Hiding never empties the shown range, so a move longer than the range
    // walks row by row instead of running past it.
    RecycleStep(down);
    _prevScrollPosition = _currentScrollPosition;
}

// For a view of 472 moved to 500 the window is 400 to 1072. Going down, a row ending at 360 is
// hidden, one ending at 440 stays, and rows are added until one ends at 1072 or below.
bool QuillScrollV2::RecycleStep(bool down) {
    bool changed = false;
    const float windowTop = _currentScrollPosition - Margin;
    const float windowBottom = _currentScrollPosition + _viewHeight + Margin;
    // Rows that left the window go before each new one comes, so a long move
    // holds no more rows at once than a window's worth.
    while (true) {
        if (down) {
            while (TopIndex() < BottomIndex() && Row(TopIndex()).Bottom() < windowTop) {
                HideTop();
                changed = true;
            }
            const int bottom = BottomIndex();
            if (Row(bottom).Bottom() >= windowBottom || bottom >= _count - 1 || !ShowAtBottom(bottom + 1)) break;
        } else {
            while (BottomIndex() > TopIndex() && Row(BottomIndex()).Position > windowBottom) {
                HideBottom();
                changed = true;
            }
            const int top = TopIndex();
            if (Row(top).Position <= windowTop || top <= 0 || !ShowAtTop(top - 1)) break;
        }
        changed = true;
    }
    return changed;
}

bool QuillScrollV2::ShowAtBottom(int index) {
    if (!_rows.ShowIndex(index)) return false;
    AScrollerRowItem* item = _rows.ViewAt(index);
    // The row was filled by the factory, so its Height is already known here.
    item->Position = _bottomPosition;
    _bottomPosition += item->Height;
    SetContentHeight(_bottomPosition + static_cast<float>(_bottomPadderHeight));
    item->GetTransform().SetAsLastSibling();
    // The new row was just put last, so the padder has to move behind it again.
    _bottomPadder->SetAsLastSibling();
    return true;
}

bool QuillScrollV2::ShowAtTop(int index) {
    if (!_rows.ShowIndex(index)) return false;
    AScrollerRowItem* item = _rows.ViewAt(index);
    item->GetTransform().SetParent(m_Content.get(), Engine::WorldPositionStays::No);
    item->GetTransform().SetSiblingIndex(_topPadder->GetSiblingIndex() + 1);
    _topPosition -= item->Height;
    item->Position = _topPosition;
    // The padder shrinks by exactly the new row's height, which keeps the rows below it from
    // shifting.
    SetPadderHeight(*_topPadder, _topPosition);
    return true;
}

void QuillScrollV2::HideTop() {
    const int top = TopIndex();
    // The height must be read before HideIndex, which takes the row out of the list.
    _topPosition += Row(top).Height;
    _rows.HideIndex(top);
    SetPadderHeight(*_topPadder, _topPosition);
}

void QuillScrollV2::HideBottom() {
    const int bottom = BottomIndex();
    _bottomPosition -= Row(bottom).Height;
    SetContentHeight(_bottomPosition + static_cast<float>(_bottomPadderHeight));
    _rows.HideIndex(bottom);
}

}  // namespace Quillfern::Awards
