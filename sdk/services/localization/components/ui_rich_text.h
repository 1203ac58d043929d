#pragma once
// UiRichText: the localization module's text element over the UI layer: a
// component beside an Engine::UI::Text on a rect transform, giving the
// localized components its text, alignment, layout lines, fonts, direction
// and rectangle.

#include <map>
#include <memory>
#include <string>

#include "engine/text/font.h"
#include "engine/ui/text.h"
#include "sdk/services/localization/rtl/rich_text.h"

namespace Quillfern::Localization {

class UiRichText : public Engine::Component, public IRichText, public ILayoutRect {
public:
    [[nodiscard]] std::string Text() const override;
    void SetText(const std::string& text) override;
    [[nodiscard]] TextAlignmentOptions Alignment() const override;
    void SetAlignment(TextAlignmentOptions alignment) override;
    [[nodiscard]] TextOverflowModes OverflowMode() const override;
    void SetOverflowMode(TextOverflowModes mode) override;
    std::vector<TextLineInfo> LayoutLines(const std::string& text) override;
    [[nodiscard]] float PreferredHeight() const override;
    void ForceMeshUpdate() override {}
    void SetFont(const std::shared_ptr<FontAsset>& font) override;
    void SetCharacterSpacing(float spacing) override;
    void SetLineSpacing(float spacing) override;
    void SetFontSize(float size) override;
    void SetFontSizeMax(float size) override;
    void SetRightToLeft(bool rightToLeft) override;
    void SetLatinDigits(bool latin) override;
    [[nodiscard]] Vec2 Pivot() const override;
    void SetPivot(Vec2 pivot) override;
    [[nodiscard]] Vec2 AnchoredPosition() const override;
    void SetAnchoredPosition(Vec2 position) override;
    [[nodiscard]] float Width() const override;

    // The engine font for a font asset (one font face file), loaded once per file; null when it cannot be read.
    static std::shared_ptr<const Engine::Font> EngineFont(const FontAsset& asset);

private:
    [[nodiscard]] std::shared_ptr<Engine::UI::Text> UiText() const;
    void Change(const std::function<void(Engine::TextSettings&)>& edit);
};

}  // namespace Quillfern::Localization
