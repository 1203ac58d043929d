/*
 * Turns tagged text into placed glyphs, lines, link boxes and an ink rectangle. Build drives
 * LayoutBuilder in a fixed order: the constructor parses the tags, ComputeLevels finds the bidi
 * levels, Itemize cuts the text into runs, Shape fills their glyphs and the advance of each
 * character, BreakLines chooses line ranges from those advances, and Assemble puts the glyphs in
 * visual order and places them. Each step reads what the earlier ones left in the builder.
 * Characters are addressed throughout by their logical index in parsed.text, so its length must
 * not change after parsing. With autoSize the whole chain runs once for each size tried.
 */
#include "engine/text/text_layout.h"

#include <fribidi.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace Engine {

namespace {

// Measures are in pixels, already scaled from font units. The cluster is an index into the whole
// text, not into the run, which lets later steps find the character's style and line directly.
struct ShapedGlyph {
    std::uint32_t glyph;
    float advance;
    float xOffset;
    float yOffset;
    std::uint32_t cluster;
};

// A stretch [start, end) of characters shaped in one go. Its style is that of the first character
// and is good only for what ShapesAlike compares; colour and link have to be looked up per
// character.
struct Run {
    std::uint32_t start = 0;
    std::uint32_t end = 0;
    int level = 0;
    std::size_t family = 0;
    std::uint16_t style = 0;
    bool sprite = false;
    FaceChoice face;
    std::vector<ShapedGlyph> glyphs;  // visual order within the run
};

// Styles that give the same glyphs and advances.
bool ShapesAlike(const TextStyle& a, const TextStyle& b) {
    return a.size == b.size && a.bold == b.bold && a.italic == b.italic && a.monospace == b.monospace;
}

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000 || c == 0x00A0;
}
// East Asian and Thai ranges, where a line may end before or after a character without a space.
bool BreaksAround(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x0E00 && c <= 0x0E7F);
}
// Characters that keep the font of the character before them.
bool InheritsFont(char32_t c) {
    if (IsSpace(c)) return true;
    const hb_unicode_general_category_t cat = hb_unicode_general_category(hb_unicode_funcs_get_default(), c);
    return cat == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK || cat == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
           cat == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK || c == 0x200C || c == 0x200D;
}

// Besides ASCII this accepts both Arabic digit ranges; the builder may already have replaced 0-9
// with U+0660 to U+0669 before the levels are computed.
bool IsDigit(char32_t c) {
    return (c >= U'0' && c <= U'9') || (c >= 0x0660 && c <= 0x0669) || (c >= 0x06F0 && c <= 0x06F9);
}
bool IsMinus(char32_t c) {
    return c == U'-' || c == 0x2212;
}
bool IsLetterOrDigit(char32_t c) {
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), c)) {
        case HB_UNICODE_GENERAL_CATEGORY_LOWERCASE_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_MODIFIER_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_OTHER_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_TITLECASE_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_UPPERCASE_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_DECIMAL_NUMBER:
            return true;
        default:
            return false;
    }
}
// Group and decimal separators inside a number.
bool IsNumberSeparator(char32_t c) {
    return c == U',' || c == U'.' || c == 0x066B || c == 0x066C || c == 0x00A0 || c == 0x202F;
}

// The negative numbers of a paragraph: [start, end) of each minus sign that stands first (at the
// start or after a character that is neither letter nor digit) directly before digits, with the
// digits and separators that follow it.
std::vector<std::pair<std::size_t, std::size_t>> NegativeNumbers(const char32_t* t, std::size_t len) {
    std::vector<std::pair<std::size_t, std::size_t>> found;
    for (std::size_t i = 0; i + 1 < len; ++i) {
        // The minus in "5-3" is skipped because a digit stands before it, while the one in "(-52)"
        // starts a number. A separator counts only when a digit follows, so "-1,250." gives [0, 6)
        // and leaves out the full stop.
        if (!IsMinus(t[i]) || !IsDigit(t[i + 1]) || (i > 0 && IsLetterOrDigit(t[i - 1]))) continue;
        std::size_t end = i + 1;
        while (end < len && (IsDigit(t[end]) || (IsNumberSeparator(t[end]) && end + 1 < len && IsDigit(t[end + 1]))))
            ++end;
        found.emplace_back(i, end);
        // Going on after the number keeps the ranges ascending and disjoint, which ParagraphLevels
        // needs to walk them with a single index.
        i = end - 1;
    }
    return found;
}

