#pragma once
// Arabic text shaping (FriBidi): joining forms, vowel marks dropped, digits
// 0-9 optionally as Arabic-Indic digits (U+0660..U+0669), and optionally the
// text turned into visual order (right to left, embedded left-to-right runs kept).

#include <string>

namespace Quillfern::Localization {

struct ArabicShaper {
    // With `keepTags`, rich-text tags ("<...>") pass through untouched and only the text between them is shaped
    // (reversal then applies to each run on its own).
    static std::string Shape(const std::string& text, bool keepTashkeel, bool useHinduDigits, bool reverse,
                             bool keepTags);
    static std::u32string ToUtf32(const std::string& text);
    static std::string ToUtf8(const std::u32string& text);
};

}  // namespace Quillfern::Localization
