#pragma once
// TournamentsLocalizationController: the tournaments module's texts. While a
// tournament bundle is installed its text files are an extra source of the
// app-wide localization controller (group "Tournaments"); the countdowns use
// the unit texts of FormatterUtils. Main thread only.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/routine.h"
#include "sdk/tournaments/ui/localization/formatter_utils.h"
#include "sdk/ui/countdown/countdown.h"

namespace Quillfern::Localization {
class ILocalizationFiles;
class LocalizationControllerBase;
}  // namespace Quillfern::Localization

namespace Engine::UI {
class Text;
}

namespace Quillfern::Tournaments {

class TimeStampController;

class TournamentsLocalizationController {
public:
    static constexpr const char* ProviderGroup = "Tournaments";
    static constexpr const char* ProviderName = "Tournaments";

    // Over the app-wide controller's instance (none: every text is empty).
    TournamentsLocalizationController();
    // Over a given controller (tests, hosts with their own).
    explicit TournamentsLocalizationController(Localization::LocalizationControllerBase* localization);

    // Adds the bundle's files as the "Tournaments" source at priority 0 in
    // the current language and reads the unit texts again.
    void AddProvider(const std::shared_ptr<Localization::ILocalizationFiles>& files);
    // Removes the "Tournaments" source group when it is there; the unit
    // texts keep their values.
    void TryRemoveProvider();
    [[nodiscard]] bool HasProvider() const;

    // The text of `key`, "" when no source has it; with `withFix` and an
    // Arabic language, shaped (no diacritics, digits as they are).
    [[nodiscard]] std::string GetTranslation(const std::string& key, bool withFix) const;
    [[nodiscard]] bool IsArabic() const;
    [[nodiscard]] std::string FormatTime(std::chrono::seconds span) { return _formatterUtils.FormatTime(span); }
    [[nodiscard]] FormatterUtils& Formatter() { return _formatterUtils; }

    // The tournaments' countdown to `targetTime` (server unix seconds, read
    // from `now`) on `label`: activates the label's object, shows `text` of
    // the time left (never below zero) each second and ends after showing
    // the zero countdown. Ticks are a second of the game's (scaled) time
    // apart. A screen keeping its countdown in a Ui::Countdown starts it
    // with these ticks.
    using Clock = std::function<std::int64_t()>;
    using TimeText = std::function<std::string(std::chrono::seconds)>;
    [[nodiscard]] static Ui::Countdown::Ticks TimerTicks(std::int64_t targetTime, Engine::UI::Text& label, Clock now,
                                                         TimeText text);
    // The same countdown on the time stamps' server time and FormatTime, as
    // a routine the caller starts on its routine host; it ends early when
    // the label is destroyed.
    [[nodiscard]] Engine::Routine TimerRoutine(std::int64_t targetTime, Engine::UI::Text& label,
                                               const TimeStampController& timeStamps);

private:
    Localization::LocalizationControllerBase* _localization;
    FormatterUtils _formatterUtils;
};

}  // namespace Quillfern::Tournaments
