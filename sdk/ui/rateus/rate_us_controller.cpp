/*
 * Turns a placement into a rate prompt or a reported refusal. Both public show calls pass through
 * ShowRateUs, which reports the showing and picks the native dialog or a window by the config's
 * mode. Initialize must come first: the show calls return false without the logic, and the private
 * helpers use it unchecked. The windows get raw pointers to this controller and its localization
 * facade, so the controller has to outlive an open window.
 */
#include "sdk/ui/rateus/rate_us_controller.h"

#include "sdk/core/q_debug.h"
#include "sdk/ui/rateus/rate_us_windows.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Quillfern::RateUs {

using A = RateUsAnalytics;
using Mode = RateUsConfig::RateUsMode;

// Members are built in the order the class declares them, so _record and _config are already set
// when the _localization lambda reads them. Moving _localization above them in the class would
// break these fallbacks. The lambda must use the members, because the parameters of the same
// purpose have been moved from by then.
RateUsController::RateUsController(RateUsConfig defaultConfig, std::shared_ptr<IRateUsUiAdapter> ui,
                                   std::shared_ptr<DataManagement::IDataProvider> dataProvider,
                                   std::shared_ptr<Native::IConfigController> config,
                                   std::shared_ptr<Interfaces::INativeRateUsProvider> native,
                                   std::shared_ptr<Native::IQuillZendesk> zendesk,
                                   std::shared_ptr<IRateUsDataStore> record,
                                   RateUsLocalizationFacade::Setup localization)
    : _defaultConfig(std::move(defaultConfig)),
      _ui(std::move(ui)),
      _dataProvider(std::move(dataProvider)),
      _config(std::move(config)),
      _native(std::move(native)),
      _zendesk(std::move(zendesk)),
      _record(std::move(record)),
      _localization([&] {
          // The prompt's preferred language is kept in its own record.
          if (!localization.Record) localization.Record = _record;
          if (!localization.Config) localization.Config = _config;
          return std::move(localization);
      }()) {}

// A second call returns at once, so the logic and the pointers given out to it stay the same.
void RateUsController::Initialize() {
    if (_logic) return;
    _logic = std::make_shared<RateUsLogicController>(_dataProvider, _config, _native, _defaultConfig, _record);
    // The facade gets plain pointers to the logic and the default config. Copying this class is
    // deleted, so the config's address holds for the controller's whole life.
    _localization.Initialize(_logic.get(), &_defaultConfig);
}

const std::vector<A::RateFailedReason>& RateUsController::LastFailedReasons() const {
    // The result is a reference, so the empty list for the time before Initialize has to be static
    // to outlive the call.
    static const std::vector<A::RateFailedReason> none;
    return _logic ? _logic->LastFailedReasons() : none;
}

// The result is the logic's verdict, not proof that something appeared: with no windows manager a
// window mode logs a warning and this still gives true.
bool RateUsController::ShowRateDialog(Placement placement) {
    if (!_logic) return false;
    const auto response = _logic->NeedShowRateUs();
    if (response.Result) {
        ShowRateUs(response.Config, placement, A::Reason::planned);
    } else {
        SendFailedEvent(response.Config, placement);
    }
    // Runs on both paths, after the refusal report has read the logic's failure reasons.
    _logic->ClearCachedResponse();
    return response.Result;
}

// Takes the config straight from GetConfigFromNative instead of from a NeedShowRateUs response,
// and asks only CanShowRateUs.
bool RateUsController::ShowRateDialogForced(Placement placement) {
    if (!_logic) return false;
    const auto config = _logic->GetConfigFromNative(_defaultConfig);
    const bool available = _logic->CanShowRateUs(config);
    // The reason extended keeps this showing from being registered as a ShowingRateUs event,
    // though the display event is still sent.
    if (available) ShowRateUs(config, placement, A::Reason::extended);
    _logic->ClearCachedResponse();
    return available;
}

void RateUsController::MigrateFromCustomRate(const RateUsMigrationData& data) {
    if (_logic) _logic->MigrateFromCustomRate(&data);
}

