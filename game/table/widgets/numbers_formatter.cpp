/*
 * Turns numbers into display text grouped for a language. A number becomes plain decimal text,
 * GroupForLanguage inserts the separators that GroupingFor chooses, and the monospaced forms then
 * wrap the groups in tags. The public forms read the current language on each call, so a language
 * change shows the next time a number is formatted. ConvertToMonoSpace works in one static string,
 * which is why calls must not overlap between threads.
 */
#include "game/table/widgets/numbers_formatter.h"

#include <charconv>

#include "game/save/services/audio_manager.h"
#include "sdk/services/localization/localization_controller.h"

namespace Harrowdeck::Widgets {

namespace {

using Core::Data::LocalizationExtension;

// A minDigits of 0 groups every number long enough to need a separator. The sign is not counted as
// a digit.
struct Grouping {
    std::string_view separator;
    std::size_t minDigits;  // shorter numbers stay ungrouped
};

Grouping GroupingFor(std::string_view code) {
    if (code == "en" || code == "enus" || LocalizationExtension::IsCurrentLanguageAsian(code)) return {",", 0};
    if (code == "ru" || code == "fr") return {" ", 0};
    // Four-digit numbers stay whole here: 1234 is unchanged, 12345 becomes 12.345.
    if (code == "ptpt" || code == "pt" || code == "es") return {".", 5};
    return {".", 0};
}

// One builder for every monospaced form, as the counters format every frame.
std::string& SharedBuilder() {
    // The string outlives each call so that its storage can be reused; it still holds the previous
    // text until the user clears it.
    static std::string builder;
    return builder;
}

}  // namespace

std::string NumbersFormatter::CurrentLanguage() {
    const auto* controller = Quillfern::Localization::LocalizationControllerBase::Instance();
    return controller ? controller->GetActual() : std::string("en");
}

// Digits are walked from the last to the first, since groups of three count from the right. For
// "1234567" in "en" the list becomes 765,432,1 and is reversed into 1,234,567.
std::string NumbersFormatter::GroupForLanguage(std::string_view integer, std::string_view languageCode) {
    std::string digits;
    digits.reserve(integer.size());
    bool negative = false;
    // Whatever is not "-" counts as a digit, so a decimal point or an existing separator must not
    // be passed in.
    for (const char c : integer) {
        if (c == '-')
            negative = true;
        else
            digits += c;
    }
    const Grouping grouping = GroupingFor(languageCode);
    std::vector<char> reversed;
    reversed.reserve(digits.size() * 2);
    const bool grouped = digits.size() >= grouping.minDigits;
    std::size_t count = 0;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        reversed.push_back(*it);
        ++count;
        // The second count test keeps a separator from leading the number: "123" does not become
        // ",123".
        if (grouped && count % 3 == 0 && count < digits.size()) {
            // Pushed backwards because the final reversal also turns the separator round, which
            // matters once it has more than one character.
            for (auto s = grouping.separator.rbegin(); s != grouping.separator.rend(); ++s) reversed.push_back(*s);
        }
    }
    std::string result = ConvertListToString(reversed);
    return negative ? "-" + result : result;
}

std::string NumbersFormatter::FractionalSeparatorForLanguage(std::string_view code) {
    // The conditional applies to the whole chain of || tests, not just to the last one.
    return code == "en" || code == "enus" || LocalizationExtension::IsCurrentLanguageAsian(code) ? "." : ",";
}

std::string NumbersFormatter::GetFormattedStringInteger(std::string_view integer) {
    return GroupForLanguage(integer, CurrentLanguage());
}

std::string NumbersFormatter::GetFractionalSeparator() {
    return FractionalSeparatorForLanguage(CurrentLanguage());
}

std::string NumbersFormatter::GetFormattedNumber(std::int32_t number) {
    return GetFormattedStringInteger(std::to_string(number));
}

std::string NumbersFormatter::GetFormattedNumber(float number) {
    // The shortest text that reads back as the same float, without exponent.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::fixed);
    const std::string text(buffer, result.ec == std::errc() ? result.ptr : buffer);
    const auto point = text.find('.');
    // Without a point, substr takes the whole text, so 7 gives "7". For 1234.25 in "de", "1234"
    // becomes "1.234" and ",25" follows. The sign stays with the integer part: -0.5 is grouped
    // from "-0".
    std::string grouped = GetFormattedStringInteger(text.substr(0, point));
    if (point != std::string::npos) grouped += GetFractionalSeparator() + text.substr(point + 1);
    return grouped;
}

std::string NumbersFormatter::GetFormattedNumberMono(std::int64_t number) {
    // Starts from the 64-bit text, as GetFormattedNumber takes only a 32-bit integer or a float.
    return ConvertToMonoSpace(GetFormattedStringInteger(std::to_string(number)));
}

std::string NumbersFormatter::GetFormattedScoreMono(std::int32_t number) {
    const std::string grouped = GetFormattedNumber(number);
    if (LocalizationExtension::IsCurrentLanguageAsian(CurrentLanguage())) return grouped;
    return ConvertToMonoSpace(grouped);
}

std::string NumbersFormatter::ConvertToMonoSpace(std::string_view text) {
    std::string& builder = SharedBuilder();
    builder.clear();
    builder += MonoSpaceOpen;
    // Just one kind of separator splits the text. Grouped integers hold a single kind, so for them
    // the order of these tests does not matter.
    char separator = 0;
    if (text.find('.') != std::string_view::npos)
        separator = '.';
    else if (text.find(',') != std::string_view::npos)
        separator = ',';
    else if (text.find(' ') != std::string_view::npos)
        separator = ' ';
    if (separator != 0) {
        std::size_t start = 0;
        // Each separator closes the current tag and opens the next: "1,234" gives a tagged 1, a
        // bare comma and a tagged 234. The last group is appended after the loop.
        for (auto at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
            builder.append(text.substr(start, at - start));
            builder += MonoSpaceClose;
            builder += separator;
            builder += MonoSpaceOpen;
            start = at + 1;
        }
        builder.append(text.substr(start));
    } else {
        builder.append(text);
    }
    builder += MonoSpaceClose;
    // Returned by value, so the caller's copy survives the next use of the shared string.
    return builder;
}

std::string NumbersFormatter::ConvertListToString(const std::vector<char>& characters) {
    return {characters.rbegin(), characters.rend()};
}

}  // namespace Harrowdeck::Widgets
