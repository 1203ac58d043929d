#pragma once
// The live-ops text service: installs the banner's and the event's texts with
// the app's localization controller, looks up the module's keys (event texts
// first, the app's main texts as fallback), keeps the timer, counter and
// map-stage strings of the current language, and formats countdowns, counters
// and stage numbers, Arabic shaping and Hindu digits included.

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/event.h"
#include "sdk/liveops/resources/localization/live_ops_l_keys.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/services/localization/localization_files.h"

namespace LiveOps::Localization {

struct CounterValues {
    int Number = 0;
    int FractionDigit = 0;
    bool Shortened = false;
    std::string Suffix;
};

class LiveOpsLocalization {
public:
    static constexpr const char* kGroup = "liveops";
    static constexpr const char* kBanner = "banner";
    static constexpr const char* kFull = "full";

    // The app's localization controller; null before one registers.
    static Quillfern::Localization::LocalizationControllerBase* Localization();
    static bool IsArabic();

    // Follows the controller's language changes and refreshes once. Starts
    // from empty cached strings.
    static void Initialize();
    static void UpdateTranslationsWithCheck();

    static void AddBannerLocalization(const std::shared_ptr<Quillfern::Localization::ILocalizationFiles>& files);
    static void AddEventLocalization(const std::shared_ptr<Quillfern::Localization::ILocalizationFiles>& files);
    static void RemoveBannerLocalizationIfExists();
    static void RemoveEventLocalizationIfExists();

    static std::string GetTranslation(LiveOpsLKeys key);
    static std::string GetTranslationWithFix(LiveOpsLKeys key);
    static std::string GetEventTitle(bool withFix);
    static std::string FixArabic(const std::string& value);

    static void UpdateTranslationsBanner();
    static void UpdateTranslationsEvent();

    static void SetCurrentLanguage(const std::string& langCode);
    static std::vector<std::string> GetCurrentLanguageAsList();
    static std::vector<std::string> GetLanguageCodes();

    // "" for a negative span.
    static std::string FormatTimer(std::chrono::milliseconds span);
    static std::string FormatCounterWithFix(bool withPlus, int value);
    static CounterValues GetCounterValuesFormatted(int value);
    static std::string FormatNumber(int first, int second);
    static std::string FormatMapStageLocker(int next, int from);

    // Raised whenever the module's texts change.
    static Quillfern::Core::Event<>& LanguageChanged();
};

}  // namespace LiveOps::Localization
