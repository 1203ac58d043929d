#pragma once
// NumbersFormatter: digit grouping for counters and scores with the separator
// that the current language's row of its own table gives (not the culture
// formatter's), and the monospaced forms that wrap each digit group in a
// "<mspace=0.65em>" tag so that a changing number keeps its width.
//
// The language is the localization controller's actual code; without a
// registered controller the language counts as "en". Main thread only: the
// monospaced forms share one text builder.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Harrowdeck::Widgets {

class NumbersFormatter {
public:
    static constexpr const char* MonoSpaceOpen = "<mspace=0.65em>";
    static constexpr const char* MonoSpaceClose = "</mspace>";

    // The integer's decimal text, grouped.
    [[nodiscard]] static std::string GetFormattedNumber(std::int32_t number);
    // The integer part grouped; a fractional part follows after the
    // language's fractional separator.
    [[nodiscard]] static std::string GetFormattedNumber(float number);
    // Grouped, then ConvertToMonoSpace.
    [[nodiscard]] static std::string GetFormattedNumberMono(std::int64_t number);
    // Grouped, then ConvertToMonoSpace, except in an Asian language, where
    // the grouped text is returned as it is.
    [[nodiscard]] static std::string GetFormattedScoreMono(std::int32_t number);
    // Groups the digits of an integer's text ("-" anywhere marks it negative).
    [[nodiscard]] static std::string GetFormattedStringInteger(std::string_view integer);
    // "." for an Asian language, "en" and "enus"; "," otherwise.
    [[nodiscard]] static std::string GetFractionalSeparator();
    // Wraps each group (split at the first of ".", ",", " " the text holds)
    // in the monospace tag; the separators stay outside the tags.
    [[nodiscard]] static std::string ConvertToMonoSpace(std::string_view text);
    // The characters in reverse order.
    [[nodiscard]] static std::string ConvertListToString(const std::vector<char>& characters);

    // The grouping for an explicit language code (what the forms above use
    // with the current language).
    [[nodiscard]] static std::string GroupForLanguage(std::string_view integer, std::string_view languageCode);
    [[nodiscard]] static std::string FractionalSeparatorForLanguage(std::string_view languageCode);

private:
    [[nodiscard]] static std::string CurrentLanguage();
};

}  // namespace Harrowdeck::Widgets
