/*
 * Takes the tabs from creation to hiding. ShowLogic fills Tabs, lays out their rects and calls
 * OnShow on the current one; Subscribe then connects the pager's and the drag listener's events.
 * CurrentIndex is the state they share: Select sets it for a tab asked for in code, OnPageChanged
 * for a page the pager reports. ShowLogic has to come before Subscribe, and Unsubscribe before the
 * next ShowLogic, since both test the _useSwipes that ShowLogic sets.
 */
#include "sdk/awards/ui/viewer/awards_tabs_viewer.h"

#include "sdk/awards/core/manager/awards_manager.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::Awards {

// --- the base ----------------------------------------------------------------------

void AwardsTabsViewerBase::Awake() {
    _root = UI::FindRect(*this, ".");
    _tabsParent = UI::FindRect(*this, "Tabs");
    if (!_tabsParent) _tabsParent = _root;
}

void AwardsTabsViewerBase::ShowLogic(const std::vector<DataTypes::AwardsTabType>& tabs, int tabIndex,
                                     bool withSegmented) {
    // Set before ShowTabsRects, whose paged version hands CurrentIndex to the pager.
    CurrentIndex = tabIndex;
    WithSegmented = withSegmented;
    Tabs = PrepareTabs(tabs);
    ShowTabsRects(Tabs);
    // An index outside Tabs, such as -1 or 0 with no tabs, is kept but shows nothing.
    if (CurrentIndex >= 0 && CurrentIndex < static_cast<int>(Tabs.size())) {
        Tabs[static_cast<std::size_t>(CurrentIndex)]->OnShow();
    }
}

std::vector<AwardsTabAbstract*> AwardsTabsViewerBase::PrepareTabs(const std::vector<DataTypes::AwardsTabType>& tabs) {
    std::vector<AwardsTabAbstract*> result;
    for (const auto type : tabs) {
        AwardsTabAbstract* tab = nullptr;
        // A tab made in an earlier showing is reused and only configured again, since the safe
        // area setup may differ by then.
        if (const auto made = _instantiated.find(type); made != _instantiated.end()) {
            tab = made->second->GetComponent<AwardsTabAbstract>().get();
            ConfigureTab(*tab);
        } else {
            const auto& source =
                type == DataTypes::AwardsTabType::Challenges ? ChallengesTabTemplate : EventsTabTemplate;
            if (!source) continue;
            auto object = UI::Spawn(*source, _tabsParent);
            tab = object->GetComponent<AwardsTabAbstract>().get();
            ConfigureTabCreated(*tab);
            // The map owns the tab objects, while Tabs holds raw pointers into them; these stay
            // valid because nothing here erases an entry.
            _instantiated.emplace(type, object);
        }
        // The index is the place among the tabs really made: a type without a template is skipped
        // and leaves no gap.
        tab->TabIndex = static_cast<int>(result.size());
        if (tab->Scroller()) tab->Scroller()->ScrollIndex = tab->TabIndex;
        result.push_back(tab);
    }
    return result;
}

void AwardsTabsViewerBase::Select(int index) {
    CurrentIndex = index;
    if (index >= 0 && index < static_cast<int>(Tabs.size())) Tabs[static_cast<std::size_t>(index)]->OnShow();
}

void AwardsTabsViewerBase::HideLogic() {
    // Goes through all tabs, not just the current one, because a drag may have shown the
    // neighbours too.
    for (auto* tab : Tabs) {
        if (!tab->IsShowed) continue;
        if (tab->Scroller()) tab->Scroller()->StopMovement();
        tab->OnHide();
    }
}

void AwardsTabsViewerBase::OnOrientationChanged() {
    for (auto* tab : Tabs) {
        if (!tab->IsShowed) continue;
        tab->Init();
        tab->SetupScroller();
    }
}

void AwardsTabsViewerBase::ResetCurrentScroller() {
    if (CurrentIndex >= 0 && CurrentIndex < static_cast<int>(Tabs.size())) {
        Tabs[static_cast<std::size_t>(CurrentIndex)]->ResetScroller();
    }
}

// --- the paged viewer ----------------------------------------------------------------