// Needs _logic, which both callers have checked. The index is read after the event is registered,
// so the cases below see the logic's state with a planned showing already recorded.
void RateUsController::ShowRateUs(const RateUsConfig& config, Placement placement, A::Reason reason) {
    if (reason == A::Reason::planned) _logic->RegisterEvent(RateEventType::ShowingRateUs);
    A::SendDisplayEvent(_logic->SuccessCounter(), GetRateType(config.Mode), placement, reason);
    const auto index = _logic->ActualImpressionIndex();
    switch (config.Mode) {
        case Mode::Native:
            _native->ShowRateDialog(ShowRateDelayMs);
            break;
        case Mode::CustomRate:
            OpenRateWindow(placement);
            break;
        case Mode::FilteredRate:
            OpenFilteredRateWindow(placement, config.NoButtonMode);
            break;
        case Mode::FilteredRateForFirstPlacement:
            // Index 1 opens the star window; any other index, such as 0 or 2, goes to the native
            // dialog.
            if (index == 1) {
                OpenFilteredRateWindow(placement, config.NoButtonMode);
            } else {
                _native->ShowRateDialog(ShowRateDelayMs);
            }
            break;
        case Mode::FilteredRateFromSecondPlacement:
            // The opposite split: 0 and 1 go to the native dialog, 2 and above open the star
            // window.
            if (index >= 2) {
                OpenFilteredRateWindow(placement, config.NoButtonMode);
            } else {
                _native->ShowRateDialog(ShowRateDelayMs);
            }
            break;
        default:
            // An unknown mode from remote config shows nothing; the showing is still counted and reported.
            break;
    }
}

A::Type RateUsController::GetRateType(Mode mode) const {
    const auto index = _logic->ActualImpressionIndex();
    switch (mode) {
        case Mode::CustomRate:
            return A::Type::custom;
        case Mode::FilteredRate:
            return A::Type::filtred;
        case Mode::FilteredRateForFirstPlacement:
            return index == 0 ? A::Type::filtred : A::Type::standart;
        case Mode::FilteredRateFromSecondPlacement:
            return index >= 1 ? A::Type::filtred : A::Type::standart;
        // Mode::Native lands here together with modes the switch does not know.
        default:
            return A::Type::standart;
    }
}

void RateUsController::SendFailedEvent(const RateUsConfig& config, Placement placement) {
    // A copy, so adding the fallback reason leaves the logic's own list untouched.
    auto reasons = _logic->LastFailedReasons();
    if (reasons.empty()) reasons.push_back(A::RateFailedReason::no_internet);
    A::SendFailedEvent(_logic->SuccessCounter(), GetRateType(config.Mode), placement, reasons);
}

// Null when there is no UI adapter or the adapter has no manager; the Open functions then return
// without a window.
UI::WindowsManager* RateUsController::Windows() const {
    auto* windows = _ui ? _ui->WindowsManager() : nullptr;
    if (!windows) Core::QDebug::LogWarning("[rate us] no windows manager to open the prompt's window on");
    return windows;
}

RateUsWindowSettings RateUsController::WindowSettings(Placement placement,
                                                      RateUsConfig::RateUsNoButtonMode noButtonMode) {
    RateUsWindowSettings settings;
    settings.Placement = placement;
    settings.LocalizationFacade = &_localization;
    settings.Controller = this;
    // The sorting order comes from the default config, while the no-button mode comes from the
    // config the showing was decided with.
    settings.SortingOrder = _defaultConfig.CustomSortingOrder;
    settings.NoButtonMode = noButtonMode;
    return settings;
}

void RateUsController::OpenRateWindow(Placement placement) {
    // The language is selected before the window opens, because a window may read the facade as
    // soon as it gets its settings.
    _localization.SelectLocalizationController();
    auto* windows = Windows();
    if (!windows) return;
    windows->Open<RateUsWindowController, RateUsWindowSettings>(
        WindowSettings(placement, RateUsConfig::RateUsNoButtonMode::Default), true);
}

void RateUsController::OpenFilteredRateWindow(Placement placement, RateUsConfig::RateUsNoButtonMode noButtonMode) {
    _localization.SelectLocalizationController();
    auto* windows = Windows();
    if (!windows) return;
    auto settings = WindowSettings(placement, noButtonMode);
    // The pictures are taken at opening, so a later SetStarSprites shows from the next opening on.
    settings.Stars = _stars;
    windows->Open<RateUsFilteredWindowController, RateUsWindowSettings>(settings, true);
}

// Does not check for the logic, and passes no placement: the feedback settings are filled with the
// facade, this controller and the sorting order.
void RateUsController::OpenFeedbackWindow() {
    _localization.SelectLocalizationController();
    auto* windows = Windows();
    if (!windows) return;
    FeedbackWindowSettings settings;
    settings.LocalizationFacade = &_localization;
    settings.Controller = this;
    settings.SortingOrder = _defaultConfig.CustomSortingOrder;
    windows->Open<FeedbackWindowController, FeedbackWindowSettings>(settings, true);
}

}  // namespace Quillfern::RateUs
