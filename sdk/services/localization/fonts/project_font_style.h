/*
 * Defines the font styles and converts between a style and its name. The name table is indexed by
 * the enum's value, so Name is a direct lookup and ParseProjectFontStyle casts the matching index
 * back to a style. The enum, the count and the table must therefore change together and keep the
 * same order.
 */
#pragma once
// ProjectFontStyle: the typographic styles screens ask fonts for.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Quillfern::Localization {

// Values run from 0 without gaps, as the table lookup requires.
enum class ProjectFontStyle : std::int32_t {
    BodyDefault,
    BodyBold,
    BodyItalic,
    BodyBoldItalic,
    BodyBlack,
    CalloutDefault,
    CalloutBold,
    CalloutItalic,
    CalloutBoldItalic,
    CalloutBlack,
    Caption1Default,
    Caption1Bold,
    Caption1Italic,
    Caption1BoldItalic,
    Caption2Default,
    Caption2Bold,
    Caption2Italic,
    Caption2BoldItalic,
    Caption3Medium,
    FootnoteDefault,
    FootnoteBold,
    FootnoteItalic,
    FootnoteBoldItalic,
    FootnoteMedium,
    LargeTitleDefault,
    LargeTitleBold,
    ExtraTitleBold,
    HeadlineBold,
    HeadlineBoldItalic,
    SubheadlineDefault,
    SubheadlineBold,
    SubheadlineItalic,
    SubheadlineBoldItalic,
    Title1Default,
    Title1Bold,
    Title2Default,
    Title2Bold,
    Title3Default,
    Title3Bold,
};

// One more than the last value, Title3Bold = 38. A count above the number of names would still
// compile and leave empty names at the end of the table.
inline constexpr int ProjectFontStyleCount = 39;

inline constexpr std::array<std::string_view, ProjectFontStyleCount> ProjectFontStyleNames = {
    "BodyDefault",       "BodyBold",           "BodyItalic",
    "BodyBoldItalic",    "BodyBlack",          "CalloutDefault",
    "CalloutBold",       "CalloutItalic",      "CalloutBoldItalic",
    "CalloutBlack",      "Caption1Default",    "Caption1Bold",
    "Caption1Italic",    "Caption1BoldItalic", "Caption2Default",
    "Caption2Bold",      "Caption2Italic",     "Caption2BoldItalic",
    "Caption3Medium",    "FootnoteDefault",    "FootnoteBold",
    "FootnoteItalic",    "FootnoteBoldItalic", "FootnoteMedium",
    "LargeTitleDefault", "LargeTitleBold",     "ExtraTitleBold",
    "HeadlineBold",      "HeadlineBoldItalic", "SubheadlineDefault",
    "SubheadlineBold",   "SubheadlineItalic",  "SubheadlineBoldItalic",
    "Title1Default",     "Title1Bold",         "Title2Default",
    "Title2Bold",        "Title3Default",      "Title3Bold",
};

// The style must be one of the enumerators, as its value is used as the index: BodyItalic is 2 and
// gives the third name.
constexpr std::string_view Name(ProjectFontStyle style) {
    return ProjectFontStyleNames[static_cast<size_t>(style)];
}

// The match is exact and case-sensitive: "BodyBold" is found at index 1, while "bodybold" and an
// empty name give nullopt.
constexpr std::optional<ProjectFontStyle> ParseProjectFontStyle(std::string_view name) {
    for (size_t i = 0; i < ProjectFontStyleNames.size(); ++i) {
        if (ProjectFontStyleNames[i] == name) return static_cast<ProjectFontStyle>(i);
    }
    return std::nullopt;
}

}  // namespace Quillfern::Localization