void AwardsTabsViewer::Awake() {
    AwardsTabsViewerBase::Awake();
    _pager = GetGameObject().GetComponent<PagesViewer>().get();
    // The strip's scroll view is made here: it does not copy with a template.
    auto strip = GetGameObject().GetComponent<Engine::UI::ScrollRect>();
    if (!strip) strip = GetGameObject().AddComponent<Engine::UI::ScrollRect>();
    strip->vertical = false;
    strip->inertia = false;  // the pager places the strip after a drag
    // Elastic: a drag past the first or last page springs back.
    strip->movementType = Engine::UI::ScrollRect::MovementType::Elastic;
    // The scroll view takes a shared pointer, so one is obtained from the raw _tabsParent that
    // shares its existing ownership.
    strip->content = std::dynamic_pointer_cast<Engine::UI::RectTransform>(_tabsParent->shared_from_this());
    _strip = strip.get();
    _dragListener = GetGameObject().GetComponent<AwardsDragListener>().get();
    if (_pager) {
        _pager->ContentRoot = _tabsParent;
        _pager->DragListener = _dragListener;
    }
}

void AwardsTabsViewer::ShowLogic(const std::vector<DataTypes::AwardsTabType>& tabs, int tabIndex, bool withSegmented) {
    _useSwipes = _awardsManager && _awardsManager->Settings().EnabledSwipes() && SwipesEnabled;
    if (_strip) _strip->SetEnabled(_useSwipes);
    AwardsTabsViewerBase::ShowLogic(tabs, tabIndex, withSegmented);
}

void AwardsTabsViewer::ShowTabsRects(const std::vector<AwardsTabAbstract*>& tabs) {
    if (!_pager || !_root) return;
    std::vector<Engine::UI::RectTransform*> pages;
    for (auto* tab : tabs) {
        auto* page = UI::FindRect(*tab, ".");
        // Both anchors sit at x = 0 and span the full height, so a zero size delta gives full
        // height and no width. The page width, that of the root, goes to the pager instead.
        page->SetAnchors({0, 0}, {0, 1});
        page->SetPivot({0, 0.5f});
        page->SetSizeDelta({0, 0});
        pages.push_back(page);
    }
    _pager->Show(pages, _root->GetRect().width, CurrentIndex);
}

void AwardsTabsViewer::ConfigureTabCreated(AwardsTabAbstract& tab) {
    // Done once per tab object, as reused tabs go straight to ConfigureTab. It needs the _strip
    // and _dragListener that Awake found.
    if (tab.Scroller()) tab.Scroller()->SetParentCompoments(_strip, _dragListener);
    ConfigureTab(tab);
}

void AwardsTabsViewer::ConfigureTab(AwardsTabAbstract& tab) {
    tab.SetSafeAreaData(!Core::ScreenUtils::IsTablet(), SafeAreaContent);
    tab.SetInnerMode(false);
}

void AwardsTabsViewer::Subscribe() {
    if (!_useSwipes || !_pager) return;
    _pager->Subscribe();
    _pageChanged = _pager->PageChanged.Subscribe([this](int index) { OnPageChanged(index); });
    if (_dragListener) {
        _dragStarted = _dragListener->DragStarted.Subscribe([this](Engine::Vector2 d) { OnDragStarted(d); });
    }
}

void AwardsTabsViewer::Unsubscribe() {
    if (!_useSwipes || !_pager) return;
    _pager->Unsubscribe();
    _pageChanged = {};
    _dragStarted = {};
}

void AwardsTabsViewer::Select(int index) {
    if (_pager) {
        // The direction is judged against the old CurrentIndex, so the base call that overwrites
        // it comes last.
        if (index > CurrentIndex) {
            _pager->MoveToNextPage(true);
        } else {
            _pager->MoveToPreviousPage(true);
        }
    }
    AwardsTabsViewerBase::Select(index);
}

void AwardsTabsViewer::OnDragStarted(Engine::Vector2 /*delta*/) {
    // With two tabs and the first current, the candidates are 1 and -1, and -1 is dropped. OnShow
    // runs only for a hidden neighbour, but TabActivated is raised at each drag start.
    for (const int neighbour : {CurrentIndex + 1, CurrentIndex - 1}) {
        if (neighbour < 0 || neighbour >= static_cast<int>(Tabs.size())) continue;
        auto* tab = Tabs[static_cast<std::size_t>(neighbour)];
        if (!tab->IsShowed) tab->OnShow();
        InvokeActivated(neighbour);
    }
}

void AwardsTabsViewer::OnPageChanged(int index) {
    // Calls no OnShow: a page dragged into view was already shown by OnDragStarted, and one asked
    // for in code is shown by Select.
    CurrentIndex = index;
    InvokeChanged(index);
}

void AwardsTabsViewer::OnOrientationChanged() {
    // The pages are laid out to the root's new width before the base sets up the shown tabs and
    // their scrollers again.
    ShowTabsRects(Tabs);
    AwardsTabsViewerBase::OnOrientationChanged();
}

}  // namespace Quillfern::Awards
