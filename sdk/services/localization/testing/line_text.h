/*
 * Lets tests drive code written against the text and rectangle interfaces without a real renderer.
 * Setters store what they are given in public fields and getters return those fields, so a test
 * can prepare a state and check what was changed. Only the line layout computes anything, from the
 * text passed to it and the line width.
 */
#pragma once
// Test stand-in of a text element: a component with a rich text laid out in
// lines of a fixed number of visible characters, and a layout rectangle.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "sdk/services/localization/rtl/arabic_shaper.h"
#include "sdk/services/localization/rtl/rich_text.h"

namespace Quillfern::Localization::Testing {

class LineText : public Engine::Component, public IRichText, public ILayoutRect {
public:
    // The width must be above zero, or the layout loop would not advance. The large default keeps
    // short texts on one line.
    explicit LineText(int perLine = 1000) : PerLine(perLine) {}
    std::string Text() const override { return Value; }
    void SetText(const std::string& text) override { Value = text; }
    TextAlignmentOptions Alignment() const override { return Align; }
    void SetAlignment(TextAlignmentOptions alignment) override { Align = alignment; }
    TextOverflowModes OverflowMode() const override { return Overflow; }
    void SetOverflowMode(TextOverflowModes mode) override { Overflow = mode; }
    // Lays out the argument, not the stored value. Eight visible characters at three per line give
    // lines starting at 0, 3 and 6 with 3, 3 and 2 characters; a text with none gives no lines.
    std::vector<TextLineInfo> LayoutLines(const std::string& text) override {
        ++Layouts;
        int n = 0;
        bool inTag = false;
        for (const char32_t c : ArabicShaper::ToUtf32(text)) {  // visible characters only
            // Setting the flag before the count and clearing it after leaves both brackets
            // uncounted, so "<b>ab</b>cd" counts 4.
            if (c == U'<') inTag = true;
            if (!inTag) ++n;
            if (c == U'>') inTag = false;
        }
        std::vector<TextLineInfo> lines;
        for (int i = 0; i < n; i += PerLine) lines.push_back({i, std::min(PerLine, n - i), 10});
        return lines;
    }
    // A fixed value that tests can set; it does not follow the text.
    float PreferredHeight() const override { return Preferred; }
    void ForceMeshUpdate() override {}
    void SetFont(const std::shared_ptr<FontAsset>& font) override { Font = font; }
    void SetCharacterSpacing(float spacing) override { CharSpacing = spacing; }
    void SetLineSpacing(float spacing) override { LineSpacing = spacing; }
    void SetFontSize(float size) override { FontSize = size; }
    void SetFontSizeMax(float size) override { FontSizeMax = size; }
    void SetRightToLeft(bool rtl) override { RightToLeft = rtl; }
    Vec2 Pivot() const override { return PivotValue; }
    void SetPivot(Vec2 pivot) override { PivotValue = pivot; }
    Vec2 AnchoredPosition() const override { return Position; }
    void SetAnchoredPosition(Vec2 position) override { Position = position; }
    float Width() const override { return WidthValue; }

    int PerLine;
    std::string Value;
    TextAlignmentOptions Align = TextAlignmentOptions::TopLeft;
    TextOverflowModes Overflow = TextOverflowModes::Ellipsis;
    float Preferred = 30;
    std::shared_ptr<FontAsset> Font;
    float CharSpacing = 0, LineSpacing = 0, FontSize = 0, FontSizeMax = 0;
    bool RightToLeft = false;
    // Off centre on the x axis, so a mirrored pivot (0.75) differs from the starting one.
    Vec2 PivotValue{0.25f, 0.5f};
    Vec2 Position{10, 20};
    float WidthValue = 100;
    // Number of layout calls, so a test can tell whether a layout was run.
    int Layouts = 0;
};

}  // namespace Quillfern::Localization::Testing
