#pragma once
// The tabs viewers: they make one tab per shown tab type from the tab
// templates (kept for the viewer's life), show the current tab and change
// tabs when asked. AwardsTabsViewer lays the tabs side by side in a strip
// that the player drags sideways when swipes are on (the settings and the
// template both allow them); its pager snaps the strip to a page. The strip's
// scroll view is elastic without inertia (the pager places it) and is made
// when the viewer wakes, as a scroll view does not copy with a template. A
// drag start readies both neighbours (TabActivated); a page change raises
// TabChanged. The base rebuilds the tabs after a rotation.

#include <map>
#include <memory>
#include <vector>

#include "engine/ui/scroll_rect.h"
#include "sdk/awards/formats/records/award_data_types.h"
#include "sdk/awards/ui/tabs/awards_tabs.h"
#include "sdk/awards/ui/viewer/pages_viewer.h"

namespace Quillfern::Awards {

class AwardsTabsViewerBase : public Engine::Behaviour {
public:
    AwardsTabsViewerBase() = default;
    AwardsTabsViewerBase(const AwardsTabsViewerBase& other)
        : Engine::Behaviour(other),
          ChallengesTabTemplate(other.ChallengesTabTemplate),
          EventsTabTemplate(other.EventsTabTemplate) {}

    std::shared_ptr<const Engine::GameObject> ChallengesTabTemplate, EventsTabTemplate;
    std::vector<AwardsTabAbstract*> Tabs;
    int CurrentIndex = 0;
    bool WithSegmented = false;
    Core::Event<int> TabChanged;
    Core::Event<int> TabActivated;

    virtual void Initialize(AwardsManager& awardManager) { _awardsManager = &awardManager; }
    virtual void ShowLogic(const std::vector<DataTypes::AwardsTabType>& tabs, int tabIndex, bool withSegmented);
    virtual void HideLogic();
    virtual void Subscribe() {}
    virtual void Unsubscribe() {}
    virtual void OnOrientationChanged();
    virtual void Select(int index);
    virtual void ResetCurrentScroller();

protected:
    void Awake() override;
    virtual void ShowTabsRects(const std::vector<AwardsTabAbstract*>& tabs) = 0;
    virtual std::vector<AwardsTabAbstract*> PrepareTabs(const std::vector<DataTypes::AwardsTabType>& tabs);
    virtual void ConfigureTabCreated(AwardsTabAbstract& tab) = 0;
    virtual void ConfigureTab(AwardsTabAbstract& tab) = 0;
    void InvokeChanged(int index) { TabChanged.Raise(index); }
    void InvokeActivated(int index) { TabActivated.Raise(index); }

    Engine::UI::RectTransform* _root = nullptr;
    Engine::UI::RectTransform* _tabsParent = nullptr;
    std::map<DataTypes::AwardsTabType, std::shared_ptr<Engine::GameObject>> _instantiated;
    AwardsManager* _awardsManager = nullptr;
};

class AwardsTabsViewer : public AwardsTabsViewerBase {
public:
    AwardsTabsViewer() = default;
    AwardsTabsViewer(const AwardsTabsViewer& other) : AwardsTabsViewerBase(other), SwipesEnabled(other.SwipesEnabled) {}

    bool SwipesEnabled = true;

    void ShowLogic(const std::vector<DataTypes::AwardsTabType>& tabs, int tabIndex, bool withSegmented) override;
    void Subscribe() override;
    void Unsubscribe() override;
    void Select(int index) override;
    void OnOrientationChanged() override;
    void OnDragStarted(Engine::Vector2 delta);
    void OnPageChanged(int index);

    [[nodiscard]] PagesViewer* Pager() const { return _pager; }
    [[nodiscard]] Engine::UI::ScrollRect* Strip() const { return _strip; }
    [[nodiscard]] AwardsDragListener* DragListener() const { return _dragListener; }
    [[nodiscard]] bool UsesSwipes() const { return _useSwipes; }
    UI::SafeAreaContent* SafeAreaContent = nullptr;

protected:
    void Awake() override;
    void ShowTabsRects(const std::vector<AwardsTabAbstract*>& tabs) override;
    void ConfigureTabCreated(AwardsTabAbstract& tab) override;
    void ConfigureTab(AwardsTabAbstract& tab) override;

private:
    PagesViewer* _pager = nullptr;
    Engine::UI::ScrollRect* _strip = nullptr;
    AwardsDragListener* _dragListener = nullptr;
    bool _useSwipes = false;
    Core::Subscription _pageChanged, _dragStarted;
};

}  // namespace Quillfern::Awards