// The bidi pass over `count` characters; false when it fails.
bool BidiLevels(const FriBidiChar* chars, FriBidiStrIndex count, bool rightToLeft, FriBidiLevel* levels) {
    std::vector<FriBidiCharType> types(count);
    std::vector<FriBidiBracketType> brackets(count);
    fribidi_get_bidi_types(chars, count, types.data());
    fribidi_get_bracket_types(chars, count, types.data(), brackets.data());
    // FRIBIDI_PAR_ON takes the direction from the first strong character of the paragraph and
    // falls back to left to right. The call returns the highest level plus one, so 0 means
    // failure.
    FriBidiParType dir = rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_ON;
    return fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), count, &dir, levels) != 0;
}

// Embedding levels of one paragraph. A negative number whose minus sign would be read right to
// left (and so drawn after its digits, "52-") is read as a left-to-right isolate instead, so the
// sign stays before the digits; the isolate marks are only given to the bidi pass, the text keeps
// its characters.
bool ParagraphLevels(const char32_t* t, std::size_t len, bool rightToLeft, FriBidiLevel* out) {
    const auto* chars = reinterpret_cast<const FriBidiChar*>(t);
    if (!BidiLevels(chars, static_cast<FriBidiStrIndex>(len), rightToLeft, out)) return false;
    auto numbers = NegativeNumbers(t, len);
    // An odd level means right to left. Numbers whose sign already has an even level need no
    // isolate and are dropped, and if none are left the first pass stands.
    std::erase_if(numbers, [out](const auto& number) { return (out[number.first] & 1) == 0; });
    if (numbers.empty()) return true;
    constexpr FriBidiChar LeftToRightIsolate = 0x2066, PopDirectionalIsolate = 0x2069;
    constexpr std::size_t Mark = static_cast<std::size_t>(-1);
    std::vector<FriBidiChar> marked;
    std::vector<std::size_t> origin;  // the index in `t` of each character given to the bidi pass
    std::size_t next = 0;
    // Builds the marked copy and its map back. For a number at [3, 6) the isolate goes in before
    // character 3 and its end after character 5, so origin reads 0, 1, 2, Mark, 3, 4, 5, Mark.
    for (std::size_t i = 0; i < len; ++i) {
        if (next < numbers.size() && numbers[next].first == i) {
            marked.push_back(LeftToRightIsolate);
            origin.push_back(Mark);
        }
        marked.push_back(chars[i]);
        origin.push_back(i);
        if (next < numbers.size() && numbers[next].second == i + 1) {
            marked.push_back(PopDirectionalIsolate);
            origin.push_back(Mark);
            ++next;
        }
    }
    std::vector<FriBidiLevel> levels(marked.size());
    if (!BidiLevels(marked.data(), static_cast<FriBidiStrIndex>(marked.size()), rightToLeft, levels.data()))
        return true;  // the plain levels stay
    // The levels of the inserted marks are skipped, so out still has one level for each character
    // of the paragraph.
    for (std::size_t k = 0; k < marked.size(); ++k) {
        if (origin[k] != Mark) out[origin[k]] = levels[k];
    }
    return true;
}

}  // namespace

// Working state for one layout at one font size. The font and the settings are held by reference
// and must outlive the builder.
struct LayoutBuilder {
    const Font& font;
    const TextSettings& settings;
    ParsedText parsed;
    std::vector<int> levels;
    std::vector<Run> runs;
    std::vector<float> advance;  // per character, logical order

    LayoutBuilder(const Font& f, std::string_view text, const TextSettings& s, float size) : font(f), settings(s) {
        TextStyle base;
        base.size = size;
        base.color = s.color;
        base.bold = s.bold;
        base.italic = s.italic;
        parsed = ParseRichText(text, base, s.richText);
        // Only the shown characters change, never a tag's value; the count of code points stays.
        if (s.digits == DigitShapes::ArabicIndic)
            for (char32_t& c : parsed.text)
                if (c >= U'0' && c <= U'9') c = static_cast<char32_t>(U'\u0660' + (c - U'0'));
    }

    const TextStyle& StyleAt(std::size_t i) const { return parsed.styles[parsed.styleOf[i]]; }

