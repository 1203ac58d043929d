/*
 * Runs a horizontal list of reward levels that keeps objects only for the entries in or near the
 * viewport. `_levelsData` holds the whole list, `_items` maps the indices on show to their
 * entries, and entries scrolled out wait in `_pooledItems` for reuse. Scrolling, new data and
 * scroll animations lead to UpdateItemsInTheList, which works out the visible range, recycles
 * entries and fills them with data. One tween at a time, `_tween`, animates the panel, and
 * starting another first completes it. Widths are measured in EnsureCreated and again on an
 * orientation change, and nothing is laid out while they are zero.
 */
#include "sdk/events/types/preparation/ui/reward_panel/event_preparation_levels_panel.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/template_parts.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_tweens.h"
#include "sdk/events/types/preparation/ui/field/preparation_animation_constants.h"
#include "sdk/events/types/preparation/ui/reward_panel/event_preparation_level_item.h"

namespace Quillfern::Event::Preparation {

namespace C = AnimationConstants;
using Engine::Anim::Tween;

// The part pointers still lead to the parts of `other` at this point; the relative paths stored
// beside them let Awake find the matching ones below the copy. Entries, pool and level data are
// not carried over.
EventPreparationLevelsPanel::EventPreparationLevelsPanel(const EventPreparationLevelsPanel& other)
    : Engine::Behaviour(other),
      CanvasGroup(other.CanvasGroup),
      ScrollRect(other.ScrollRect),
      _template(other._template),
      _viewportTransform(other._viewportTransform),
      _contentTransform(other._contentTransform),
      _strip(other._strip),
      _partPaths{{other, other.CanvasGroup},        {other, other.ScrollRect},        {other, other._template},
                 {other, other._viewportTransform}, {other, other._contentTransform}, {other, other._strip}} {}

void EventPreparationLevelsPanel::Awake() {
    const auto rebind = [this](const Engine::RelativePart& path, auto*& part) {
        path.Resolve(*this, part);
        Engine::RebindPart(*this, part);
    };
    rebind(_partPaths.canvasGroup, CanvasGroup);
    rebind(_partPaths.scrollRect, ScrollRect);
    rebind(_partPaths.itemTemplate, _template);
    rebind(_partPaths.viewport, _viewportTransform);
    rebind(_partPaths.content, _contentTransform);
    rebind(_partPaths.strip, _strip);
    // A copied scroll view still moves the template's content.
    if (ScrollRect && _contentTransform) {
        ScrollRect->content =
            std::static_pointer_cast<Engine::UI::RectTransform>(_contentTransform->shared_from_this());
    }
    if (ScrollRect && _viewportTransform) {
        ScrollRect->viewport =
            std::static_pointer_cast<Engine::UI::RectTransform>(_viewportTransform->shared_from_this());
    }
}

void EventPreparationLevelsPanel::EnsureCreated() {
    // The parts come from the template; until they are set there is
    // nothing to measure.
    if (_isCreated || !_template || !_viewportTransform) return;
    // Set only past the check above, so a call made too early leaves the panel free to try again
    // later. Once set, the scroll listener is not added a second time.
    _isCreated = true;
    ReadWidths();
    if (ScrollRect) {
        Engine::Handle<EventPreparationLevelsPanel> self(*this);
        ScrollRect->onValueChanged.Add([self](Engine::Vector2) {
            if (auto panel = self.Get()) panel->UpdateItemsInTheList(false);
        });
    }
}

// The offset is the padding that lets the first and last entries reach the middle of the viewport.
// A viewport of 1000 and entries of 200 give (1000 - 200) / 2 = 400. A missing part counts as
// width 0, which keeps the list from being laid out.
void EventPreparationLevelsPanel::ReadWidths() {
    _itemWidth = _template ? _template->Rect().SizeDelta().x : 0;
    _viewportWidth = _viewportTransform ? _viewportTransform->GetRect().width : 0;
    _contentOffset = (_viewportWidth - _itemWidth) / 2;
}

// With offset 400, width 200 and five levels the content is 2 * 400 + 200 * 5 = 1800 wide. The
// strip gets -1000; if its anchors stretch across the content, that leaves 800, the distance from
// the middle of the first entry to the middle of the last.
void EventPreparationLevelsPanel::ResizeContent() {
    const auto count = static_cast<float>(_levelsData.size());
    if (_contentTransform) _contentTransform->SetSizeDelta({2 * _contentOffset + _itemWidth * count, 0});
    if (_strip) _strip->SetSizeDelta({-2 * _contentOffset - _itemWidth, 5});
}

void EventPreparationLevelsPanel::Configure(std::uint32_t eventId, std::vector<EventPreparationLevelData> levelsData,
                                            bool needUpdateProgress, ItemClick onItemClick, bool resetScroll) {
    EnsureCreated();
    // Comes before the data is replaced, so the end callbacks of the old animations still see the
    // old list.
    StopAnimations();
    _eventId = eventId;
    _levelsData = std::move(levelsData);
    // Reaches entries created from now on; those already made, pooled ones included, keep the
    // callback they were subscribed with.
    _onItemClick = std::move(onItemClick);
    ResizeContent();
    UpdateItemsInTheList(true);
    // Filling an entry refreshes its ring only when it moves to another index, so unmoved entries
    // need this extra pass.
    if (needUpdateProgress)
        for (auto& [index, item] : _items) item->UpdateProgress();
    if (resetScroll && ScrollRect) ScrollRect->SetNormalizedPosition({0, 0});
}

// Animates the entries that exist now and does not recompute the visible range; levels added
// beyond it get their entries at the next scroll or Configure.
void EventPreparationLevelsPanel::UpdateLevelsDataWithAnimation(std::vector<EventPreparationLevelData> levelsData) {
    EnsureCreated();
    _levelsData = std::move(levelsData);
    ResizeContent();
    for (auto& [index, item] : _items) {
        // A shorter list can leave entries whose position is past its end; they have no data to
        // take.
        if (item->Position < 0 || item->Position >= static_cast<int>(_levelsData.size())) continue;
        item->Configure(_eventId, _levelsData[static_cast<std::size_t>(item->Position)]);
        item->UpdateProgress();
        item->UpdateViewWithAnimation();
    }
}

void EventPreparationLevelsPanel::UpdateItemsInTheList(bool /*updateAllVisibleItems*/) {
    // Also guards the divisions by `_itemWidth` below.
    if (_viewportWidth <= 0 || _itemWidth <= 0) return;
    if (_levelsData.empty()) {
        if (!_items.empty()) DestroyItemsBetweenIndices(_items.begin()->first, _items.rbegin()->first);
        _currentLeftIndex = _currentRightIndex = -1;
        return;
    }
    // The left edge of entry 0 as seen from the viewport. With viewport 1000, width 200, offset
    // 400 and the content at -500, x is -100: left is trunc(100 / 200) = 0 and right is trunc(1100
    // / 200) = 5. With five levels, right is capped at 4.
    const float x = (_contentTransform ? _contentTransform->AnchoredPosition().x : 0) + _contentOffset;
    const int count = static_cast<int>(_levelsData.size());
    const int left = std::max(static_cast<int>(std::trunc(-x / _itemWidth)), 0);
    const int right = std::min(static_cast<int>(std::trunc((_viewportWidth - x) / _itemWidth)), count - 1);
    // Entries that left the window go to the pool; those that entered it
    // are made or taken from the pool.
    std::vector<int> leaving;
    // Collected first because removing an entry erases it from `_items`, which must not happen
    // while iterating over it.
    for (const auto& [index, item] : _items)
        if (index < left || index > right) leaving.push_back(index);
    for (int index : leaving) DestroyItemsBetweenIndices(index, index);
    // Runs after the leaving entries are pooled, so they can be reused at once instead of new ones
    // being created.
    for (int i = left; i <= right; ++i) CreateItemAtIndex(i);
    _currentLeftIndex = left;
    _currentRightIndex = right;
    UpdateItemContentsBetweenIndices(left, right);
}

// With offset 400 and width 200, index 3 is placed at 400 + 200 * 3 = 1000.
void EventPreparationLevelsPanel::PlaceItem(EventPreparationLevelItem& item, int index) const {
    item.Rect().SetAnchoredPosition({_contentOffset + _itemWidth * static_cast<float>(index), 0});
}

void EventPreparationLevelsPanel::CreateItemAtIndex(int index) {
    // An index already on show keeps its entry, so calling this for the whole range is cheap.
    if (_items.count(index) || !_template) return;
    std::shared_ptr<EventPreparationLevelItem> item;
    if (!_pooledItems.empty()) {
        item = _pooledItems.back();
        _pooledItems.pop_back();
        item->GetGameObject().SetActive(true);
    } else {
        auto object = Engine::Instantiate(
            _template->GetGameObject(),
            _contentTransform ? &static_cast<Engine::Transform&>(*_contentTransform) : &GetTransform());
        item = object->GetComponent<EventPreparationLevelItem>();
        // Creates the button that the next two steps rely on.
        item->Initialize();
        // A new entry has missed earlier SetItemsInteractable calls, so it takes the stored value.
        // Pooled entries were updated along with the others.
        if (item->Button()) item->Button()->SetInteractable(_itemsInteractable);
        // The callback current now stays with this object.
        item->Subscribe(_onItemClick);
        object->SetActive(true);
    }
    PlaceItem(*item, index);
    _items[index] = item;
}

// Both ends are included and indices without an entry are skipped. The objects are not destroyed
// but switched off and kept for reuse, with their old Position.
void EventPreparationLevelsPanel::DestroyItemsBetweenIndices(int left, int right) {
    for (int i = left; i <= right; ++i) {
        auto it = _items.find(i);
        if (it == _items.end()) continue;
        it->second->GetGameObject().SetActive(false);
        _pooledItems.push_back(it->second);
        _items.erase(it);
    }
}

void EventPreparationLevelsPanel::UpdateItemContentsBetweenIndices(int left, int right) {
    for (int i = left; i <= right; ++i) {
        auto it = _items.find(i);
        if (it == _items.end() || i >= static_cast<int>(_levelsData.size())) continue;
        auto& item = *it->second;
        // An object that comes to show another index (new, or reused from
        // the pool) would otherwise keep the ring of what it showed before.
        const bool placedAnew = item.Position != i;
        item.Position = i;
        PlaceItem(item, i);
        item.Configure(_eventId, _levelsData[static_cast<std::size_t>(i)]);
        // An entry that stays in place keeps its ring, so a ring animation is not cut short by the
        // list updates that scrolling causes.
        if (placedAnew) item.UpdateProgress();
        // Does nothing for an entry that has not started yet; its own Start then draws the data
        // stored just above.
        item.UpdateView();
    }
}

// Since the viewport minus both offsets is one entry wide, the denominator comes to the count
// minus 1. With five levels, index 2 gives 2 / 4 = 0.5. A single level gives 0, which is caught
// before the division.
Engine::Vector2 EventPreparationLevelsPanel::GetNormalizedPosForIndex(int index) const {
    if (_itemWidth <= 0) return {0, 0};
    const float denominator =
        static_cast<float>(_levelsData.size()) - (_viewportWidth - 2 * _contentOffset) / _itemWidth;
    if (denominator <= 0) return {0, 0};
    return {static_cast<float>(index) / denominator, 0};
}

bool EventPreparationLevelsPanel::CanAnimateScrollToIndex(int index) {
    if (!ScrollRect) return false;
    // The tolerance keeps rounding differences from starting a scroll that nobody would see.
    return std::abs(GetNormalizedPosForIndex(index).x - ScrollRect->NormalizedPosition().x) > 0.001f;
}

void EventPreparationLevelsPanel::ForceScrollToIndex(int index) {
    if (ScrollRect) ScrollRect->SetNormalizedPosition(GetNormalizedPosForIndex(index));
    // Updates the entries directly, so GetItem finds those at the new position as soon as this
    // returns.
    UpdateItemsInTheList(false);
}

// Needs a ScrollRect; callers make sure of it. Entries are recycled at each step, so levels appear
// as they scroll into view.
Tween EventPreparationLevelsPanel::ScrollTween(float target, float duration) {
    Engine::Handle<EventPreparationLevelsPanel> self(*this);
    return Engine::Anim::Float(ScrollRect->NormalizedPosition().x, target, duration,
                               [self](float v) {
                                   auto panel = self.Get();
                                   if (!panel) return;
                                   panel->ScrollRect->SetHorizontalNormalizedPosition(v);
                                   panel->UpdateItemsInTheList(false);
                               })
        .SetLink(GetGameObject());
}

void EventPreparationLevelsPanel::RunScrollToAnimation(int index, float duration) {
    StopAnimations();
    // Checked after the previous animation has been completed, since that may move the list. Only
    // an index that has an entry now is scrolled to; others are ignored.
    if (!GetItem(index) || !CanAnimateScrollToIndex(index)) return;
    const float target = GetNormalizedPosForIndex(index).x;
    Engine::Handle<EventPreparationLevelsPanel> self(*this);
    _tween = ScrollTween(target, duration).OnComplete([self, target] {
        if (auto panel = self.Get()) panel->ScrollRect->SetHorizontalNormalizedPosition(target);
    });
}

void EventPreparationLevelsPanel::RunStartAnimation(int index, std::function<void()> onComplete) {
    StopAnimations();
    auto* item = GetItem(index);
    if (!item) {
        // The caller is told at once, so a flow waiting for the animation does not stall.
        if (onComplete) onComplete();
        return;
    }
    std::optional<float> target;
    if (CanAnimateScrollToIndex(index)) target = GetNormalizedPosForIndex(index).x;
    Engine::Handle<EventPreparationLevelsPanel> self(*this);
    auto s = Engine::Anim::Sequence::Create();
    s.SetLink(GetGameObject());
    // Scrolling by hand is off while the sequence runs, as it would compete with the scroll tween.
    // The completion callback turns it back on.
    s.AppendCallback([self] {
        if (auto panel = self.Get(); panel && panel->ScrollRect) panel->ScrollRect->SetEnabled(false);
    });
    // Scroll, ring and gift are appended in turn, so they play one after another. A stage with
    // nothing to do is left out.
    if (target && ScrollRect) s.Append(ScrollTween(*target, C::ScrollingDuration1));
    if (auto progress = item->GetChangeProgressSequence(); progress.IsActive()) s.Append(progress);
    if (auto gift = item->GetShowGiftSequence(); gift.IsActive()) s.Append(gift);
    s.OnComplete([self, target, onComplete = std::move(onComplete)] {
        if (auto panel = self.Get()) {
            // Covers the entries on show at the end, not just the animated one, because
            // SetGiftScale may have shrunk their boxes too.
            for (auto& [i, entry] : panel->_items) entry->UpdateGiftScale({1, 1, 1});
            if (panel->ScrollRect) {
                panel->ScrollRect->SetEnabled(true);
                if (target) panel->ScrollRect->SetHorizontalNormalizedPosition(*target);
            }
        }
        if (onComplete) onComplete();
    });
    _tween = s;
}

void EventPreparationLevelsPanel::RunHideAnimation() {
    StopAnimations();
    if (!CanvasGroup) {
        // With nothing to fade, the panel disappears at once.
        GetGameObject().SetActive(false);
        return;
    }
    Engine::Handle<EventPreparationLevelsPanel> self(*this);
    _tween = Engine::UI::Tweens::Fade(*CanvasGroup, 0, C::UpdateLevelItemDuration)
                 .SetLink(GetGameObject())
                 .OnComplete([self] {
                     auto panel = self.Get();
                     if (!panel) return;
                     panel->GetGameObject().SetActive(false);
                     // Restored once the panel is inactive, so it is opaque the next time it is
                     // switched on.
                     panel->CanvasGroup->alpha = 1;
                 });
}

void EventPreparationLevelsPanel::StopAnimations() {
    // Cleared before completing because the end callback may run the caller's code, and that may
    // start a new animation. Clearing afterwards would lose the new tween.
    auto running = _tween;
    _tween = {};
    running.CompleteNow();
    for (auto& [index, item] : _items) item->StopAnimation();
    // An entry may have been pooled in the middle of its animation.
    for (auto& item : _pooledItems) item->StopAnimation();
    // Ends leftover scroll motion that would otherwise move the list under the next animation.
    if (ScrollRect) ScrollRect->StopMovement();
}

void EventPreparationLevelsPanel::SetGiftScale(Engine::Vector3 scale) {
    for (auto& [index, item] : _items) item->UpdateGiftScale(scale);
}

void EventPreparationLevelsPanel::SetItemsInteractable(bool value) {
    _itemsInteractable = value;
    for (auto& [index, item] : _items)
        if (item->Button()) item->Button()->SetInteractable(value);
    // Reuse does not set the button again, so pooled entries have to be kept up to date here.
    for (auto& item : _pooledItems)
        if (item->Button()) item->Button()->SetInteractable(value);
}

void EventPreparationLevelsPanel::OnOrientationChanged() {
    EnsureCreated();
    // EnsureCreated measures only once, so the new widths have to be read here. Configure then
    // lays the same data out again, leaving scroll position and unmoved rings as they are.
    ReadWidths();
    Configure(_eventId, _levelsData, false, _onItemClick, false);
}

// Null for a level outside the visible range, even when it exists in the data. The panel keeps
// ownership, and the entry may show another level after the next scroll.
EventPreparationLevelItem* EventPreparationLevelsPanel::GetItem(int index) const {
    const auto it = _items.find(index);
    return it == _items.end() ? nullptr : it->second.get();
}

}  // namespace Quillfern::Event::Preparation
