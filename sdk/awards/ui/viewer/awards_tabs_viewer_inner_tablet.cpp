/*
 * Shows a stack of tabs with one visible at a time and keeps the island's height in step with that
 * tab. ShowLogic hides the stack, reveals the current tab, sizes the island and hooks the
 * scrollers. After that, scroll events of the current tab resize the island at once, while Select
 * resizes it with an animation that also cross-fades the two tabs. Both paths kill
 * _islandAnimation before they set a height, so a running tween cannot overwrite the newer value.
 */
#include "sdk/awards/ui/viewer/awards_tabs_viewer_inner_tablet.h"

#include "engine/ui/canvas_group.h"
#include "sdk/awards/core/settings/awards_constants.h"
#include "sdk/core/extensions/component_ext.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::Awards {

namespace {
void SetHeight(Engine::UI::RectTransform& rect, float height) {
    rect.SetSizeWithCurrentAnchors(Engine::UI::Axis::Vertical, height);
}
}  // namespace

void AwardsTabsViewerInnerTablet::Awake() {
    AwardsTabsViewerBase::Awake();
    // Looked up once and kept; ConfigureIsland and the tab-change animation check it for null
    // before use.
    _island = UI::FindRect(*this, IslandName);
}

void AwardsTabsViewerInnerTablet::OnDestroy() {
    // The animation writes through raw pointers to the island and the canvas groups, so it stops
    // before the base tears down.
    _islandAnimation.Kill();
    AwardsTabsViewerBase::OnDestroy();
}

AwardsTabAbstract* AwardsTabsViewerInnerTablet::TabAt(int index) const {
    // An index outside Tabs gives null, so callers may pass a CurrentIndex that has no tab behind
    // it.
    if (index < 0 || index >= static_cast<int>(Tabs.size())) return nullptr;
    return Tabs[static_cast<std::size_t>(index)];
}

void AwardsTabsViewerInnerTablet::SetShown(AwardsTabAbstract& tab, bool shown) {
    if (auto* group = tab.CanvasGroup()) {
        // The three fields change together: a tab at alpha 0 that still blocked raycasts would
        // take touches meant for the visible one.
        group->alpha = shown ? 1.0f : 0.0f;
        group->interactable = shown;
        group->blocksRaycasts = shown;
    }
}

void AwardsTabsViewerInnerTablet::ShowLogic(const std::vector<DataTypes::AwardsTabType>& tabs, int tabIndex,
                                            bool withSegmented) {
    AwardsTabsViewerBase::ShowLogic(tabs, tabIndex, withSegmented);
    for (const auto& [type, object] : _instantiated) {
        if (auto tab = object->GetComponent<AwardsTabAbstract>()) SetShown(*tab, false);
    }
    if (auto* current = TabAt(CurrentIndex)) SetShown(*current, true);
    ConfigureIsland();
    SubscribeScrollers();
}

void AwardsTabsViewerInnerTablet::SubscribeScrollers() {
    // A repeated ShowLogic without a HideLogic between them must not add a second set of handlers.
    if (_scrollerSubscribed) return;
    _scrollerSubscribed = true;
    for (auto* tab : Tabs) {
        auto* scroller = tab->Scroller();
        if (!scroller) continue;
        _scrollerEvents.push_back(scroller->ScrollUpdated.Subscribe([this](int i) { ScrollerOnScrollUpdated(i); }));
        _scrollerEvents.push_back(
            scroller->ContentPositionUpdate.Subscribe([this](int i) { ScrollerOnScrollUpdated(i); }));
    }
}

void AwardsTabsViewerInnerTablet::ScrollerOnScrollUpdated(int index) {
    // Scrollers of hidden tabs are subscribed too, and their events must not resize the island.
    if (index == CurrentIndex) ConfigureIsland();
}

void AwardsTabsViewerInnerTablet::ConfigureTabCreated(AwardsTabAbstract& tab) {
    // A new tab's viewport keeps clear of the island's bottom edge.
    tab.SetScrollViewportOffset(ScrollersBottomOffset);
    if (tab.Scroller()) tab.Scroller()->SetParentCompomentsNull();
    ConfigureTab(tab);
}

void AwardsTabsViewerInnerTablet::ConfigureTab(AwardsTabAbstract& tab) {
    tab.SetSafeAreaData(false, nullptr);
    tab.SetInnerMode(true);
}

void AwardsTabsViewerInnerTablet::ShowTabsRects(const std::vector<AwardsTabAbstract*>& tabs) {
    for (auto* tab : tabs) {
        auto* rect = UI::FindRect(*tab, ".");
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetPivot({0.5f, 1});
        // Under stretched anchors the size delta is relative to the parent: with an offset of 24
        // the tab is 24 units shorter than its parent, and the top pivot puts that gap at the
        // bottom.
        rect->SetSizeDelta({0, -ScrollersBottomOffset});
        tab->OverridePadders = true;
        tab->TopPadderHeight = 0;
        tab->BottomPadderHeight = static_cast<int>(ScrollersBottomOffset);
        tab->SetScrollViewportOffset(ScrollersBottomOffset);
    }
}

