#include "sdk/services/localization/rtl/rich_text.h"

#include <cmath>
#include <optional>

#include "sdk/services/localization/rtl/arabic_shaper.h"
#include "sdk/services/localization/rtl/arabic_tagged_string.h"

namespace Quillfern::Localization {

TextAlignmentOptions ArabicRichTextHelper::InvertHorizontalTextAlignment(TextAlignmentOptions alignment) {
    const int value = static_cast<int>(alignment);
    const int horizontal = value & 0xFF;
    const int row = value & ~0xFF;
    if (alignment == TextAlignmentOptions::Converted) return alignment;
    if (horizontal == 1) return static_cast<TextAlignmentOptions>(row | 4);
    if (horizontal == 4) return static_cast<TextAlignmentOptions>(row | 1);
    return alignment;
}

TextAnchor ArabicTextHelper::InvertHorizontalTextAnchor(TextAnchor anchor) {
    switch (anchor) {
        case TextAnchor::UpperLeft:
            return TextAnchor::UpperRight;
        case TextAnchor::UpperRight:
            return TextAnchor::UpperLeft;
        case TextAnchor::MiddleLeft:
            return TextAnchor::MiddleRight;
        case TextAnchor::MiddleRight:
            return TextAnchor::MiddleLeft;
        case TextAnchor::LowerLeft:
            return TextAnchor::LowerRight;
        case TextAnchor::LowerRight:
            return TextAnchor::LowerLeft;
        default:
            return anchor;
    }
}

namespace {

// Lines last to first, each taken by `take`, joined by line feeds; nullopt when the text stays.
template <typename Take>
std::optional<std::string> Reversed(IRichText& component, const std::string& text, Take&& take) {
    const auto lines = component.LayoutLines(text);
    if (lines.size() < 2 || std::fabs(lines.front().LineHeight - component.PreferredHeight()) <= 0.01f)
        return std::nullopt;
    std::string out;
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        out += take(*it);
        if (std::next(it) != lines.rend()) out += '\n';
    }
    return out;
}

}  // namespace

bool RichTextExt::FixArabicLines(IRichText& component, bool isFixArabic, std::string text) {
    if (!isFixArabic) return false;
    if (text.empty()) text = component.Text();
    const auto overflow = component.OverflowMode();
    component.SetOverflowMode(TextOverflowModes::Overflow);
    const auto wide = ArabicShaper::ToUtf32(text);
    const auto fixed = Reversed(component, text, [&](const TextLineInfo& line) {
        const auto first = static_cast<size_t>(std::max(0, line.FirstCharacterIndex));
        if (first >= wide.size()) return std::string();
        return ArabicShaper::ToUtf8(wide.substr(first, static_cast<size_t>(std::max(0, line.CharacterCount))));
    });
    if (fixed) component.SetText(*fixed);
    component.SetOverflowMode(overflow);
    return fixed.has_value();
}

bool RichTextExt::FixArabicLinesTagged(IRichText& component, ArabicTaggedString* tagged) {
    std::optional<ArabicTaggedString> own;
    if (!tagged) {
        own.emplace(component.Text());
        tagged = &*own;
    }
    const auto overflow = component.OverflowMode();
    component.SetOverflowMode(TextOverflowModes::Overflow);
    const auto fixed = Reversed(component, tagged->ConstructLtr(), [&](const TextLineInfo& line) {
        return tagged->Substring(line.FirstCharacterIndex, line.CharacterCount, true);
    });
    if (fixed) component.SetText(*fixed);
    component.SetOverflowMode(overflow);
    return fixed.has_value();
}

}  // namespace Quillfern::Localization
