#pragma once
// What the localization module needs of a rich text component: its text,
// alignment, font settings, overflow mode and a layout into lines. The UI
// layer's text component implements it (through a small adapter).

#include <memory>
#include <string>
#include <vector>

#include "sdk/services/localization/fonts/rich_text_font.h"

namespace Quillfern::Localization {

// Horizontal alignment within six vertical rows, as the text renderer has them.
enum class TextAlignmentOptions : int {
    TopLeft = 257,
    Top = 258,
    TopRight = 260,
    TopJustified = 264,
    TopFlush = 272,
    TopGeoAligned = 288,
    Left = 513,
    Center = 514,
    Right = 516,
    Justified = 520,
    Flush = 528,
    CenterGeoAligned = 544,
    BottomLeft = 1025,
    Bottom = 1026,
    BottomRight = 1028,
    BottomJustified = 1032,
    BottomFlush = 1040,
    BottomGeoAligned = 1056,
    BaselineLeft = 2049,
    Baseline = 2050,
    BaselineRight = 2052,
    BaselineJustified = 2056,
    BaselineFlush = 2064,
    BaselineGeoAligned = 2080,
    MidlineLeft = 4097,
    Midline = 4098,
    MidlineRight = 4100,
    MidlineJustified = 4104,
    MidlineFlush = 4112,
    MidlineGeoAligned = 4128,
    CaplineLeft = 8193,
    Capline = 8194,
    CaplineRight = 8196,
    CaplineJustified = 8200,
    CaplineFlush = 8208,
    CaplineGeoAligned = 8224,
    Converted = 65535,
};

// The nine-point anchor of plain texts.
enum class TextAnchor : int {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

enum class TextOverflowModes : int { Overflow, Ellipsis, Masking, Truncate, ScrollRect, Page, Linked };

struct TextLineInfo {
    int FirstCharacterIndex = 0;  // in code points of the laid-out text
    int CharacterCount = 0;
    float LineHeight = 0;
};

class IRichText {
public:
    virtual ~IRichText() = default;
    [[nodiscard]] virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
    [[nodiscard]] virtual TextAlignmentOptions Alignment() const = 0;
    virtual void SetAlignment(TextAlignmentOptions alignment) = 0;
    [[nodiscard]] virtual TextOverflowModes OverflowMode() const = 0;
    virtual void SetOverflowMode(TextOverflowModes mode) = 0;
    // Lays out `text` with the component's current settings.
    virtual std::vector<TextLineInfo> LayoutLines(const std::string& text) = 0;
    [[nodiscard]] virtual float PreferredHeight() const = 0;
    virtual void ForceMeshUpdate() = 0;
    virtual void SetFont(const std::shared_ptr<FontAsset>& font) = 0;
    virtual void SetCharacterSpacing(float spacing) = 0;
    virtual void SetLineSpacing(float spacing) = 0;
    virtual void SetFontSize(float size) = 0;
    virtual void SetFontSizeMax(float size) = 0;
    virtual void SetRightToLeft(bool rightToLeft) = 0;
    // Keeps the digits 0 to 9 Latin whatever the language draws them as (`latin`), or leaves
    // them to the language; a text without digit shapes of its own ignores it.
    virtual void SetLatinDigits(bool latin) { (void)latin; }
};

// A plain (non-rich) text: text and nine-point anchor.
class IPlainText {
public:
    virtual ~IPlainText() = default;
    [[nodiscard]] virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
    [[nodiscard]] virtual TextAnchor Anchor() const = 0;
    virtual void SetAnchor(TextAnchor anchor) = 0;
};

struct ArabicRichTextHelper {
    // Left and right swap within each row; everything else stays.
    static TextAlignmentOptions InvertHorizontalTextAlignment(TextAlignmentOptions alignment);
};

struct ArabicTextHelper {
    static TextAnchor InvertHorizontalTextAnchor(TextAnchor anchor);
};

class ArabicTaggedString;

struct RichTextExt {
    // Kept for the callers of the old line-order repair of pre-ordered texts: texts stay in logical order and the text
    // engine wraps and orders their lines, so these leave the text as it is and return false (nothing changed).
    static bool FixArabicLines(IRichText& component, bool isFixArabic, std::string text = {});
    static bool FixArabicLinesTagged(IRichText& component, ArabicTaggedString* tagged);
};

}  // namespace Quillfern::Localization

namespace Quillfern::Localization {

// The element's layout rectangle as the mirroring needs it (the UI layer's rect transform).
class ILayoutRect {
public:
    struct Vec2 {
        float x = 0, y = 0;
        bool operator==(const Vec2&) const = default;
    };
    virtual ~ILayoutRect() = default;
    [[nodiscard]] virtual Vec2 Pivot() const = 0;
    virtual void SetPivot(Vec2 pivot) = 0;
    [[nodiscard]] virtual Vec2 AnchoredPosition() const = 0;
    virtual void SetAnchoredPosition(Vec2 position) = 0;
    [[nodiscard]] virtual float Width() const = 0;
};

}  // namespace Quillfern::Localization
