#pragma once
// EventPreparationLevelsPanel: the horizontally scrolling row of reward
// entries below the field. Only the entries inside the viewport exist as
// objects: they are made from the template on demand, pooled when they
// scroll out and reused for the indexes that scroll in. The content has
// half a viewport less half an entry of room at each end, so that the
// first and last entries can be centred. The panel also runs the reveal's
// requests: scroll to an entry, fill its ring and pop its gift box.
//
// Entries are placed at (offset + width x index, 0), so the template is
// anchored and pivoted at its left edge. The panel measures its widths and
// listens to the scroll view on first use (Configure), so a template that
// is never shown starts nothing. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/core/template_parts.h"
#include "engine/core/vector.h"
#include "sdk/events/types/preparation/ui/reward_panel/event_preparation_level_data.h"

namespace Engine::UI {
class CanvasGroup;
class RectTransform;
class ScrollRect;
}  // namespace Engine::UI

namespace Quillfern::Event::Preparation {

class EventPreparationLevelItem;

class EventPreparationLevelsPanel : public Engine::Behaviour {
public:
    using ItemClick = std::function<void(EventPreparationLevelItem&)>;

    // Parts set by the screen's template.
    Engine::UI::CanvasGroup* CanvasGroup = nullptr;
    Engine::UI::ScrollRect* ScrollRect = nullptr;
    EventPreparationLevelItem* _template = nullptr;
    Engine::UI::RectTransform* _viewportTransform = nullptr;
    Engine::UI::RectTransform* _contentTransform = nullptr;
    Engine::UI::RectTransform* _strip = nullptr;

    EventPreparationLevelsPanel() = default;
    // A copy made with its window keeps the template's part fields and
    // points them at its own parts on Awake; the entries, the data and the
    // running tween stay with the original.
    EventPreparationLevelsPanel(const EventPreparationLevelsPanel& other);
    EventPreparationLevelsPanel& operator=(const EventPreparationLevelsPanel&) = delete;

    // Stops the animations and shows `levelsData` (null: none); with
    // `needUpdateProgress` every shown ring takes its data's progress, with
    // `resetScroll` the row goes back to its start.
    void Configure(std::uint32_t eventId, std::vector<EventPreparationLevelData> levelsData, bool needUpdateProgress,
                   ItemClick onItemClick, bool resetScroll);
    // New data for the same event, drawn with the entries' animations; the
    // list must cover every index shown.
    void UpdateLevelsDataWithAnimation(std::vector<EventPreparationLevelData> levelsData);
    // Completes the panel's tween and every entry's animation, and stops the
    // scroll view's motion.
    void StopAnimations();
    [[nodiscard]] bool CanAnimateScrollToIndex(int index);
    // The normalised scroll position that centres entry `index`; (0, 0) for
    // one entry or none.
    [[nodiscard]] Engine::Vector2 GetNormalizedPosForIndex(int index) const;
    // Scrolls to `index` (0.6 s, when not there yet), fills its ring, pops
    // its gift box, then calls `onComplete`; at once when `index` is not
    // shown. Input is off meanwhile.
    void RunStartAnimation(int index, std::function<void()> onComplete);
    // Scrolls to a shown `index` over `duration`; nothing when it is not
    // shown or already centred.
    void RunScrollToAnimation(int index, float duration);
    void ForceScrollToIndex(int index);
    // Fades the panel out (its canvas group, 0.4 s) and then puts it away,
    // its alpha back at 1 for a later showing; at once without a canvas group.
    void RunHideAnimation();
    void SetGiftScale(Engine::Vector3 scale);
    // Lays the row out anew for a new viewport width, without animation.
    void OnOrientationChanged();
    // The entry shown for `index`, or null.
    [[nodiscard]] EventPreparationLevelItem* GetItem(int index) const;
    [[nodiscard]] bool ItemsInteractable() const { return _itemsInteractable; }
    void SetItemsInteractable(bool value);

    void UpdateItemsInTheList(bool updateAllVisibleItems);
    void CreateItemAtIndex(int index);
    void DestroyItemsBetweenIndices(int left, int right);
    void UpdateItemContentsBetweenIndices(int left, int right);

    [[nodiscard]] int CurrentLeftIndex() const { return _currentLeftIndex; }
    [[nodiscard]] int CurrentRightIndex() const { return _currentRightIndex; }
    // Entry objects ever made (shown and pooled).
    [[nodiscard]] std::size_t CreatedItemsCount() const { return _items.size() + _pooledItems.size(); }

protected:
    void Awake() override;

private:
    void EnsureCreated();
    void ReadWidths();
    void ResizeContent();
    void PlaceItem(EventPreparationLevelItem& item, int index) const;
    [[nodiscard]] Engine::Anim::Tween ScrollTween(float target, float duration);

    // Where the parts of the original lay below it (for a copy's Awake).
    struct PartPaths {
        Engine::RelativePart canvasGroup, scrollRect, itemTemplate, viewport, content, strip;
    } _partPaths;
    std::map<int, std::shared_ptr<EventPreparationLevelItem>> _items;
    std::vector<std::shared_ptr<EventPreparationLevelItem>> _pooledItems;
    std::uint32_t _eventId = 0;
    std::vector<EventPreparationLevelData> _levelsData;
    float _itemWidth = 0;
    float _viewportWidth = 0;
    float _contentOffset = 0;
    int _currentLeftIndex = -1;
    int _currentRightIndex = -1;
    bool _itemsInteractable = true;
    bool _isCreated = false;
    Engine::Anim::Tween _tween;
    ItemClick _onItemClick;
};

}  // namespace Quillfern::Event::Preparation
