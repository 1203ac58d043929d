/*
 * Translates the localized components' text and layout calls into operations on the Text and
 * RectTransform beside this component, and keeps no text, style or layout of its own. Style
 * setters go through Change, which edits a copy of the settings and applies it in one call, while
 * fonts come from a process-wide cache in EngineFont. When the sibling Text or RectTransform is
 * missing, getters return neutral defaults and setters do nothing, so callers need not check
 * first.
 */
#include "sdk/services/localization/components/ui_rich_text.h"

#include "engine/core/game_object.h"
#include "engine/text/font_face.h"
#include "engine/ui/rect_transform.h"

namespace Quillfern::Localization {
namespace {

// Null when the object carries a plain transform instead of a RectTransform, which is why the
// callers below test the result.
Engine::UI::RectTransform* RectOf(const Engine::Component& c) {
    return dynamic_cast<Engine::UI::RectTransform*>(&c.GetTransform());
}

}  // namespace

std::shared_ptr<Engine::UI::Text> UiRichText::UiText() const {
    return GetComponent<Engine::UI::Text>();
}

// The edit runs before this returns, so lambdas may capture the caller's locals by reference.
// Without a Text it is not run at all. Fields the edit leaves alone keep their current values.
void UiRichText::Change(const std::function<void(Engine::TextSettings&)>& edit) {
    auto text = UiText();
    if (!text) return;
    auto settings = text->Settings();
    edit(settings);
    text->SetSettings(settings);
}

std::string UiRichText::Text() const {
    auto text = UiText();
    return text ? text->GetText() : std::string();
}

void UiRichText::SetText(const std::string& value) {
    if (auto text = UiText()) text->SetText(value);
}

TextAlignmentOptions UiRichText::Alignment() const {
    auto text = UiText();
    if (!text) return TextAlignmentOptions::TopLeft;
    const auto& s = text->Settings();
    // The result packs the row into the bits above the low byte and the column into the low byte,
    // one bit each. Middle with Center gives 512 | 2 = 514. SetAlignment splits the number the
    // same way, so both must change together.
    const int row = s.vertical == Engine::VerticalAlignment::Top      ? 256
                    : s.vertical == Engine::VerticalAlignment::Middle ? 512
                                                                      : 1024;
    const int column = s.horizontal == Engine::HorizontalAlignment::Left     ? 1
                       : s.horizontal == Engine::HorizontalAlignment::Center ? 2
                       : s.horizontal == Engine::HorizontalAlignment::Right  ? 4
                                                                             : 8;
    return static_cast<TextAlignmentOptions>(row | column);
}

void UiRichText::SetAlignment(TextAlignmentOptions alignment) {
    const int value = static_cast<int>(alignment);
    Change([&](Engine::TextSettings& s) {
        const int row = value & ~0xFF, column = value & 0xFF;
        // Several incoming rows share one engine value: 8192 also becomes Top, and rows not named
        // here become Middle. Reading the alignment back can therefore differ from what was set:
        // 8192 | 1 returns as 256 | 1. Columns not named likewise become Center.
        s.vertical = row == 256 || row == 8192 ? Engine::VerticalAlignment::Top
                     : row == 1024             ? Engine::VerticalAlignment::Bottom
                                               : Engine::VerticalAlignment::Middle;
        s.horizontal = column == 1   ? Engine::HorizontalAlignment::Left
                       : column == 4 ? Engine::HorizontalAlignment::Right
                       : column == 8 ? Engine::HorizontalAlignment::Justified
                                     : Engine::HorizontalAlignment::Center;
    });
}

TextOverflowModes UiRichText::OverflowMode() const {
    auto text = UiText();
    return text && text->Settings().overflow == Engine::TextOverflow::Truncate ? TextOverflowModes::Truncate
                                                                               : TextOverflowModes::Overflow;
}

void UiRichText::SetOverflowMode(TextOverflowModes mode) {
    Change([&](Engine::TextSettings& s) {
        // The engine setting used here has two states, so each mode other than Overflow cuts the
        // text and reads back as Truncate.
        s.overflow =
            mode == TextOverflowModes::Overflow ? Engine::TextOverflow::Overflow : Engine::TextOverflow::Truncate;
    });
}

std::vector<TextLineInfo> UiRichText::LayoutLines(const std::string& value) {
    auto text = UiText();
    if (!text) return {};
    // Measures by putting the value into the live Text, so the element's font, size and width
    // apply. The previous string is kept to be put back at the end.
    const auto previous = text->GetText();
    text->SetText(value);
    std::vector<TextLineInfo> lines;
    if (const auto* layout = text->Layout()) {
        // Line heights are divided by the pixel scale: at scale 2 a height of 48 is reported as
        // 24. A scale of zero or less counts as 1, which avoids dividing by zero.
        const float scale = text->PixelScale() > 0 ? text->PixelScale() : 1;
        for (const auto& line : layout->Lines()) {
            lines.push_back({static_cast<int>(line.firstCharacterIndex), static_cast<int>(line.characterCount),
                             line.lineHeight / scale});
        }
    }
    // Restored only after the lines have been copied out, since the layout being read belongs to
    // the temporary text.
    text->SetText(previous);
    return lines;
}

float UiRichText::PreferredHeight() const {
    auto text = UiText();
    return text ? text->PreferredHeight() : 0;
}

std::shared_ptr<const Engine::Font> UiRichText::EngineFont(const FontAsset& asset) {
    static std::map<std::pair<std::string, int>, std::shared_ptr<const Engine::Font>> cache;
    // The face index is part of the key because one font file can hold several faces.
    const auto key = std::make_pair(asset.Path.string(), asset.FaceIndex);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    std::string error;
    auto face = Engine::FontFace::Load(asset.Path.string(), error, asset.FaceIndex);
    // Failures are not stored, so a later call for the same asset tries the file again.
    if (!face) return nullptr;
    auto font = std::make_shared<Engine::Font>();
    // The asset's own face goes in first and the default families follow, so they act as
    // fallbacks. The three null slots leave this family with a single face.
    font->AddFamily(Engine::FontFamily{face, nullptr, nullptr, nullptr});
    // A character the face lacks (a Thai face has no "?") takes the game's default chain.
    if (auto fallback = Engine::Font::Default(error))
        for (std::size_t i = 0; i < fallback->FamilyCount(); ++i) font->AddFamily(fallback->Family(i));
    cache[key] = font;
    return font;
}

void UiRichText::SetFont(const std::shared_ptr<FontAsset>& asset) {
    auto text = UiText();
    if (!text || !asset) return;
    // If the font cannot be loaded, the Text keeps the one it has.
    if (auto font = EngineFont(*asset)) text->SetFont(std::move(font));
}

void UiRichText::SetCharacterSpacing(float spacing) {
    Change([&](Engine::TextSettings& s) { s.characterSpacing = spacing; });
}
void UiRichText::SetLineSpacing(float spacing) {
    Change([&](Engine::TextSettings& s) { s.lineSpacing = spacing; });
}
void UiRichText::SetFontSize(float size) {
    Change([&](Engine::TextSettings& s) { s.fontSize = size; });
}
void UiRichText::SetFontSizeMax(float size) {
    // Changes the upper size limit only; the font size set by SetFontSize stays as it is.
    Change([&](Engine::TextSettings& s) { s.maxSize = size; });
}
void UiRichText::SetRightToLeft(bool rightToLeft) {
    Change([&](Engine::TextSettings& s) { s.rightToLeft = rightToLeft; });
}
void UiRichText::SetLatinDigits(bool latin) {
    Change([&](Engine::TextSettings& s) {
        s.digits = latin ? Engine::DigitShapes::Latin : Engine::DigitShapes::Language;
    });
}

ILayoutRect::Vec2 UiRichText::Pivot() const {
    auto* rect = RectOf(*this);
    return rect ? Vec2{rect->Pivot().x, rect->Pivot().y} : Vec2{};
}
void UiRichText::SetPivot(Vec2 pivot) {
    if (auto* rect = RectOf(*this)) rect->SetPivot({pivot.x, pivot.y});
}
ILayoutRect::Vec2 UiRichText::AnchoredPosition() const {
    auto* rect = RectOf(*this);
    return rect ? Vec2{rect->AnchoredPosition().x, rect->AnchoredPosition().y} : Vec2{};
}
void UiRichText::SetAnchoredPosition(Vec2 position) {
    if (auto* rect = RectOf(*this)) rect->SetAnchoredPosition({position.x, position.y});
}
float UiRichText::Width() const {
    auto* rect = RectOf(*this);
    return rect ? rect->GetRect().width : 0;
}

}  // namespace Quillfern::Localization