    void ComputeLevels() {
        const std::u32string& t = parsed.text;
        // This default stays for newlines, which belong to no paragraph, and for a paragraph whose
        // bidi pass fails.
        levels.assign(t.size(), s_rtlBase() ? 1 : 0);
        std::size_t start = 0;
        while (start < t.size()) {
            std::size_t end = t.find(U'\n', start);
            if (end == std::u32string::npos) end = t.size();
            const auto len = static_cast<FriBidiStrIndex>(end - start);
            if (len > 0) {
                std::vector<FriBidiLevel> lv(len);
                if (ParagraphLevels(t.data() + start, static_cast<std::size_t>(len), settings.rightToLeft, lv.data())) {
                    for (FriBidiStrIndex k = 0; k < len; ++k) levels[start + k] = lv[k];
                }
            }
            start = end + 1;
        }
    }
    bool s_rtlBase() const { return settings.rightToLeft; }

    void Itemize() {
        const std::u32string& t = parsed.text;
        std::size_t family = 0;
        for (std::uint32_t i = 0; i < t.size(); ++i) {
            // A newline is in no run, and the gap it leaves makes the test for runs.back().end ==
            // i fail, so a run cannot reach across paragraphs.
            if (t[i] == U'\n') continue;
            const bool sprite = t[i] == SpriteCodePoint;
            // Spaces and marks leave family as it is, so a space between two words of one font
            // does not split the run.
            if (!sprite && !InheritsFont(t[i])) family = font.FamilyFor(t[i]);
            // Characters whose styles differ only in what shaping does not see (colour, alpha, link,
            // line height) are shaped as one run: Arabic letters join and ligate across such tags.
            const bool join = !runs.empty() && !sprite && !runs.back().sprite && runs.back().end == i &&
                              runs.back().family == family &&
                              ShapesAlike(parsed.styles[runs.back().style], StyleAt(i)) &&
                              runs.back().level == levels[i];
            if (join) {
                ++runs.back().end;
                continue;
            }
            // A leading space or mark joins the next strong character's font.
            if (!sprite && InheritsFont(t[i]) && (runs.empty() || runs.back().end != i)) {
                // The search stays within the paragraph. If it finds nothing but spaces, marks and
                // sprites, the family of the text before is kept.
                for (std::size_t k = i; k < t.size() && t[k] != U'\n'; ++k)
                    if (!InheritsFont(t[k]) && t[k] != SpriteCodePoint) {
                        family = font.FamilyFor(t[k]);
                        break;
                    }
            }
            Run run;
            run.start = i;
            run.end = i + 1;
            run.level = levels[i];
            run.family = family;
            run.style = parsed.styleOf[i];
            run.sprite = sprite;
            runs.push_back(run);
        }
    }

    void Shape() {
        const std::u32string& t = parsed.text;
        advance.assign(t.size(), 0.0f);
        hb_buffer_t* buffer = hb_buffer_create();
        for (Run& run : runs) {
            const TextStyle& style = parsed.styles[run.style];
            // Character spacing is in hundredths of the font size: 5 at size 24 adds 1.2 pixels.
            const float spacing = settings.characterSpacing * style.size / 100;
            if (run.sprite) {
                const float w = style.monospace > 0 ? style.monospace : style.size;
                run.glyphs.push_back({0, w + spacing, 0, 0, run.start});
                advance[run.start] += w + spacing;
                continue;
            }
            run.face = font.FaceOf(run.family, style.bold, style.italic);
            hb_buffer_clear_contents(buffer);
            // HarfBuzz gets the whole text with the run as a window in it. It can then see the
            // neighbouring characters, which Arabic joining depends on, and it reports clusters as
            // indexes into the whole text.
            hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(t.data()), static_cast<int>(t.size()),
                                run.start, static_cast<int>(run.end - run.start));
            hb_buffer_set_direction(buffer, (run.level & 1) ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
            // Fills in the script and language from the text; the direction set above is kept.
            hb_buffer_guess_segment_properties(buffer);
            hb_shape(run.face.face->HbFont(), buffer, nullptr, 0);
            unsigned count = 0;
            const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
            const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
            const float k = style.size / static_cast<float>(run.face.face->UnitsPerEm());
            run.glyphs.reserve(count);
            for (unsigned g = 0; g < count; ++g) {
                ShapedGlyph sg{info[g].codepoint, pos[g].x_advance * k, pos[g].x_offset * k, pos[g].y_offset * k,
                               info[g].cluster};
                // Centres the glyph in its cell: an advance of 10 in a cell of 16 moves it right
                // by 3. Glyphs without an advance, such as combining marks, are left alone so that
                // they stay on their base and take no cell.
                if (style.monospace > 0 && sg.advance > 0) {
                    sg.xOffset += (style.monospace - sg.advance) / 2;
                    sg.advance = style.monospace;
                }
                if (sg.advance > 0) sg.advance += spacing;
                // Several glyphs of one cluster add up on one character. For a ligature the sum
                // lands on its cluster's character, and the others it covers keep 0.
                advance[sg.cluster] += sg.advance;
                run.glyphs.push_back(sg);
            }
        }
        hb_buffer_destroy(buffer);
    }

