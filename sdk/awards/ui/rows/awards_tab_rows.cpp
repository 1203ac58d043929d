/*
 * Finds the header row's text and optional font part under the same object name, then fits the row
 * to each text it is given.
 */
#include "sdk/awards/ui/rows/awards_tab_rows.h"

#include "sdk/services/localization/components/localized_components.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::Awards {

void AwardsTabHeaderRow::Awake() {
    _text = UI::FindPart<Engine::UI::Text>(*this, "Text");
    _font = UI::FindPart<Localization::LocalizedRichTextFont>(*this, "Text");
}

void AwardsTabHeaderRow::SetText(const std::string& text, float leftRight) {
    if (!_text) return;
    _text->SetText(text);
    if (auto* rect = dynamic_cast<Engine::UI::RectTransform*>(&_text->GetTransform())) {
        rect->SetOffsetMin({leftRight, 0});
        rect->SetOffsetMax({-leftRight, 0});
    }
    if (_font) _font->UpdateArabic();
    SetRt(nullptr);
    // Measured last: the insets narrow the text's rect, which can wrap it onto more lines.
    SetHeight(_text->PreferredHeight());
}

}  // namespace Quillfern::Awards
