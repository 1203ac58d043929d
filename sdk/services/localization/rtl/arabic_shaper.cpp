/*
 * Turns Arabic letters into their joined presentation forms with FriBidi while the characters keep
 * their logical order. Text comes in as UTF-8, is widened to code points, shaped run by run and
 * narrowed back. When tags are to be kept, the text is cut at each complete tag and every piece
 * between tags is shaped on its own, so letters do not join across a tag. No state is kept between
 * calls.
 */
#include "sdk/services/localization/rtl/arabic_shaper.h"

#include <fribidi/fribidi.h>

#include <vector>

namespace Quillfern::Localization {
namespace {

bool IsTashkeel(char32_t c) {
    return (c >= 0x064B && c <= 0x065F) || c == 0x0670;
}

// Joining forms (and lam-alef ligatures) in logical order. The text stays in
// logical order: the text engine runs the bidi algorithm and puts each line's
// runs in visual order, so a text turned around here would read backwards.
// Brackets are not mirrored either, for the same reason.
std::u32string ShapeRun(std::u32string text, bool keepTashkeel, bool useHinduDigits) {
    // Marks go before the arrays below are sized, since FriBidi needs one entry in each per
    // remaining character.
    if (!keepTashkeel) std::erase_if(text, IsTashkeel);
    if (useHinduDigits) {
        for (auto& c : text) {
            // For example '2' is two past '0' and becomes U+0662.
            if (c >= U'0' && c <= U'9') c = 0x0660 + (c - U'0');
        }
    }
    if (text.empty()) return text;
    const auto length = static_cast<FriBidiStrIndex>(text.size());
    std::vector<FriBidiChar> logical(text.begin(), text.end());
    std::vector<FriBidiCharType> types(text.size());
    std::vector<FriBidiBracketType> brackets(text.size());
    std::vector<FriBidiLevel> levels(text.size());
    std::vector<FriBidiArabicProp> joining(text.size());
    fribidi_get_bidi_types(logical.data(), length, types.data());
    fribidi_get_bracket_types(logical.data(), length, types.data(), brackets.data());
    FriBidiParType base = FRIBIDI_PAR_RTL;
    // On failure the text comes back without joining forms, but with marks and digits already
    // handled.
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &base, levels.data())) return text;
    fribidi_get_joining_types(logical.data(), length, joining.data());
    // Joining needs the levels and joining types found above, and shaping then reads the joined
    // result to replace letters in place.
    fribidi_join_arabic(types.data(), length, levels.data(), joining.data());
    fribidi_shape(FRIBIDI_FLAGS_ARABIC, levels.data(), length, joining.data(), logical.data());
    std::u32string out(logical.begin(), logical.end());
    std::erase(out, static_cast<char32_t>(FRIBIDI_CHAR_FILL));  // the second half of a ligature
    return out;
}

}  // namespace

std::u32string ArabicShaper::ToUtf32(const std::string& text) {
    // A code point takes at least one UTF-8 byte, so the byte count is always enough room.
    std::vector<FriBidiChar> out(text.size() + 1);
    const auto n = fribidi_charset_to_unicode(FRIBIDI_CHAR_SET_UTF8, text.data(),
                                              static_cast<FriBidiStrIndex>(text.size()), out.data());
    return {out.begin(), out.begin() + n};
}

std::string ArabicShaper::ToUtf8(const std::u32string& text) {
    std::vector<FriBidiChar> in(text.begin(), text.end());
    // UTF-8 needs at most four bytes per code point.
    std::vector<char> out(text.size() * 4 + 1);
    const auto n = fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, in.data(), static_cast<FriBidiStrIndex>(in.size()),
                                              out.data());
    return {out.data(), static_cast<size_t>(n)};
}

std::string ArabicShaper::Shape(const std::string& text, bool keepTashkeel, bool useHinduDigits, bool /*reverse*/,
                                bool keepTags) {
    const auto wide = ToUtf32(text);
    if (!keepTags) return ToUtf8(ShapeRun(wide, keepTashkeel, useHinduDigits));
    std::u32string out, run;
    for (size_t i = 0; i < wide.size(); ++i) {
        if (wide[i] == U'<') {
            const auto close = wide.find(U'>', i);
            // A '<' with no '>' after it is ordinary text and stays in the run.
            if (close != std::u32string::npos) {
                out += ShapeRun(run, keepTashkeel, useHinduDigits);
                run.clear();
                out += wide.substr(i, close - i + 1);
                // The loop's own increment then steps past the '>'.
                i = close;
                continue;
            }
        }
        run += wide[i];
    }
    out += ShapeRun(run, keepTashkeel, useHinduDigits);
    return ToUtf8(out);
}

}  // namespace Quillfern::Localization