    struct LineRange {
        std::uint32_t start;
        std::uint32_t end;  // exclusive, without the newline
        bool lastOfParagraph;
        bool endsInsideWord = false;  // cut inside a word longer than the line
    };

    // Splits each paragraph greedily into ranges that follow each other in logical order. There is
    // at least one range even for empty text, and a text ending in a newline gets an empty last
    // line.
    std::vector<LineRange> BreakLines(float maxWidth) const {
        const std::u32string& t = parsed.text;
        std::vector<LineRange> lines;
        const bool wrap = settings.wrap && maxWidth > 0;
        std::uint32_t paraStart = 0;
        while (paraStart <= t.size()) {
            std::size_t paraEnd = t.find(U'\n', paraStart);
            if (paraEnd == std::u32string::npos) paraEnd = t.size();
            std::uint32_t start = paraStart;
            float width = 0;
            std::uint32_t lastBreak = start;  // a line may end before this index
            for (auto i = static_cast<std::uint32_t>(paraStart); i < paraEnd; ++i) {
                // A break goes before a character that is not a space, so spaces stay at the end
                // of the line they follow.
                if (i > start && (IsSpace(t[i - 1]) || BreaksAround(t[i]) || BreaksAround(t[i - 1])) && !IsSpace(t[i]))
                    lastBreak = i;
                const float w = advance[i];
                // Spaces may hang over the edge, and the tolerance absorbs rounding. Requiring i >
                // start leaves at least one character on each line, so the loop moves on even in a
                // very narrow box. With advances of 10 and a limit of 50, "aaa bbb" overflows at
                // index 5 and is cut at 4, after the space.
                if (wrap && !IsSpace(t[i]) && i > start && width + w > maxWidth + 0.01f) {
                    const bool insideWord = lastBreak <= start;
                    const std::uint32_t at = insideWord ? i : lastBreak;
                    lines.push_back({start, at, false, insideWord});
                    start = at;
                    lastBreak = start;
                    width = 0;
                    // The characters from the break up to i now belong to the new line, so their
                    // advances are counted again.
                    for (std::uint32_t k = start; k < i; ++k) width += advance[k];
                }
                width += w;
            }
            lines.push_back({start, static_cast<std::uint32_t>(paraEnd), true});
            paraStart = static_cast<std::uint32_t>(paraEnd) + 1;
            if (paraEnd == t.size()) break;
        }
        return lines;
    }

    // Leaves trailing spaces out, so they affect neither alignment nor the check against the box.
    float LineWidth(const LineRange& r) const {
        std::uint32_t end = r.end;
        while (end > r.start && IsSpace(parsed.text[end - 1])) --end;
        float w = 0;
        for (std::uint32_t i = r.start; i < end; ++i) w += advance[i];
        return w;
    }

    float MaxLineWidth(const std::vector<LineRange>& lines) const {
        float w = 0;
        for (const LineRange& r : lines) w = std::max(w, LineWidth(r));
        return w;
    }

