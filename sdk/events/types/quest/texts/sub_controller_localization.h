#pragma once
// SubControllerLocalization: the quest's texts. Each event's text files
// (its banner part and its full texts) go to the framework's localization
// as the event's own group; the quest's fixed keys are looked up there only
// (never in the app's general texts), Arabic texts shaped for right-to-left
// display where the screens show them as they are.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "sdk/events/core/localization/sub_controller_localization.h"

namespace Quillfern::Events::Bramblerun {

// (title, next button, done button, is Arabic).
struct BramblerunPopupTexts {
    std::optional<std::string> Title, Next, Done;
    bool IsArabic = false;
};

struct BramblerunLoseTexts {
    std::optional<std::string> Title, Timer, Text, Button;
};

struct BramblerunPromoWidgetTexts {
    std::optional<std::string> Title, Text, Button;
};

class SubControllerLocalization {
public:
    static constexpr const char* BannerPart = "banner";

    // Null: every lookup answers nothing and every add fails.
    void Initialize(Core::SubControllerLocalization* coreLocalization) { _core = coreLocalization; }
    [[nodiscard]] bool IsArabic() const { return _core != nullptr && _core->IsArabic(); }

    bool AddEventLocalizationBanner(std::uint32_t eventId, std::shared_ptr<Localization::ILocalizationFiles> files);
    bool AddEventLocalizationFull(std::uint32_t eventId, std::shared_ptr<Localization::ILocalizationFiles> files);
    // Both parts of the event's texts.
    void RemoveEventLocalization(std::uint32_t eventId);

    // Nothing for a missing key or an empty text.
    std::optional<std::string> GetTranslation(std::uint32_t eventId, const std::string& key, bool withFix,
                                              bool useGeneralAsFallback = false);
    [[nodiscard]] std::string FixArabicIfNeeded(const std::string& text) const;
    // (title, text), unshaped.
    std::pair<std::optional<std::string>, std::optional<std::string>> GetNotification(const std::string& titleKey,
                                                                                      const std::string& textKey,
                                                                                      std::uint32_t eventId);

    std::optional<std::string> GetTitle(std::uint32_t eventId);
    std::optional<std::string> GetPlayerName(std::uint32_t eventId);
    BramblerunPopupTexts GetTutorialPopupTranslations(std::uint32_t eventId);
    BramblerunPopupTexts GetRewardPopupTranslations(std::uint32_t eventId);
    BramblerunLoseTexts GetLoseTranslations(std::uint32_t eventId);
    std::pair<std::optional<std::string>, std::optional<std::string>> GetWelcomePopupTranslations(
        std::uint32_t eventId);
    BramblerunPromoWidgetTexts GetPromoWidgetTranslations(std::uint32_t eventId);
    std::optional<std::string> GetWidgetPauseTitle(std::uint32_t eventId);
    // The unshaped mask of the widget's progress line.
    std::optional<std::string> GetWidgetProgressText(std::uint32_t eventId);
    // "um_bramble_progress_mask" with {0} = amount and {1} = of; empty when
    // the event has no such text.
    std::string GetScreenProgressText(std::uint32_t eventId, std::uint32_t amount, std::uint32_t of);
    // A reward amount with its leading plus and thousands or millions symbol.
    std::string GetAmountLocalized(std::uint32_t eventId, std::int32_t amount);

private:
    bool Add(std::uint32_t eventId, std::shared_ptr<Localization::ILocalizationFiles> files, const std::string& part,
             int priority);
    std::optional<std::string> Fixed(std::uint32_t eventId, const char* key) {
        return GetTranslation(eventId, key, true);
    }

    Core::SubControllerLocalization* _core = nullptr;
};

}  // namespace Quillfern::Events::Bramblerun