float AwardsTabsViewerInnerTablet::GetIslandHeight() const {
    auto* tab = TabAt(CurrentIndex);
    if (!tab) return 0;
    const auto* content = tab->Scroller() ? tab->Scroller()->Content() : nullptr;
    const float position = content ? content->AnchoredPosition().y : 0;
    // Content 600 high at an anchored y of 100, with the offset of 24, gives 476, or 492 with the
    // segmented control's 16 added. The island thus shrinks as the anchored y grows.
    float height = tab->GetContentHeight() - position - ScrollersBottomOffset;
    if (WithSegmented) height += IslandAdditionalHeightWithSegmented;
    return height;
}

void AwardsTabsViewerInnerTablet::ConfigureIsland() {
    // Killing also runs the sequence's OnKill, so a resize in the middle of a tab change completes
    // the fade at once.
    _islandAnimation.Kill();
    if (_island) SetHeight(*_island, GetIslandHeight());
}

void AwardsTabsViewerInnerTablet::Select(int index) {
    // Read before the base call, which may change CurrentIndex.
    const int oldIndex = CurrentIndex;
    AwardsTabsViewerBase::Select(index);
    ConfigureIslandOnSelectTabAnimated(oldIndex);
}

void AwardsTabsViewerInnerTablet::ConfigureIslandOnSelectTabAnimated(int oldIndex) {
    auto* oldTab = TabAt(oldIndex);
    auto* newTab = TabAt(CurrentIndex);
    const float height = GetIslandHeight();
    auto* oldGroup = oldTab ? oldTab->CanvasGroup() : nullptr;
    auto* newGroup = newTab ? newTab->CanvasGroup() : nullptr;
    // Input switches over at once, ahead of the fade. The old tab goes first so that selecting the
    // same tab again, where both groups are one, leaves it interactable.
    if (oldGroup) {
        oldGroup->blocksRaycasts = false;
        oldGroup->interactable = false;
    }
    if (newGroup) {
        newGroup->blocksRaycasts = true;
        newGroup->interactable = true;
    }
    // Must precede the reads of alpha below. On a quick change from tab 0 to 1 to 2, the kill sets
    // tab 0 to alpha 0 and tab 1 to 1, and tab 1 then fades out from there. The island's height is
    // not reset, so its tween goes on from where it stood.
    _islandAnimation.Kill();
    auto sequence = Engine::Anim::Sequence::Create();
    if (_island) {
        auto* island = _island;
        const float from = island->GetRect().height;
        sequence.Append(Engine::Anim::Float(from, height, Constants::AnimInnerTotalDuration, [island](float v) {
                            SetHeight(*island, v);
                        }).SetEase(AnimInnerEase));
    }
    if (oldGroup) {
        sequence.Join(Engine::Anim::Float(oldGroup->alpha, 0, Constants::AnimInnerChangeDuration, [oldGroup](float v) {
                          oldGroup->alpha = v;
                      }).SetEase(AnimInnerEase));
    }
    if (newGroup) {
        // Inserted at a fixed time rather than appended, since an appended fade would wait for the
        // island's whole resize.
        sequence.Insert(
            Constants::AnimInnerChangeDelay,
            Engine::Anim::Float(newGroup->alpha, 1, Constants::AnimInnerChangeDuration, [newGroup](float v) {
                newGroup->alpha = v;
            }).SetEase(AnimInnerEase));
    }
    // Ended or killed, the tabs are left fully out and in.
    sequence.SetLink(GetGameObject()).OnKill([oldGroup, newGroup] {
        if (oldGroup && oldGroup != newGroup) oldGroup->alpha = 0;
        if (newGroup) newGroup->alpha = 1;
    });
    sequence.Play();
    _islandAnimation = sequence;
}

void AwardsTabsViewerInnerTablet::HideLogic() {
    AwardsTabsViewerBase::HideLogic();
    _islandAnimation.Kill();
    _scrollerEvents.clear();
    _scrollerSubscribed = false;
}

void AwardsTabsViewerInnerTablet::OnOrientationChanged() {
    // The layout settles for two frames first.
    _rotation = Quillfern::Extensions::ComponentExt::DelayFrames(
        *this,
        [this] {
            AwardsTabsViewerBase::OnOrientationChanged();
            // Sized after the base has handled the rotation, because the height is read from the
            // current tab.
            ConfigureIsland();
        },
        2);
}

}  // namespace Quillfern::Awards