    // Takes the largest measures over the styles in the line. An empty line uses its newline's
    // style through the minimum of one character in the range, and an empty line at the very end
    // uses the last style. The descender is negative below the baseline, hence the min.
    void Metrics(const LineRange& r, TextLineInfo& line) const {
        const std::uint32_t from = r.start;
        const std::uint32_t to =
            std::max(r.end, std::min<std::uint32_t>(r.start + 1, static_cast<std::uint32_t>(parsed.text.size())));
        float asc = 0, desc = 0, height = 0, fixed = 0, spacing = 0;
        auto take = [&](const TextStyle& s) {
            const FontFace::Metrics m = font.Primary().MetricsAt(s.size);
            asc = std::max(asc, m.ascender);
            desc = std::min(desc, m.descender);
            height = std::max(height, m.ascender - m.descender + m.lineGap);
            fixed = std::max(fixed, s.lineHeight);
            spacing = std::max(spacing, settings.lineSpacing * s.size / 100);
        };
        if (from >= parsed.text.size()) {
            take(parsed.styles.back());
        } else {
            int last = -1;
            for (std::uint32_t i = from; i < to && i < parsed.text.size(); ++i) {
                if (parsed.styleOf[i] == last) continue;  // runs of one style measure once
                last = parsed.styleOf[i];
                take(StyleAt(i));
            }
        }
        line.ascender = asc;
        line.descender = desc;
        // A height set by a tag replaces the font's even when it is smaller; the line spacing is
        // added in both cases.
        line.lineHeight = (fixed > 0 ? fixed : height) + spacing;
    }

    static void Assemble(LayoutBuilder& b, TextLayout& out, const std::vector<LineRange>& ranges, float boxWidth,
                         float fontSize);
};

