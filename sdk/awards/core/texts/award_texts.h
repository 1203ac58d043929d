#pragma once
// AwardTexts: every text the trophy room shows, from the host's localization
// controller. In right-to-left Arabic the texts are shaped for display
// (joined forms, no vowel marks, Eastern Arabic digits when the language
// asks for them); in any other language they come back exactly as the
// controller gives them. A missing text is the empty text.

#include <cstdint>
#include <map>
#include <string>

#include "sdk/ui/standard/toast_controller.h"

namespace Quillfern::Localization {
class LocalizationControllerBase;
class IRichText;
}  // namespace Quillfern::Localization

namespace Quillfern::Awards {

// The module's own localization keys; each key is the value's name, the
// first three are prefixes.
enum class AmLocalizationKeys : int {
    awards_tab_ = 0,
    month_full_ = 1,
    month_short_ = 2,
    awards_challenges_progress = 3,  // "{0}" current, "{1}" required
    awards_date_mask = 4,            // "{0}" day, "{1}" month, "{2}" year
    um_awards_dc_completed = 5,
    um_awards_toast_network_no_title = 6,
    um_awards_toast_network_no_desc = 7,
    um_awards_toast_network_bad_title = 8,
    um_awards_toast_network_bad_desc = 9,
    tournaments_award_key = 10,
};

// The key text of a value; throws Core::ArgumentOutOfRangeException for a
// number that is none of the values.
[[nodiscard]] std::string KeyName(AmLocalizationKeys key);

class AwardTexts {
public:
    // The catalog's localization key of an award's name.
    static constexpr const char* AwardHeaderLocalizeKey = "title";
    // The catalog type whose awards all take the tournament name.
    static constexpr const char* TournamentsType = "tournaments";

    // `localization` is borrowed and may be null (every text is then empty).
    explicit AwardTexts(const Localization::LocalizationControllerBase* localization) : _localization(localization) {}

    // The current language file is right-to-left Arabic.
    [[nodiscard]] bool IsArabic() const;
    // `text` shaped for display in Arabic; unchanged otherwise or when empty.
    [[nodiscard]] std::string ArabicFix(const std::string& text) const;
    // The key's text, shaped.
    [[nodiscard]] std::string GetLocalization(AmLocalizationKeys key) const;

    // The retry row's title and description: the offline texts or the
    // network-or-server failure texts; shaped.
    [[nodiscard]] std::string GetLocalizedRetryTitle(bool offline) const;
    [[nodiscard]] std::string GetLocalizedRetryDescription(bool offline) const;
    // The "completed" label of a full cup; shaped.
    [[nodiscard]] std::string GetDcCompleted() const;
    // The cup progress format filled with `current` and `required`; shaped.
    [[nodiscard]] std::string GetProgressTextLocalized(int current, int required) const;
    // The full or short name of `month` (key month_full_03 for March),
    // shaped only with `shape`.
    [[nodiscard]] std::string GetMonthLocalized(int month, bool fullName, bool shape) const;
    // The date format filled with the three numbers; not shaped.
    [[nodiscard]] std::string GetNewDateLocalized(int day, int month, int year) const;
    // The date of an award time (seconds from 1970-01-01 on the local
    // clock; beyond the calendar, 1970-01-01), in the Hijri calendar when the
    // Arabic language file asks for it, else the Gregorian; shaped.
    [[nodiscard]] std::string GetCollectedDateTextLocalized(std::uint64_t awardTime) const;
    // The key's text, not shaped.
    [[nodiscard]] std::string LocalizeSectionHeader(const std::string& key) const;
    // An award's name from its catalog entry's type and texts: the
    // tournament name for type "tournaments", else its "title" text, else
    // empty; shaped.
    [[nodiscard]] std::string GetAwardNameLocalized(const std::string& catalogType,
                                                    const std::map<std::string, std::string>& catalogTexts) const;
    // The name of the tab named `tabName` ("Challenges", "Events"): the text
    // of awards_tab_ and the name in lower case, or that key itself when it
    // has no text; shaped.
    [[nodiscard]] std::string GetLocalizedTab(const std::string& tabName) const;
    // The year text, shaped.
    [[nodiscard]] std::string GetYearLocalized(const std::string& year) const;
    // Fills the toast's title and description for the device's network
    // state and returns whether it is offline (else the error texts).
    bool ConfigureToastTexts(UI::ToastControllerSettings& settings) const;
    // In Arabic, reverses the order of the component's wrapped lines so that
    // they read right to left; returns the text's preferred height at the
    // component's own layout width.
    float FixMultilineTextExtended(Localization::IRichText& component) const;

private:
    [[nodiscard]] std::string Text(const std::string& key) const;

    const Localization::LocalizationControllerBase* _localization;
};

}  // namespace Quillfern::Awards
