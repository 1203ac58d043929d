/*
 * Drives the tabs viewer, the segmented control, the separator and the toast from one shared
 * state, the tab list and the current index. Awake finds the parts, OnInit stores the manager, and
 * ShowLogic reads the tabs and lays the parts out for their number. A tab click and a swipe then
 * follow nearly the same path: move the toast to the new award type, store the index, refresh the
 * badges, mark the tab watched and raise TabChanged. The two derived contents add close buttons
 * with a safe area, or side insets, around the base steps.
 */
#include "sdk/awards/ui/screen/awards_window_content.h"

#include <string>

#include "engine/ui/controls.h"
#include "sdk/awards/core/manager/awards_manager.h"
#include "sdk/awards/core/settings/awards_analytics.h"
#include "sdk/awards/ui/toast/awards_palette.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/services/themes/theme_manager.h"
#include "sdk/ui/layout/safe_area.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/standard/toast_controller.h"

namespace Quillfern::Awards {

using DataTypes::AwardsTabType;
using DataTypes::AwardType;
namespace QUI = Quillfern::UI;

namespace {

// A count of 0 gives no text at all rather than "0"; a count of 3 gives "3".
std::optional<std::string> BadgeText(int count) {
    if (count == 0) return std::nullopt;
    return std::to_string(count);
}

Engine::Color ThemeColor(const std::string& key) {
    Themes::Color c;
    Themes::ThemeManager::GetColorStatic(key, c);
    return {c.r, c.g, c.b, c.a};
}

}  // namespace

// --- the base ----------------------------------------------------------------------

void AwardsWindowContentBase::Awake() {
    _toast = QUI::FindPart<QUI::ToastController>(*this, ToastName);
    _segmentedHolder = QUI::FindObject(*this, SegmentedHolderName);
    // The segmented control does not copy with a template: it is made here.
    if (auto* holder = QUI::FindObject(*this, SegmentedName)) {
        auto control = holder->GetComponent<QUI::SegmentedControlsV2>();
        // Added only when the holder has none yet, so a second control never lands on the same
        // object.
        if (!control) control = holder->AddComponent<QUI::SegmentedControlsV2>();
        _segmented = control.get();
        // The control's parts are pointers into its own copy of the template.
        _segmented->_root = _segmentedHolder;
        _segmented->_separatorParent = QUI::FindRect(*_segmented, "Separators");
        _segmented->_itemParent = QUI::FindRect(*_segmented, "Items");
        _segmented->_selection = QUI::FindRect(*_segmented, "Plate");
        _segmented->_theme = ThemeColor;
    }
    _separator = QUI::FindRect(*this, SeparatorName);
    _viewer = QUI::FindPart<AwardsTabsViewerBase>(*this, ViewerName);
    _viewerRect = QUI::FindRect(*this, ViewerName);
}

AwardType AwardsWindowContentBase::AwardTypeOf(AwardsTabType tab) {
    return tab == AwardsTabType::Challenges ? AwardType::Challenge : AwardType::Event;
}

// An index outside the tab list falls back to Event, which keeps callers from reading past the
// vector. The negative check must come before the cast to an unsigned size.
AwardType AwardsWindowContentBase::AwardTypeAt(int index) const {
    if (index < 0 || index >= static_cast<int>(_tabs.size())) return AwardType::Event;
    return AwardTypeOf(_tabs[static_cast<std::size_t>(index)]);
}

void AwardsWindowContentBase::OnInit(const std::any& data) {
    // The pointer form of any_cast yields null on another type instead of throwing. After such an
    // early return _awardsManager keeps its earlier value, null at first, and ShowLogic then stops
    // right after activating the object.
    const auto* given = std::any_cast<AwardsWindowContentData>(&data);
    if (!given || !given->Manager) return;
    _data = *given;
    _awardsManager = _data.Manager;
    // A toast given by the host replaces the one from the template. This has to precede the awards
    // toast's construction, which is handed the chosen controller.
    if (_data.ToastController) _toast = _data.ToastController;
    if (_viewer) _viewer->Initialize(*_awardsManager);
    if (_toast) _awardsToast = std::make_unique<AwardsToastController>(*_awardsManager, *_toast);
}

void AwardsWindowContentBase::ShowLogic() {
    GetGameObject().SetActive(true);
    Analytics::Open();
    Palette::Configure();
    if (!_awardsManager) return;
    // Also fills _tabs, on which everything below depends: _withSegmented, the index check and the
    // layout calls.
    const auto tabsWithCount = _awardsManager->GetAllTabsWithCount(&_tabs);
    _withSegmented = _tabs.size() > 1;
    _awardsManager->CheckUnwatched(true);
    // The index survives from the last show, but the list may have shrunk: with index 1 remembered
    // and one tab left, it returns to 0.
    if (_currentIndex >= static_cast<int>(_tabs.size())) _currentIndex = 0;
    ConfigureSegmentedAndHeights(tabsWithCount);
    ConfigureSeparator();
    ConfigureSafeArea();
    _unwatched = _awardsManager->UnwatchedCountChanged.Subscribe([this] { OnUnwatchedCountChanged(); });
    // With no active tab there is nothing to show but the empty viewer.
    if (_tabs.empty()) return;
    SetTabWatched();
    if (_awardsToast) {
        _awardsToast->OnShowScreen();
        _awardsToast->AddAwardType(AwardTypeAt(_currentIndex));
    }
    if (_viewer) _viewer->ShowLogic(_tabs, _currentIndex, _withSegmented);
}

void AwardsWindowContentBase::ConfigureSegmentedAndHeights(const std::map<AwardsTabType, int>& tabsWithCount) {
    const bool two = _tabs.size() == 2;
    if (_segmentedHolder) _segmentedHolder->SetActive(two);
    // With two tabs the default offset of {0, -44} leaves a strip above the viewer for the
    // segmented control; otherwise the viewer's top offset defaults to {0, 0}.
    if (_viewerRect) _viewerRect->SetOffsetMax(two ? ViewerOffsetWithSegmented : ViewerOffsetWithoutSegmented);
    if (!two || !_segmented) return;
    std::vector<QUI::SegmentedControlsSetupItemV2> segments;
    // The map's order is the tab list's (Challenges before Events).
    for (const auto& [tab, count] : tabsWithCount) {
        // A segment's position must equal the tab's position in _tabs, because OnTabClick and the
        // badge refresh use the same index for both.
        segments.push_back({_awardsManager->GetLocalizedTab(tab), BadgeText(count)});
    }
    _segmented->Init(QUI::SegmentedControlsSetupV2(
        std::move(segments), [this](std::int32_t index) { OnTabClick(index); }, _currentIndex, false));
    _segmented->SelectControl(_currentIndex, false);
}

void AwardsWindowContentBase::ConfigureSeparator() {
    if (_separator) _separator->SetAnchoredPosition(ViewerOffset());
}

// Relies on ShowLogic having set _withSegmented; before that it is false and the segmented control
// is not subscribed.
void AwardsWindowContentBase::OnSubscribe() {
    if (_withSegmented && _segmented) _segmented->Subscribe();
    if (_awardsToast) _awardsToast->Subscribe();
    if (_viewer) {
        // Both handlers are attached before the viewer itself subscribes, so an event it raises
        // while doing so is not missed.
        _swiped = _viewer->TabChanged.Subscribe([this](int index) { OnSwiped(index); });
        _activated = _viewer->TabActivated.Subscribe([this](int index) { OnActivated(index); });
        _viewer->Subscribe();
    }
}

void AwardsWindowContentBase::OnUnsubscribe() {
    if (_withSegmented && _segmented) _segmented->Unsubscribe();
    if (_awardsToast) _awardsToast->Unsubscribe();
    // Assigning an empty subscription releases the old one, which ends the calls into this object.
    _swiped = {};
    _activated = {};
    if (_viewer) _viewer->Unsubscribe();
}

void AwardsWindowContentBase::HideLogic() {
    if (_awardsToast) _awardsToast->OnHideScreen(false);
    // This subscription is made in ShowLogic, so it is dropped here and not in OnUnsubscribe.
    _unwatched = {};
    if (_viewer) _viewer->HideLogic();
    GetGameObject().SetActive(false);
}

void AwardsWindowContentBase::OnUnload() {
    if (_awardsToast) _awardsToast->OnUnloadScreen();
}

void AwardsWindowContentBase::OnOrientationChanged() {
    if (_withSegmented && _segmented) _segmented->OnRotate();
    // A toast that is hidden or disabled is not told of the rotation.
    if (_toast && _toast->GetGameObject().ActiveInHierarchy() && _toast->Enabled()) _toast->OnOrientationChanged();
    if (_viewer) _viewer->OnOrientationChanged();
}

void AwardsWindowContentBase::BeforeHideWithTransition() {
    if (_awardsToast) _awardsToast->OnHideScreen(true);
}

void AwardsWindowContentBase::SetTabWatched() {
    // This method is public and may be called before the first show, when _tabs is still empty;
    // the range check then makes it do nothing.
    if (!_awardsManager || _currentIndex < 0 || _currentIndex >= static_cast<int>(_tabs.size())) return;
    _awardsManager->SetTabWatched(_tabs[static_cast<std::size_t>(_currentIndex)]);
}

void AwardsWindowContentBase::RequestClick() const {
    if (auto* sounds = _awardsManager ? _awardsManager->Sounds() : nullptr) {
        sounds->SoundRequest(AwardsSoundPlacements::click);
    }
}

// A click on the current tab still plays the sound and reselects its segment, but changes nothing
// else. From tab 0, a click on segment 1 also moves the viewer and the toast to tab 1.
void AwardsWindowContentBase::OnTabClick(int newIndex) {
    RequestClick();
    if (_segmented) _segmented->SelectControl(newIndex, true);
    if (newIndex == _currentIndex) return;
    if (_awardsToast) _awardsToast->SetAwardType(AwardTypeAt(newIndex));
    if (_viewer) _viewer->Select(newIndex);
    _currentIndex = newIndex;
    // Badges are read before the new tab is marked watched; a later change in the counts arrives
    // through the _unwatched subscription.
    OnUnwatchedCountChanged();
    SetTabWatched();
    TabChanged.Raise();
}

// The viewer has already moved here, so it is not asked to select. The index check comes before
// the sound, so a report of the tab already current stays silent.
void AwardsWindowContentBase::OnSwiped(int newIndex) {
    if (newIndex == _currentIndex) return;
    RequestClick();
    if (_segmented) _segmented->SelectControl(newIndex, true);
    if (_awardsToast) _awardsToast->SetAwardType(AwardTypeAt(newIndex));
    _currentIndex = newIndex;
    OnUnwatchedCountChanged();
    SetTabWatched();
    TabChanged.Raise();
}

void AwardsWindowContentBase::OnActivated(int index) {
    // Adds the type to the toast's set, where a tab change uses SetAwardType instead.
    if (_awardsToast) _awardsToast->AddAwardType(AwardTypeAt(index));
}

void AwardsWindowContentBase::OnUnwatchedCountChanged() {
    if (!_withSegmented || !_segmented || !_awardsManager) return;
    for (std::size_t i = 0; i < _tabs.size(); ++i) {
        _segmented->SetControlBadge(static_cast<std::int32_t>(i),
                                    BadgeText(_awardsManager->GetUnwatchedCountByTab(_tabs[i])), true);
    }
}

// --- the full-size content ----------------------------------------------------------

void AwardsWindowContent::Awake() {
    // The base must run first: it finds _viewer, which the cast below needs.
    AwardsWindowContentBase::Awake();
    _closeButtons.clear();
    for (const char* name : {"BackButton", "DoneButton"}) {
        if (auto* button = QUI::FindPart<Engine::UI::Button>(*this, name)) _closeButtons.push_back(button);
    }
    _safeArea = QUI::FindPart<QUI::SafeAreaContent>(*this, ".");
    // The content reaches down to the screen's edge; the tabs keep their
    // last rows above the bottom safe area.
    if (auto* paged = dynamic_cast<AwardsTabsViewer*>(_viewer)) paged->SafeAreaContent = _safeArea;
}

void AwardsWindowContent::OnSubscribe() {
    AwardsWindowContentBase::OnSubscribe();
    for (auto* button : _closeButtons) {
        button->onClick.Add([this] {
            // _data is read at the click, not when the handler is added, so the callback in force
            // is the latest one given to OnInit.
            if (_data.OnBackButtonClick) _data.OnBackButtonClick();
        });
    }
}

void AwardsWindowContent::OnUnsubscribe() {
    AwardsWindowContentBase::OnUnsubscribe();
    // OnSubscribe adds a handler every time; without clearing, a second subscribe would make one
    // click call the back callback twice.
    for (auto* button : _closeButtons) button->onClick.Clear();
}

void AwardsWindowContent::ConfigureSafeArea() {
    if (!Core::ScreenUtils::IsTablet() && _safeArea) _safeArea->Apply();
}

// --- the inset content of tablets ---------------------------------------------------

void AwardsWindowContentInnerTablet::Awake() {
    AwardsWindowContentBase::Awake();
    _innerContent = QUI::FindRect(*this, "InnerContent");
    _innerBackground = QUI::FindRect(*this, "InnerContentBackground");
}

void AwardsWindowContentInnerTablet::SetOffsets() {
    const float offset = Core::ScreenUtils::IsLandscape() ? SideOffsetLandscape : SideOffsetPortrait;
    for (auto* rect : {_innerContent, _innerBackground}) {
        // The offset goes in as a negative width delta: -112 in landscape and -32 in portrait by
        // default. The height delta is kept.
        if (rect) rect->SetSizeDelta({-offset, rect->SizeDelta().y});
    }
}

void AwardsWindowContentInnerTablet::ShowLogic() {
    // The panel gets its width before the base lays out and shows the viewer inside it.
    SetOffsets();
    AwardsWindowContentBase::ShowLogic();
}

void AwardsWindowContentInnerTablet::OnOrientationChanged() {
    SetOffsets();
    AwardsWindowContentBase::OnOrientationChanged();
}

void AwardsWindowContentInnerTablet::ConfigureSeparator() {
    // Replaces the base version, so here the separator is switched on or off but never moved.
    if (_separator) _separator->GetGameObject().SetActive(_tabs.size() == 2);
}

}  // namespace Quillfern::Awards