TextLayout TextLayout::Build(const Font& font, std::string_view text, const TextSettings& settings) {
    auto attempt = [&](float size) {
        LayoutBuilder b(font, text, settings, size);
        b.ComputeLevels();
        b.Itemize();
        b.Shape();
        TextLayout layout;
        const auto ranges = b.BreakLines(settings.width);
        LayoutBuilder::Assemble(b, layout, ranges, settings.width, size);
        return layout;
    };
    if (!settings.autoSize) return attempt(settings.fontSize);
    // A size fits when the text is inside the box without cutting a word. Only when even the smallest
    // size does not fit that way is it taken anyway (cutting words, or overflowing).
    auto fits = [](const TextLayout& l) { return l.Fits() && !l.SplitsAWord(); };
    // Only whole sizes are tried. Rounding inwards keeps them within the limits: 10.5 to 20.5
    // gives 11 to 20.
    int lo = static_cast<int>(std::ceil(settings.minSize));
    int hi = static_cast<int>(std::floor(settings.maxSize));
    if (hi < lo) hi = lo;
    TextLayout best = attempt(static_cast<float>(lo));
    if (!fits(best)) return best;
    while (lo < hi) {
        // lo is a size that fits and best is its layout. Rounding up is needed for the search to
        // end: with lo = 12 and hi = 13, rounding down would try 12 for ever. The search takes it
        // that a text which fits at one size also fits at the smaller ones.
        const int mid = (lo + hi + 1) / 2;
        TextLayout l = attempt(static_cast<float>(mid));
        if (fits(l)) {
            lo = mid;
            best = std::move(l);
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

// A width of 0 turns wrapping off, so this is the widest line as broken by newlines alone, at
// fontSize.
float TextLayout::PreferredWidth(const Font& font, std::string_view text, const TextSettings& settings) {
    TextSettings s = settings;
    s.width = 0;
    s.autoSize = false;
    return Build(font, text, s).Width();
}

float TextLayout::PreferredHeight(const Font& font, std::string_view text, const TextSettings& settings, float width) {
    TextSettings s = settings;
    s.width = width;
    // Without a height limit, truncation and vertical alignment do not apply.
    s.height = 0;
    s.autoSize = false;
    return Build(font, text, s).Height();
}

// Places the lines with y growing downwards from the top of the box. Vertical alignment needs the
// total height, so it is added to glyphs, lines and links at the end.
void LayoutBuilder::Assemble(LayoutBuilder& b, TextLayout& out, const std::vector<LineRange>& ranges, float boxWidth,
                             float fontSize) {
    out._plain = b.parsed.text;
    out._spriteNames = b.parsed.spriteNames;
    out._fontSize = fontSize;
    const TextSettings& s = b.settings;
    if (b.parsed.text.empty()) {
        out._fits = true;
        return;
    }
    // Sprite indexes by character.
    std::vector<int> spriteOf(b.parsed.text.size(), -1);
    for (std::size_t i = 0, n = 0; i < b.parsed.text.size(); ++i)
        if (b.parsed.text[i] == SpriteCodePoint) spriteOf[i] = static_cast<int>(n++);

    const float maxLine = b.MaxLineWidth(ranges);
    // Without a box, lines are aligned within the widest one.
    const float width = boxWidth > 0 ? boxWidth : maxLine;
    float baseline = 0;
    float inkX0 = std::numeric_limits<float>::max(), inkY0 = inkX0, inkX1 = std::numeric_limits<float>::lowest(),
          inkY1 = inkX1;
    for (std::size_t li = 0; li < ranges.size(); ++li) {
        const auto& r = ranges[li];
        TextLineInfo line;
        line.firstCharacterIndex = r.start;
        // The newline counts towards the line it ends: "ab\ncd" gives 3 characters from 0 and 2
        // characters from 3.
        line.characterCount = r.end - r.start + (r.lastOfParagraph && r.end < b.parsed.text.size() ? 1 : 0);
        b.Metrics(r, line);
        line.width = b.LineWidth(r);
        out._splitsAWord = out._splitsAWord || r.endsInsideWord;
        baseline += li == 0 ? line.ascender : line.lineHeight;
        line.baseline = baseline;
        // This line's pieces of runs, then visual order (rule L2).
        struct Piece {
            const Run* run;
            int level;
        };
        std::vector<Piece> pieces;
        for (const Run& run : b.runs)
            if (run.start < r.end && run.end > r.start) pieces.push_back({&run, run.level});
        // minOdd starts above any real level, so a line with no right-to-left piece skips the
        // reordering.
        int maxLevel = 0, minOdd = 1000;
        for (const Piece& p : pieces) {
            maxLevel = std::max(maxLevel, p.level);
            if (p.level & 1) minOdd = std::min(minOdd, p.level);
        }
        // From the highest level down to the lowest odd one, each stretch at or above the level is
        // reversed. Pieces A B C D with levels 0, 1, 2, 1 become A D C B. Whole pieces are moved,
        // as the glyphs inside a run are in visual order already.
        for (int level = maxLevel; level >= minOdd && level > 0; --level) {
            for (std::size_t i = 0; i < pieces.size();) {
                if (pieces[i].level < level) {
                    ++i;
                    continue;
                }
                std::size_t j = i;
                while (j < pieces.size() && pieces[j].level >= level) ++j;
                std::reverse(pieces.begin() + static_cast<std::ptrdiff_t>(i),
                             pieces.begin() + static_cast<std::ptrdiff_t>(j));
                i = j;
            }
        }
        // Trailing spaces (logically last) do not count for alignment.
        std::uint32_t visibleEnd = r.end;
        while (visibleEnd > r.start && IsSpace(b.parsed.text[visibleEnd - 1])) --visibleEnd;
        float x = 0;
        float extraPerSpace = 0;
        switch (s.horizontal) {
            case HorizontalAlignment::Left:
                break;
            case HorizontalAlignment::Center:
                x = (width - line.width) / 2;
                break;
            case HorizontalAlignment::Right:
                x = width - line.width;
                break;
            case HorizontalAlignment::Justified: {
                int spaces = 0;
                for (std::uint32_t i = r.start; i < visibleEnd; ++i) spaces += IsSpace(b.parsed.text[i]) ? 1 : 0;
                // The free width is shared among the inner spaces: a line of 88 in a box of 100
                // with 3 spaces gets 4 more pixels at each. The last line of a paragraph stays
                // left-aligned.
                if (!r.lastOfParagraph && spaces > 0) extraPerSpace = (width - line.width) / spaces;
                break;
            }
        }
        for (const Piece& p : pieces) {
            for (const ShapedGlyph& g : p.run->glyphs) {
                // A run cut by a line break is listed for both lines, and this test keeps the
                // glyphs of the current one. It also drops trailing spaces, which in a
                // right-to-left line would come first on the left and push the text aside.
                if (g.cluster < r.start || g.cluster >= visibleEnd) continue;
                const TextStyle& style = b.StyleAt(g.cluster);
                PositionedGlyph pg;
                pg.face = p.run->face;
                pg.glyph = g.glyph;
                pg.pixelSize = static_cast<int>(std::lround(style.size));
                pg.x = x + g.xOffset;
                // HarfBuzz offsets point up while y grows downwards here, so the offset is
                // subtracted.
                pg.y = baseline - g.yOffset;
                pg.color = style.color;
                pg.charIndex = g.cluster;
                pg.link = style.link;
                if (p.run->sprite) {
                    pg.sprite = spriteOf[g.cluster];
                    pg.spriteSize = g.advance;
                    inkX0 = std::min(inkX0, pg.x);
                    inkX1 = std::max(inkX1, pg.x + g.advance);
                    inkY0 = std::min(inkY0, baseline - line.ascender);
                    inkY1 = std::max(inkY1, baseline - line.ascender + g.advance);
                } else {
                    const FontFace::Extents ext = pg.face.face->GlyphExtents(g.glyph);
                    if (ext.width != 0) {
                        const float k = style.size / static_cast<float>(pg.face.face->UnitsPerEm());
                        const float gx0 = pg.x + ext.xBearing * k, gx1 = gx0 + ext.width * k;
                        // The extent's height is negative for a glyph reaching down from its top
                        // edge, so subtracting it gives the lower edge.
                        const float gy0 = pg.y - ext.yBearing * k, gy1 = gy0 - ext.height * k;
                        inkX0 = std::min(inkX0, gx0);
                        inkX1 = std::max(inkX1, gx1);
                        inkY0 = std::min(inkY0, gy0);
                        inkY1 = std::max(inkY1, gy1);
                    }
                }
                if (pg.link >= 0) {
                    const Rect box{pg.x - g.xOffset, baseline - line.ascender, g.advance,
                                   line.ascender - line.descender};
                    const std::string& id = b.parsed.links[static_cast<std::size_t>(pg.link)];
                    auto& links = out._links;
                    // Neighbouring glyphs of a link on the same line widen one box. A link that
                    // wraps has a different y on the next line and gets a second box there.
                    if (!links.empty() && links.back().id == id && std::abs(links.back().rect.y - box.y) < 0.01f) {
                        Rect& u = links.back().rect;
                        const float x0 = std::min(u.x, box.x), x1 = std::max(u.XMax(), box.XMax());
                        u.x = x0;
                        u.width = x1 - x0;
                    } else {
                        links.push_back({id, box});
                    }
                }
                out._glyphs.push_back(pg);
                x += g.advance;
                if (extraPerSpace > 0 && IsSpace(b.parsed.text[g.cluster])) x += extraPerSpace;
            }
        }
        out._lines.push_back(line);
    }
    out._width = maxLine;
    out._height = out._lines.empty() ? 0 : out._lines.back().baseline - out._lines.back().descender;
    out._fits =
        (boxWidth <= 0 || !s.wrap || maxLine <= boxWidth + 0.01f) && (s.height <= 0 || out._height <= s.height + 0.01f);
    if (boxWidth > 0 && maxLine > boxWidth + 0.01f) out._fits = false;
    // Vertical alignment and truncation.
    float dy = 0;
    if (s.height > 0) {
        if (s.vertical == VerticalAlignment::Middle) dy = (s.height - out._height) / 2;
        if (s.vertical == VerticalAlignment::Bottom) dy = s.height - out._height;
    }
    if (s.overflow == TextOverflow::Truncate && s.height > 0) {
        std::size_t keep = 0;
        // Keeps the leading lines whose bottom is inside the box, possibly none. Lines are logical
        // ranges, so the glyphs to drop are exactly those at or after the first dropped line's
        // character, whatever their visual order. _fits was set before this and still reports the
        // overflow.
        while (keep < out._lines.size() && out._lines[keep].baseline - out._lines[keep].descender <= s.height + 0.01f)
            ++keep;
        if (keep < out._lines.size()) {
            const std::uint32_t cut = out._lines[keep].firstCharacterIndex;
            out._lines.resize(keep);
            std::erase_if(out._glyphs, [cut](const PositionedGlyph& g) { return g.charIndex >= cut; });
        }
    }
    for (auto& g : out._glyphs) g.y += dy;
    for (auto& l : out._lines) l.baseline += dy;
    for (auto& l : out._links) l.rect.y += dy;
    // If nothing left any ink, inkX0 is still the largest float and _ink keeps its initial value.
    if (inkX0 <= inkX1) out._ink = {inkX0, inkY0 + dy, inkX1 - inkX0, inkY1 - inkY0};
}

}  // namespace Engine
