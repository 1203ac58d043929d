/*
 * Shows either a retry message or a loader, and drives the catalog request behind it. SetupView
 * picks the state, fills and sizes the row and may start a request; the button and the catalog's
 * update event later run the rebuild action stored with the row's data. The manager is looked up
 * afresh on each use, and without one the button does nothing.
 */
#include "sdk/awards/ui/rows/retry_row_view.h"

#include "engine/net/network_reachability.h"
#include "sdk/awards/core/manager/awards_manager.h"
#include "sdk/awards/core/settings/awards_analytics.h"
#include "sdk/services/localization/components/localized_components.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::Awards {

// Gives null both for a missing manager and for one not yet initialised, so callers need a single
// check.
AwardsManager* RetryRowView::Manager() {
    auto* manager = AwardsManager::Instance();
    return manager && manager->IsInitialized() ? manager : nullptr;
}

void RetryRowView::Awake() {
    AwardsMessageRow::Awake();
    _retryContent = UI::FindObject(*this, "RetryContent");
    _loaderContent = UI::FindObject(*this, "LoaderContent");
    _title = UI::FindPart<Engine::UI::Text>(*this, "Title");
    _description = UI::FindPart<Engine::UI::Text>(*this, "Description");
    _titleFont = UI::FindPart<Localization::LocalizedRichTextFont>(*this, "Title");
    _descriptionFont = UI::FindPart<Localization::LocalizedRichTextFont>(*this, "Description");
    _button = UI::FindPart<Engine::UI::Button>(*this, "RetryButton");
    _buttonRect = UI::FindRect(*this, "RetryButton");
    if (_button) _clickToken = _button->onClick.Add([this] { OnRetryButtonClick(); });
    // This is the only place that subscribes, so the manager has to be initialised before the row
    // wakes.
    if (auto* manager = Manager()) {
        _catalogUpdated = manager->AwardsMetaManager().OnUpdated().Subscribe(
            [this](bool success) { AwardsMetaManagerOnUpdated(success); });
    }
}

// Both callbacks capture `this`, so they must be gone before the row is. Token 0 means no click
// handler is registered.
void RetryRowView::OnDestroy() {
    _catalogUpdated = {};
    if (_button && _clickToken != 0) _button->onClick.Remove(_clickToken);
    _clickToken = 0;
}

void RetryRowView::SetupView(RetryRowData data) {
    _data = std::move(data);
    auto* manager = Manager();
    const bool offline = !Engine::NetworkReachability::HasInternet();
    const bool updating = manager && manager->AwardsMetaManager().IsUpdating();
    RetryRowState state = offline ? RetryRowState::Offline : RetryRowState::Error;
    // Loading wins over Offline, but only while no catalog is held: a refresh running over a held
    // catalog still gives Error or Offline.
    if (updating && manager && !manager->IsCatalogDownloaded()) state = RetryRowState::Loading;
    if (manager) {
        manager->AwardsMetaManager().ForceLastAttemptUpdateAwardsCatalog();
        if (_title) _title->SetText(manager->Texts().GetLocalizedRetryTitle(offline));
        if (_description) _description->SetText(manager->Texts().GetLocalizedRetryDescription(offline));
    }
    if (_titleFont) _titleFont->UpdateArabic();
    if (_descriptionFont) _descriptionFont->UpdateArabic();
    // Sizing follows the texts, because an automatic height is measured from them.
    ConfigureCentralBlockWidth(_data->IsAutoSize);
    if (_data->IsAutoSize) {
        ConfigureAutoSize();
    } else {
        ConfigureManualSize(_data->Height);
    }
    SetViewState(state);
    // The request starts after the state is set and does not change it; a later SetupView that
    // finds it still running picks Loading.
    if (offline || !manager || manager->AwardsMetaManager().IsUpdating()) return;
    AskForCatalog(*manager);
}

// Does not look for a running request itself; both callers do that first.
void RetryRowView::AskForCatalog(AwardsManager& manager) {
    manager.AwardsMetaManager().UpdateAwardsCatalog();
    manager.AwardsMetaManager().ForceLastAttemptUpdateAwardsCatalog();
    manager.ShowChallengesAwardsRetry();
}

void RetryRowView::SetViewState(RetryRowState state) {
    // The initial None is never picked by SetupView, so its first call always sets both objects,
    // however the template left them.
    if (state == _state) return;
    _state = state;
    if (_retryContent) _retryContent->SetActive(state != RetryRowState::Loading);
    if (_loaderContent) _loaderContent->SetActive(state == RetryRowState::Loading);
}

void RetryRowView::OnRetryButtonClick() {
    auto* manager = Manager();
    if (!manager || manager->AwardsMetaManager().IsUpdating()) return;
    if (!manager->IsCatalogDownloaded()) {
        AskForCatalog(*manager);
        Analytics::Action(AwardsActions::retry);
    }
    if (auto* sounds = manager->Sounds()) sounds->SoundRequest(AwardsSoundPlacements::click);
    // The rebuild may put this row back in its pool.
    if (_data && _data->UpdateScrollAction) {
        // A local copy, because a SetupView during the rebuild replaces _data and with it the
        // function being run.
        const auto rebuild = _data->UpdateScrollAction;
        rebuild();
    }
}

void RetryRowView::AwardsMetaManagerOnUpdated(bool success) {
    if (!success) {
        SetViewState(Engine::NetworkReachability::HasInternet() ? RetryRowState::Error : RetryRowState::Offline);
        return;
    }
    // _data is empty until the first SetupView, and the event can come earlier.
    if (_data && _data->UpdateScrollAction) {
        const auto rebuild = _data->UpdateScrollAction;
        rebuild();
    }
}

float RetryRowView::ConfigureCentralBlockHeightAndPos() {
    const float descriptionBottom = LayOutTexts(_title, _description, SpaceBeforeText, SpaceBetweenTexts);
    // Distances count downwards while the anchored y counts upwards, hence the minus below. A
    // description ending at 150 puts the button at y -174; a button 44 high makes the result 218.
    const float buttonTop = descriptionBottom + SpaceBetweenDescriptionAndButton;
    if (!_buttonRect) return buttonTop;
    _buttonRect->SetAnchoredPosition({0, -buttonTop});
    return buttonTop + _buttonRect->Size().y;
}

}  // namespace Quillfern::Awards
