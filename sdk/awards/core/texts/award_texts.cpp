/*
 * Builds display text from localization keys, numbers and award times. A raw text is looked up
 * first, its placeholders are filled next, and Arabic shaping comes last, over the finished
 * string. Keep that order: values filled in after shaping would miss it. A few methods return
 * unshaped text, so that a caller can build on it and shape the result once. The only state is the
 * borrowed controller, which is asked on each call, so nothing here goes stale when the language
 * changes.
 */
#include "sdk/awards/core/texts/award_texts.h"

#include <cctype>
#include <cstdlib>
#include <iterator>

#include "engine/core/date_time.h"
#include "engine/net/network_reachability.h"
#include "sdk/awards/core/texts/hijri_calendar.h"
#include "sdk/awards/formats/records/date_time_extensions.h"
#include "sdk/core/exceptions.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/services/localization/rtl/arabic_shaper.h"
#include "sdk/services/localization/rtl/rich_text.h"
#include "sdk/ui/standard/amount_formatter.h"

namespace Quillfern::Awards {

namespace {

// Indexed by the enum's numeric value, so the order here must match AmLocalizationKeys. KeyName
// checks only the range and cannot notice two swapped entries.
constexpr const char* KeyNames[] = {
    "awards_tab_",
    "month_full_",
    "month_short_",
    "awards_challenges_progress",
    "awards_date_mask",
    "um_awards_dc_completed",
    "um_awards_toast_network_no_title",
    "um_awards_toast_network_no_desc",
    "um_awards_toast_network_bad_title",
    "um_awards_toast_network_bad_desc",
    "tournaments_award_key",
};

// At least two digits, the sign before them ("03", "12", "-01").
std::string TwoDigits(int value) {
    // Widened before abs because the smallest int has no positive counterpart in int. For -1 the
    // digits are "1", padded to "01", and the sign goes in front: "-01".
    const std::string digits = std::to_string(std::abs(static_cast<long long>(value)));
    return (value < 0 ? "-" : "") + (digits.size() < 2 ? "0" + digits : digits);
}

// The calendar date of an award time.
Texts::CalendarDate DateOf(std::uint64_t awardTime) {
    const Engine::DateTime date = Extensions::DateTimeExtensions::ToDateTimeFromUnix(awardTime);
    return {date.Day(), date.Month(), date.Year()};
}

}  // namespace

std::string KeyName(AmLocalizationKeys key) {
    const int index = static_cast<int>(key);
    // An enum can be cast from any int, so both ends are checked; with eleven names, 11 is the
    // first number above the range that throws.
    if (index < 0 || index >= static_cast<int>(std::size(KeyNames))) {
        throw Core::ArgumentOutOfRangeException("key");
    }
    return KeyNames[index];
}

// True only with a controller, which is why callers may use _localization without a null check
// once this has returned true.
bool AwardTexts::IsArabic() const {
    return _localization && _localization->IsArabic();
}

std::string AwardTexts::ArabicFix(const std::string& text) const {
    if (text.empty() || !IsArabic()) return text;
    return Localization::ArabicShaper::Shape(text, false, _localization->UseHindu(), true, false);
}

std::string AwardTexts::Text(const std::string& key) const {
    return _localization ? _localization->GetValueByKey(key) : std::string();
}

std::string AwardTexts::GetLocalization(AmLocalizationKeys key) const {
    return ArabicFix(Text(KeyName(key)));
}

std::string AwardTexts::GetLocalizedRetryTitle(bool offline) const {
    return GetLocalization(offline ? AmLocalizationKeys::um_awards_toast_network_no_title
                                   : AmLocalizationKeys::um_awards_toast_network_bad_title);
}

std::string AwardTexts::GetLocalizedRetryDescription(bool offline) const {
    return GetLocalization(offline ? AmLocalizationKeys::um_awards_toast_network_no_desc
                                   : AmLocalizationKeys::um_awards_toast_network_bad_desc);
}

std::string AwardTexts::GetDcCompleted() const {
    return GetLocalization(AmLocalizationKeys::um_awards_dc_completed);
}

// Takes the unshaped format, since GetLocalization would shape it before the numbers are in. With
// a format of "{0}/{1}", 12 and 31 give "12/31", and the digits are then shaped along with the
// rest.
std::string AwardTexts::GetProgressTextLocalized(int current, int required) const {
    const std::string mask = Text(KeyName(AmLocalizationKeys::awards_challenges_progress));
    return ArabicFix(UI::FillPlaceholders(mask, {std::to_string(current), std::to_string(required)}));
}

// The key always has a two-digit month: 3 with the short prefix asks for "month_short_03".
std::string AwardTexts::GetMonthLocalized(int month, bool fullName, bool shape) const {
    const auto prefix = fullName ? AmLocalizationKeys::month_full_ : AmLocalizationKeys::month_short_;
    const std::string text = Text(KeyName(prefix) + TwoDigits(month));
    return shape ? ArabicFix(text) : text;
}

// Day and month are not padded here, unlike in the month keys: day 3 is filled in as "3".
std::string AwardTexts::GetNewDateLocalized(int day, int month, int year) const {
    const std::string mask = Text(KeyName(AmLocalizationKeys::awards_date_mask));
    return UI::FillPlaceholders(mask, {std::to_string(day), std::to_string(month), std::to_string(year)});
}

// The calendar is switched on the numbers, before formatting, so both calendars share one date
// format and the text is shaped once.
std::string AwardTexts::GetCollectedDateTextLocalized(std::uint64_t awardTime) const {
    Texts::CalendarDate date = DateOf(awardTime);
    if (IsArabic() && _localization->UseHijriCalendar()) {
        // ICU covers every date of the calendar; keep the Gregorian one if
        // its data is missing.
        if (auto hijri = Texts::HijriCalendar::FromGregorian(date)) date = *hijri;
    }
    return ArabicFix(GetNewDateLocalized(date.Day, date.Month, date.Year));
}

std::string AwardTexts::LocalizeSectionHeader(const std::string& key) const {
    return Text(key);
}

// The type is tested first, so a "title" in the catalog texts of a tournament award is ignored.
std::string AwardTexts::GetAwardNameLocalized(const std::string& catalogType,
                                              const std::map<std::string, std::string>& catalogTexts) const {
    if (catalogType == TournamentsType) return GetLocalization(AmLocalizationKeys::tournaments_award_key);
    const auto title = catalogTexts.find(AwardHeaderLocalizeKey);
    return title == catalogTexts.end() ? std::string() : ArabicFix(title->second);
}

std::string AwardTexts::GetLocalizedTab(const std::string& tabName) const {
    std::string key = KeyName(AmLocalizationKeys::awards_tab_);
    // The cast keeps bytes above 127 from reaching tolower as negative values, which is undefined.
    // "Events" becomes "awards_tab_events".
    for (const char c : tabName) key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::string text = Text(key);
    return ArabicFix(text.empty() ? key : text);
}

std::string AwardTexts::GetYearLocalized(const std::string& year) const {
    return ArabicFix(year);
}

bool AwardTexts::ConfigureToastTexts(UI::ToastControllerSettings& settings) const {
    // Asked once, so that the title, the description and the returned flag agree even if the
    // connection changes meanwhile.
    const bool offline = !Engine::NetworkReachability::HasInternet();
    settings.TitleText = GetLocalizedRetryTitle(offline);
    settings.DescriptionText = GetLocalizedRetryDescription(offline);
    return offline;
}

// Lines are rearranged before the height is read, so the result describes the text as it will be
// shown.
float AwardTexts::FixMultilineTextExtended(Localization::IRichText& component) const {
    if (IsArabic()) Localization::RichTextExt::FixArabicLines(component, true);
    return component.PreferredHeight();
}

}  // namespace Quillfern::Awards
