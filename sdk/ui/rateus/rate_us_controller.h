#pragma once
// RateUsController: the rate prompt's entry point. Once initialized it asks
// the decision logic at a placement, records the showing, reports it and
// shows, by the config's mode, the store's own review dialog (through the
// native provider) or one of the prompt's windows (through the UI adapter's
// windows manager). A showing sends "rate_us_display"; a refusal of a planned
// prompt sends "rate_us_failed" with the logic's reason (no_internet when it
// gave none). The windows reach the logic, the native provider and the
// support desk through it. Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "sdk/native/rateus/i_native_rate_us_provider.h"
#include "sdk/native/rateus/rate_us_logic_controller.h"
#include "sdk/ui/rateus/rate_us_localization_facade.h"
#include "sdk/ui/rateus/rate_us_window_settings.h"

namespace Quillfern::Native {
class IQuillZendesk;
}

namespace Quillfern::RateUs {

class RateUsController {
public:
    using Placement = RateUsAnalytics::Placement;
    static constexpr std::int32_t ShowRateDelayMs = 500;
    // The support desk's additional key of the prompt's requests and tickets.
    static constexpr const char* FeedbackFieldId = "99261390763831";

    RateUsController(RateUsConfig defaultConfig, std::shared_ptr<IRateUsUiAdapter> ui,
                     std::shared_ptr<DataManagement::IDataProvider> dataProvider,
                     std::shared_ptr<Native::IConfigController> config,
                     std::shared_ptr<Interfaces::INativeRateUsProvider> native,
                     std::shared_ptr<Native::IQuillZendesk> zendesk, std::shared_ptr<IRateUsDataStore> record,
                     RateUsLocalizationFacade::Setup localization = {});
    RateUsController(const RateUsController&) = delete;
    RateUsController& operator=(const RateUsController&) = delete;

    // Makes the decision logic over the record and starts loading the prompt's own texts; once.
    void Initialize();
    [[nodiscard]] bool IsInitialized() const { return _logic != nullptr; }
    [[nodiscard]] bool CheckInitialized() const { return IsInitialized(); }

    // A planned prompt: shown when the logic says one is due, else the refusal is reported. False before
    // Initialize, with nothing sent.
    bool ShowRateDialog(Placement placement);
    // Shown whenever the prompt is available, without the conditions and impressions checks; no event on refusal.
    bool ShowRateDialogForced(Placement placement);
    // Hands an older prompt's counters to the logic; nothing before Initialize.
    void MigrateFromCustomRate(const RateUsMigrationData& data);
    // Opens the feedback window (the star window's low answer).
    void OpenFeedbackWindow();

    [[nodiscard]] const std::vector<RateUsAnalytics::RateFailedReason>& LastFailedReasons() const;
    // The decision logic; null before Initialize.
    [[nodiscard]] RateUsLogicController* Controller() const { return _logic.get(); }
    [[nodiscard]] RateUsLocalizationFacade& LocalizationFacade() { return _localization; }
    [[nodiscard]] Interfaces::INativeRateUsProvider& RateUsProvider() const { return *_native; }
    // Null when the app has no support desk.
    [[nodiscard]] Native::IQuillZendesk* Zendesk() const { return _zendesk.get(); }
    [[nodiscard]] const RateUsConfig& DefaultConfig() const { return _defaultConfig; }

    // The stars' pictures the star window shows (none: plain stars).
    void SetStarSprites(RateUsStarSprites stars) { _stars = std::move(stars); }

private:
    void ShowRateUs(const RateUsConfig& config, Placement placement, RateUsAnalytics::Reason reason);
    [[nodiscard]] RateUsAnalytics::Type GetRateType(RateUsConfig::RateUsMode mode) const;
    void SendFailedEvent(const RateUsConfig& config, Placement placement);
    // The settings both prompt windows open with.
    [[nodiscard]] RateUsWindowSettings WindowSettings(Placement placement,
                                                      RateUsConfig::RateUsNoButtonMode noButtonMode);
    void OpenRateWindow(Placement placement);
    void OpenFilteredRateWindow(Placement placement, RateUsConfig::RateUsNoButtonMode noButtonMode);
    [[nodiscard]] UI::WindowsManager* Windows() const;

    RateUsConfig _defaultConfig;
    std::shared_ptr<IRateUsUiAdapter> _ui;
    std::shared_ptr<DataManagement::IDataProvider> _dataProvider;
    std::shared_ptr<Native::IConfigController> _config;
    std::shared_ptr<Interfaces::INativeRateUsProvider> _native;
    std::shared_ptr<Native::IQuillZendesk> _zendesk;
    std::shared_ptr<IRateUsDataStore> _record;
    RateUsLocalizationFacade _localization;
    std::shared_ptr<RateUsLogicController> _logic;
    RateUsStarSprites _stars;
};

}  // namespace Quillfern::RateUs
