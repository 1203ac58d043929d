#include "sdk/events/types/quest/controller/sub_controller_ui.h"

#include <fmt/format.h>

#include "sdk/events/core/common/themes/common_event_fast_themes_access.h"
#include "sdk/events/core/themes/sub_controller_themes.h"
#include "sdk/events/core/ui/sub_controller_ui.h"
#include "sdk/events/types/quest/analytics/bramblerun_analytics.h"
#include "sdk/events/types/quest/controller/bramblerun_controller.h"
#include "sdk/events/types/quest/controller/bramblerun_event_screen_opener.h"
#include "sdk/events/types/quest/ui/bramblerun_screen_colors.h"

namespace Quillfern::Events::Bramblerun {

namespace {

const Core::MasterConfigEventPackage* ConfigPackage(const BramblerunEvent& event, Core::EventPackageType type) {
    const auto& packages = event.Config().Packages;
    if (!packages) return nullptr;
    for (const auto& package : *packages) {
        if (package.PackageType == static_cast<std::uint32_t>(type)) return &package;
    }
    return nullptr;
}

}  // namespace

SubControllerUi::SubControllerUi(BramblerunController& controller, bool useOpenFade)
    : _controller(controller), _withFade(useOpenFade) {}

SubControllerUi::~SubControllerUi() = default;

void SubControllerUi::Initialize(Core::SubControllerUi* ui, Core::SubControllerThemes* themes) {
    _ui = ui;
    _themes = themes;
}

std::shared_ptr<BramblerunEvent> SubControllerUi::Find(std::uint32_t eventId) const {
    return _controller.Processor.GetEvent(eventId);
}

std::string SubControllerUi::GetEventTitle(std::uint32_t eventId) {
    const auto event = Find(eventId);
    if (event == nullptr || !event->IsCanShowFullUi()) return {};
    return _controller.Localization.GetTitle(eventId).value_or("");
}

std::shared_ptr<BramblerunEventBundleData> SubControllerUi::GetBundle(const BramblerunEvent& event) const {
    const auto* package = ConfigPackage(event, Core::EventPackageType::Resources);
    auto* packages = _controller.PackagesService();
    if (package == nullptr || packages == nullptr) return nullptr;
    return packages->GetBundleResource<BramblerunEventBundleData>(package->PackageType, package->PackageId,
                                                                  event.EventId(), BundlePath::BundleData);
}

void SubControllerUi::ReportMissingColors(const BramblerunEvent& event, const std::string& message) const {
    const auto* meta = event.MetaData();
    const auto* package = ConfigPackage(event, Core::EventPackageType::Resources);
    if (meta != nullptr && package != nullptr) {
        BramblerunAnalytics::PackageException(*meta, *package, message, Core::ExceptionReason::no_data);
        return;
    }
    BramblerunAnalytics::HandledException("packages", fmt::format("ev_{}_resources_0", event.EventId()), message,
                                          Core::ExceptionReason::no_data);
}

BramblerunColorLookup SubControllerUi::ColorLookup(std::uint32_t eventId) const {
    // The event's theme as it is: no global or parts fallbacks.
    return [this, eventId](const std::string& key, Themes::Color& color) {
        return _themes != nullptr &&
               _themes->GetColor(Constants::Common::EventTypeId, eventId, key, color, false, false);
    };
}

std::shared_ptr<Core::EventWinScreenData> SubControllerUi::GetWinScreenData(std::uint32_t eventId) {
    const auto event = Find(eventId);
    if (event == nullptr || event->IsTerminated() || !event->IsCanShowFullUi() || !event->UseSequence()) {
        return nullptr;
    }
    auto colors = ReadWinScreenColors(ColorLookup(eventId));
    if (colors.Data == nullptr) {
        ReportMissingColors(*event, colors.Missing);
        return nullptr;
    }
    if (_themes != nullptr) {
        colors.Data->ThemesAccess = std::make_shared<Core::CommonEventFastThemesAccessRoot>(
            *_themes, Constants::Common::EventTypeId, eventId, std::nullopt, true, true);
    }
    return colors.Data;
}

std::shared_ptr<Core::EventActionSheetData> SubControllerUi::GetActionSheetData(std::uint32_t eventId) {
    const auto event = Find(eventId);
    if (event == nullptr || event->IsTerminated() || !event->IsCanShowFullUi()) return nullptr;
    const auto bundle = GetBundle(*event);
    if (bundle == nullptr || !bundle->UseCustomActionSheet) return nullptr;
    auto colors = ReadActionSheetColors(ColorLookup(eventId));
    if (colors.Data == nullptr) {
        ReportMissingColors(*event, colors.Missing);
        return nullptr;
    }
    return colors.Data;
}

bool SubControllerUi::TryShowPopup(std::function<void()> /*onClosed*/) {
    return false;
}

bool SubControllerUi::TryShowPopupOnWinScreen(std::function<void()> /*onClosed*/) {
    return false;
}

bool SubControllerUi::OpenEventScreen(std::uint32_t eventId, const std::string& placement) {
    const auto event = Find(eventId);
    return event != nullptr && TryOpenEventScreen(event, false, placement);
}

bool SubControllerUi::TryOpenEventScreenFromBanner(const std::shared_ptr<BramblerunEvent>& event) {
    return TryOpenEventScreen(event, false, PlacementBanner);
}

bool SubControllerUi::TryOpenEventScreenFromWidget(const std::shared_ptr<BramblerunEvent>& event) {
    return TryOpenEventScreen(event, true, PlacementWinScreen);
}

BramblerunEventScreenOpener& SubControllerUi::Opener(const std::shared_ptr<BramblerunEvent>& event) {
    auto& slot = _openers[event->EventId()];
    // A new instance of the same id (after a new configuration) gets its own opener.
    if (slot == nullptr || &slot->Ev() != event.get()) slot = std::make_unique<BramblerunEventScreenOpener>(event);
    return *slot;
}

bool SubControllerUi::TryOpenEventScreen(const std::shared_ptr<BramblerunEvent>& event, bool fromWinScreen,
                                         const std::string& placement) {
    if (event == nullptr) return false;
    auto& opener = Opener(event);
    std::string reason;
    if (fromWinScreen && !opener.NeedTryOpenEventScreen(reason)) return false;
    const auto* meta = event->MetaData();
    if (event->GeneralState() == BramblerunGeneralState::Finished && meta != nullptr &&
        meta->FinishReasonEnum() != BramblerunFinishReason::Complete) {
        return false;
    }
    SetCurrent(*event);
    IsPreWinScreen = false;
    IsOpenFromWinScreen = fromWinScreen;
    return opener.TryOpen(
        [this, event](BramblerunEvent&, const std::string& at) { return OpenEventScreenInternal(event, at); },
        [this](BramblerunEvent& ev, std::function<void()> onClosed) {
            return OpenLoadingScreenInternal(ev, std::move(onClosed));
        },
        [this](BramblerunEvent& ev, Core::EventsAlertPopupType type, std::function<void()> first,
               std::function<void()> second, const std::string& at, bool useBack) {
            return ShowAlertPopupInternal(ev, type, std::move(first), std::move(second), at, useBack);
        },
        [this] { OpenStartScreen(); }, placement);
}

bool SubControllerUi::TryOpenEventScreenFromPreWin(const std::shared_ptr<BramblerunEvent>& event,
                                                   std::function<void()> onDone) {
    if (event == nullptr || !event->IsCanShowFullUi()) return false;
    SetCurrent(*event);
    IsOpenFromWinScreen = false;
    IsPreWinScreen = true;
    return OpenEventScreenInternal(event, PlacementPreWin, std::move(onDone));
}

bool SubControllerUi::OpenEventScreenInternal(const std::shared_ptr<BramblerunEvent>& event,
                                              const std::string& placement, std::function<void()> onAnimationDone) {
    if (_screens == nullptr || event == nullptr) return false;
    const auto [overrideSorting, sortingIndex] = GetOverrideSettings();
    BramblerunEventScreenSettings settings{
        event,           placement,   _withFade, IsOpenFromWinScreen, IsPreWinScreen, std::move(onAnimationDone),
        overrideSorting, sortingIndex};
    return _screens->OpenEventScreen(GetWindowsManager(), settings);
}

bool SubControllerUi::OpenLoadingScreenInternal(BramblerunEvent& event, std::function<void()> onClosed) {
    if (_ui == nullptr) return false;
    return _ui->ShowLoadingScreen(
        [this, onClosed = std::move(onClosed)] {
            SoundClick();
            if (onClosed) onClosed();
        },
        event.AnalyticsEventMeta());
}

bool SubControllerUi::ShowAlertPopupInternal(BramblerunEvent& event, Core::EventsAlertPopupType type,
                                             std::function<void()> first, std::function<void()> second,
                                             const std::string& placement, bool useBack) {
    if (_ui == nullptr) return false;
    const auto wrap = [this](std::function<void()> action) {
        return [this, action = std::move(action)] {
            SoundClick();
            if (action) action();
        };
    };
    const auto [overrideSorting, sortingIndex] = GetOverrideSettings();
    return _ui->ShowAlertPopup(type, wrap(std::move(first)), wrap(std::move(second)), placement,
                               event.AnalyticsEventMeta(), event.GetSegment(), {}, overrideSorting, sortingIndex + 1,
                               useBack);
}

void SubControllerUi::CloseEventScreen() {
    if (_screens != nullptr) _screens->CloseEventScreen(GetWindowsManager());
}

bool SubControllerUi::OpenPausePopup(const std::shared_ptr<BramblerunEvent>& event, const std::string& placement,
                                     std::function<void()> onShown, std::function<void()> onClosed, bool animated) {
    if (event == nullptr || !_pausePopupOpener || !event->IsCanShowFullUi()) return false;
    SetCurrent(*event);
    const auto [overrideSorting, sortingIndex] = GetOverrideSettings();
    // The event's state controller knows while the popup is up; weak, as the popup may outlive the event.
    std::weak_ptr<BramblerunEvent> weak = event;
    auto shown = [weak, onShown = std::move(onShown)] {
        if (auto ev = weak.lock()) ev->StateController().SetOpenStatePause(true);
        if (onShown) onShown();
    };
    auto closed = [weak, onClosed = std::move(onClosed)] {
        if (auto ev = weak.lock()) ev->StateController().SetOpenStatePause(false);
        if (onClosed) onClosed();
    };
    PausePopupRequest request{event,    placement,       std::move(shown), std::move(closed),
                              animated, overrideSorting, sortingIndex + 1};
    if (!animated && _ui != nullptr) _ui->SetOffIsAnimatedOnce();
    const bool opened = _pausePopupOpener(GetWindowsManager(), request);
    if (!animated && _ui != nullptr) _ui->ResetIsAnimatedOnce();
    return opened;
}

UI::IWindowsManager* SubControllerUi::GetWindowsManager() const {
    return _ui != nullptr ? _ui->GetWindowsManager() : nullptr;
}

void SubControllerUi::SetCurrent(const BramblerunEvent& event) {
    if (_ui != nullptr) _ui->SetCurrent(Constants::Common::EventTypeId, event.EventId());
}

void SubControllerUi::OpenStartScreen() {
    if (_ui != nullptr) _ui->OpenStartScreen();
}

void SubControllerUi::ReturnToWinScreen() {
    if (_ui != nullptr) _ui->ReturnToWinScreen();
}

void SubControllerUi::RequestShowPopup() const {
    ++_showPopupRequests;
    if (_ui != nullptr) _ui->RequestShowPopup();
}

void SubControllerUi::OnTerminateWidgetRequest(const Ui::Widgets::QuillWidgetId& widgetId) const {
    if (_ui != nullptr) _ui->OnTerminateWidgetRequest(widgetId);
}

std::uint32_t SubControllerUi::GetSystemId() const {
    return _ui != nullptr ? _ui->GetSystemId() : 0;
}

std::shared_ptr<Engine::GameObject> SubControllerUi::GetBaseWidgetTemplate() const {
    return _ui != nullptr ? _ui->GetBaseWidgetTemplate() : nullptr;
}

std::shared_ptr<Engine::GameObject> SubControllerUi::GetPromoWidgetContentTemplate() const {
    return _ui != nullptr ? _ui->GetPromoWidgetContentTemplate() : nullptr;
}

std::pair<bool, int> SubControllerUi::GetOverrideSettings() const {
    return _ui != nullptr ? _ui->GetOverrideSettings() : std::pair<bool, int>{false, 0};
}

void SubControllerUi::SoundClick() const {
    _controller.Sounds.SoundClick();
}

}  // namespace Quillfern::Events::Bramblerun
