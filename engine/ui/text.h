#pragma once
// Text: a graphic that lays out and draws a (rich) text in its rect with the
// text engine, which also measures it, so preferred sizes match what is
// drawn. The layout is made at the canvas's pixel size (font size and box
// times the object's scale) and drawn from the rect's top-left corner;
// rotation is not applied to text. Without a font (and without the default
// chain) it draws and measures nothing.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/font.h"
#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_element.h"

namespace Engine::UI {

class Text : public Graphic, public ILayoutElement {
public:
    // Null: the default font chain.
    std::shared_ptr<const Font> font;
    // Sets `font` and lays the text out anew with it (nothing when it is already the font).
    void SetFont(std::shared_ptr<const Font> value);

    [[nodiscard]] const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    [[nodiscard]] const TextSettings& Settings() const { return _settings; }
    // The box and the colour are the rect's and the graphic's; the rest is kept.
    void SetSettings(const TextSettings& settings);

    [[nodiscard]] float PreferredWidth() const override;
    [[nodiscard]] float PreferredHeight() const override;
    // The preferred width that `text` would have in this label's font and
    // settings (its own text is not changed); 0 without a font.
    [[nodiscard]] float PreferredWidthOf(std::string_view text) const;
    [[nodiscard]] float FlexibleWidth() const override { return -1; }

    // The layout as drawn (in pixels), rebuilt when the text, settings,
    // rect size or scale changed. Null without a font.
    [[nodiscard]] const TextLayout* Layout();
    // Pixels per canvas unit along x: the magnitude of the object's scale (a
    // mirrored text keeps its size), 1 for a zero scale.
    [[nodiscard]] float PixelScale() const;
    // The x (rect space, from the rect's left edge) before code point
    // `index` of the plain text on its line, and the line's top and height.
    struct CaretPlace {
        float x = 0;
        float top = 0;  // from the rect's top, downwards
        float height = 0;
    };
    [[nodiscard]] CaretPlace CaretAt(std::size_t index);
    // The code-point index nearest to a local x (rect space from the left).
    [[nodiscard]] std::size_t IndexAt(float localX);

    // The digit shapes of the shown language, for every text whose settings
    // leave them to the language (Latin until told otherwise). Set by the
    // localization when it switches language; texts lay out anew when drawn.
    static void SetLanguageDigits(DigitShapes digits);
    [[nodiscard]] static DigitShapes LanguageDigits();

    [[nodiscard]] bool HasCustomDrawing() const override { return true; }
    void Submit(DrawList& list, const DrawItem& base, Vector2 topLeftScreen, Color32 tint) override;

private:
    [[nodiscard]] const Font* UsedFont() const;
    [[nodiscard]] TextSettings PixelSettings() const;
    // The settings with the language's digit shapes filled in.
    [[nodiscard]] TextSettings ResolvedSettings() const;
    std::string _text;
    TextSettings _settings;
    // The layout and what it was made from: every setting (the box, the
    // size bounds, ...), the text and the font.
    std::optional<TextLayout> _layout;
    TextSettings _layoutSettings;
    std::string _layoutText;
    const Font* _layoutFont = nullptr;
    // Keeps the layout's font (and so the faces its glyphs point to) alive.
    std::shared_ptr<const Font> _layoutFontHold;
};

}  // namespace Engine::UI
