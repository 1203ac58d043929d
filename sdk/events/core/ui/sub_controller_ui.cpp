/*
 * Opens and closes the framework's loading screen and alert popups, and hands out its UI settings
 * and widget templates. The adapter supplies the windows manager, which is fetched anew for each
 * operation rather than stored. Initialize has to come first; before it, the calls do nothing or
 * return false, zero or null. An opening is reported to analytics only once the window has really
 * opened.
 */
#include "sdk/events/core/ui/sub_controller_ui.h"

#include "sdk/events/core/settings/event_core_settings_ui_scriptable.h"
#include "sdk/events/core/ui/quill_popup_utils.h"
#include "sdk/ui/standard/loading_screens.h"
#include "sdk/ui/standard/quill_popup.h"

namespace Quillfern::Events::Core {

void SubControllerUi::Initialize(EventCoreSettingsSceneScriptable& scene, EventCoreSettingsUiScriptable& ui,
                                 IEventsAdapterUi& adapterUi, Native::IQuillZendesk& zendesk) {
    // Only addresses are kept, so the settings, the adapter and the support object must outlive
    // their use here.
    _ui = &ui;
    _adapter = &adapterUi;
    _zendesk = &zendesk;
    _scene.Initialize(scene);
}

UI::IWindowsManager* SubControllerUi::GetWindowsManager() const {
    return _adapter != nullptr ? _adapter->GetWindowsManager() : nullptr;
}

UI::WindowsManager* SubControllerUi::TypedWindows() const {
    // Opening and closing by window type goes through the concrete WindowsManager. The cast yields
    // null both when there is no manager and when it is of another class, so callers need a single
    // check.
    return dynamic_cast<UI::WindowsManager*>(GetWindowsManager());
}

void SubControllerUi::OpenStartScreen() {
    if (_adapter != nullptr) _adapter->OpenStartScreen();
}

void SubControllerUi::ReturnToWinScreen() {
    if (_adapter != nullptr) _adapter->ReturnToWinScreen();
}

bool SubControllerUi::ShowLoadingScreen(std::function<void()> onClosed, const AnalyticsEventMeta& meta) {
    auto* windows = TypedWindows();
    if (windows == nullptr) return false;
    // A null result means the window did not open: the caller gets false and no loading event is
    // reported.
    if (windows->Open<UI::LoadingScreen, UI::LoadingScreenClosed>(std::move(onClosed), false) == nullptr) return false;
    EventsCoreAnalytics::ShowLoading(meta);
    return true;
}

bool SubControllerUi::CloseLoadingScreen() {
    auto* windows = TypedWindows();
    // Closing when no loading screen is open returns false and leaves the manager untouched.
    if (windows == nullptr || !windows->IsOpened<UI::LoadingScreen>()) return false;
    return windows->Close<UI::LoadingScreen>(true);
}

bool SubControllerUi::ShowAlertPopup(EventsAlertPopupType type, std::function<void()> first,
                                     std::function<void()> second, const std::string& placement,
                                     const AnalyticsEventMeta& meta, std::uint32_t segment,
                                     const AnalyticsAdditions& additions, bool overrideSorting, int sortingIndex,
                                     bool useBack) {
    auto* windows = TypedWindows();
    if (windows == nullptr) return false;
    // The callbacks are moved in, while meta and additions are copied because they are needed
    // again for the report after opening.
    const AlertPopupActions actions{std::move(first), std::move(second), meta, segment, additions, useBack};
    UI::QuillPopupData data;
    // An unknown alert type stops here, before anything is opened or reported.
    if (!QuillPopupUtils::GetQuillPopupData(type, windows, _zendesk, actions, overrideSorting, sortingIndex, data))
        return false;
    if (windows->Open<UI::QuillPopupController, UI::QuillPopupData>(data, true) == nullptr) return false;
    // Placement appears only in this report of the popup being shown; the button reports do not
    // carry it.
    EventsCoreAnalytics::Screen(meta, type, placement, segment, additions);
    return true;
}

std::pair<bool, int> SubControllerUi::GetOverrideSettings() const {
    // The flag comes first and the sorting index second. Without UI settings the result is {false,
    // 0}, meaning no override.
    return _ui ? std::pair{_ui->IsOverrideSorting(), _ui->SortingIndex()} : std::pair{false, 0};
}

std::pair<bool, int> SubControllerUi::GetParticlesOverrideSettings() const {
    // Same shape as above, but for the particles' sorting layer, which has a flag of its own.
    return _ui ? std::pair{_ui->IsOverrideParticlesSortingLayer(), _ui->ParticlesSortingLayer()} : std::pair{false, 0};
}

std::uint32_t SubControllerUi::GetSystemId() const {
    // 0 is also the answer before Initialize, so it cannot be told apart from a configured id of
    // 0.
    return _ui ? _ui->SystemId() : 0;
}

std::shared_ptr<Engine::GameObject> SubControllerUi::GetBaseWidgetTemplate() const {
    // The template itself is returned, not a fresh copy, so changes made to it would reach every
    // other user. This holds for the three getters below as well, and null can also mean that the
    // settings have no such template.
    return _ui ? _ui->BaseWidgetTemplate : nullptr;
}
std::shared_ptr<Engine::GameObject> SubControllerUi::GetPromoWidgetContentTemplate() const {
    return _ui ? _ui->PromoWidgetContentTemplate : nullptr;
}
std::shared_ptr<Engine::GameObject> SubControllerUi::GetWalletChipsTemplate() const {
    return _ui ? _ui->WalletChipsTemplate : nullptr;
}
std::shared_ptr<Engine::GameObject> SubControllerUi::GetRewardBadgeTemplate() const {
    return _ui ? _ui->RewardBadgeTemplate : nullptr;
}

}  // namespace Quillfern::Events::Core
