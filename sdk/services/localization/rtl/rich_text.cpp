#include "sdk/services/localization/rtl/rich_text.h"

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

// The text engine wraps a right-to-left paragraph and orders its lines top to bottom itself, and the shaper keeps
// texts in logical order, so there is no line order to repair: reordering the lines here would put the end of the
// text first. The text is left as it is.
bool RichTextExt::FixArabicLines(IRichText& /*component*/, bool /*isFixArabic*/, std::string /*text*/) {
    return false;
}

bool RichTextExt::FixArabicLinesTagged(IRichText& /*component*/, ArabicTaggedString* /*tagged*/) {
    return false;
}

}  // namespace Quillfern::Localization
