#pragma once
// RateUsController: opens the rate prompt's windows through the windows
// manager when the prompt's logic allows it, and carries the answers to the
// logic, the native review dialog, the support desk and analytics.

#include <memory>

#include "sdk/native/rateus/i_native_rate_us_provider.h"
#include "sdk/native/rateus/rate_us_logic_controller.h"
#include "sdk/native/support/quill_zendesk.h"
#include "sdk/ui/rateus/rate_us_windows.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Quillfern::RateUs {

class RateUsController {
public:
    static constexpr const char* FeedbackFieldId = "99261390763831";
    static constexpr std::int32_t ReviewDelayMs = 500;

    RateUsController(RateUsLogicController& logic, Interfaces::INativeRateUsProvider& native,
                     UI::WindowsManager& windows, Native::IQuillZendesk* support = nullptr)
        : _logic(logic), _native(native), _windows(windows), _support(support) {}

    // The localization and star pictures the windows open with from now on.
    void SetLocalization(RateUsLocalization localization) { _localization = localization; }
    void SetStarSprites(RateUsStarSprites stars) { _stars = std::move(stars); }
    [[nodiscard]] const RateUsLocalization& Localization() const { return _localization; }
    [[nodiscard]] const RateUsStarSprites& StarSprites() const { return _stars; }

    // Opens the star window at `placement` when the logic allows a showing;
    // true when it was opened.
    bool ShowFiltered(RateUsAnalytics::Placement placement, RateUsConfig::RateUsNoButtonMode noButtonMode);
    void OpenFeedbackWindow();

    // Answers, called by the windows.
    void RateHigh(RateUsAnalytics::Placement placement);
    void RateLow(RateUsAnalytics::Placement placement, RateUsConfig::RateUsNoButtonMode noButtonMode);
    void CloseFiltered(RateUsAnalytics::Placement placement);
    void SendFeedback(std::string text);
    void CancelFeedback();
    void CloseThanks();

    [[nodiscard]] UI::WindowsManager& Windows() { return _windows; }

private:
    RateUsLogicController& _logic;
    Interfaces::INativeRateUsProvider& _native;
    UI::WindowsManager& _windows;
    Native::IQuillZendesk* _support;
    RateUsLocalization _localization;
    RateUsStarSprites _stars;
};

}  // namespace Quillfern::RateUs
