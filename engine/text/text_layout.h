#pragma once
// TextLayout: shapes, orders, wraps and aligns a text. The same code measures
// and draws, so measured line breaks are the drawn ones.
//
// Pipeline: rich-text tags are parsed (rich_text.h); each paragraph gets
// bidi levels from FriBidi (base direction from its first strong character,
// or right-to-left when asked); the text is cut into runs of one font face,
// style and level and each run is shaped by HarfBuzz; lines are broken at
// spaces (and between CJK or Thai characters), or inside a word longer than
// the line; each line's runs are put in visual order and aligned.
//
// Layout space: origin at the top-left of the text box, x to the right,
// y downwards, in pixels.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/vector.h"
#include "engine/render/color.h"
#include "engine/text/font.h"
#include "engine/text/rich_text.h"

namespace Engine {

enum class HorizontalAlignment { Left, Center, Right, Justified };
enum class VerticalAlignment { Top, Middle, Bottom };
enum class TextOverflow { Overflow, Truncate };
// The shapes the digits 0 to 9 of a text are drawn in: the language's (what
// the text component was told the shown language uses, Latin when it was told
// nothing), always Latin, or the Arabic-Indic digits U+0660 to U+0669.
enum class DigitShapes { Language, Latin, ArabicIndic };

struct TextSettings {
    float fontSize = 24;
    // Auto-size: the largest whole size in [minSize, maxSize] that fits the box
    // without cutting a word; minSize when none does.
    bool autoSize = false;
    float minSize = 10;
    float maxSize = 72;
    Color32 color{255, 255, 255, 255};
    bool bold = false;
    bool italic = false;
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    // The box; a width of 0 means no wrapping and no horizontal box.
    float width = 0;
    float height = 0;
    bool wrap = true;
    // Extra line advance in em/100 and extra character advance in em/100.
    float lineSpacing = 0;
    float characterSpacing = 0;
    // Paragraphs read right to left whatever their first strong character.
    bool rightToLeft = false;
    // Laid out, Language counts as Latin; the text component resolves it first.
    DigitShapes digits = DigitShapes::Language;
    bool richText = true;
    TextOverflow overflow = TextOverflow::Overflow;
    friend bool operator==(const TextSettings&, const TextSettings&) = default;
};

struct PositionedGlyph {
    FaceChoice face;
    std::uint32_t glyph = 0;
    int pixelSize = 0;
    float x = 0;  // pen position (layout space)
    float y = 0;  // baseline (layout space)
    Color32 color;
    std::uint32_t charIndex = 0;  // into the plain text
    int sprite = -1;              // index into spriteNames for inline sprites
    float spriteSize = 0;         // the sprite's square size in pixels
    int link = -1;
};

struct TextLineInfo {
    std::uint32_t firstCharacterIndex = 0;
    std::uint32_t characterCount = 0;
    float width = 0;       // without trailing spaces
    float ascender = 0;    // above the baseline, positive
    float descender = 0;   // below the baseline, negative
    float lineHeight = 0;  // the advance to the next line
    float baseline = 0;    // layout y
};

struct LinkRegion {
    std::string id;
    Rect rect;  // layout space
};

class TextLayout {
public:
    // Lays out `text` with `font`. Never throws for any input text.
    static TextLayout Build(const Font& font, std::string_view text, const TextSettings& settings);
    // The preferred (unwrapped) width and the height for a given width.
    static float PreferredWidth(const Font& font, std::string_view text, const TextSettings& settings);
    static float PreferredHeight(const Font& font, std::string_view text, const TextSettings& settings, float width);

    [[nodiscard]] const std::vector<PositionedGlyph>& Glyphs() const { return _glyphs; }
    [[nodiscard]] const std::vector<TextLineInfo>& Lines() const { return _lines; }
    [[nodiscard]] const std::vector<std::string>& SpriteNames() const { return _spriteNames; }
    [[nodiscard]] const std::vector<LinkRegion>& Links() const { return _links; }
    [[nodiscard]] std::size_t LineCount() const { return _lines.size(); }
    // The plain text after tags were removed.
    [[nodiscard]] const std::u32string& PlainText() const { return _plain; }
    // The size used (the auto-size result when on).
    [[nodiscard]] float FontSize() const { return _fontSize; }
    // Widest line and total height of the lines.
    [[nodiscard]] float Width() const { return _width; }
    [[nodiscard]] float Height() const { return _height; }
    // Whether the text fits the box (width and height, when given).
    [[nodiscard]] bool Fits() const { return _fits; }
    // Whether a line was cut inside a word (one longer than the line). Breaks
    // between CJK or Thai characters are not cuts.
    [[nodiscard]] bool SplitsAWord() const { return _splitsAWord; }
    // The tight box of the glyphs' outlines in layout space.
    [[nodiscard]] Rect InkBox() const { return _ink; }

private:
    std::vector<PositionedGlyph> _glyphs;
    std::vector<TextLineInfo> _lines;
    std::vector<std::string> _spriteNames;
    std::vector<LinkRegion> _links;
    std::u32string _plain;
    float _fontSize = 0;
    float _width = 0;
    float _height = 0;
    bool _fits = true;
    bool _splitsAWord = false;
    Rect _ink;
    friend struct LayoutBuilder;
};

}  // namespace Engine
