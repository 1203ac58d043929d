#pragma once
// The award tabs' plain rows: a section header showing a year, and a space
// of the height the tab gives it (AScrollerRowItem::SetHeight).

#include <string>

#include "engine/ui/text.h"
#include "sdk/awards/ui/scroller/scroller_row_item.h"

namespace Quillfern::Localization {
class LocalizedRichTextFont;
}

namespace Quillfern::Awards {

class AwardsTabHeaderRow : public AScrollerRowItem {
public:
    // Shows `text` inset by `leftRight` on both sides, in the language's
    // font, and takes the text's preferred height.
    void SetText(const std::string& text, float leftRight);

    [[nodiscard]] Engine::UI::Text* HeaderText() const { return _text; }

protected:
    void Awake() override;

private:
    Engine::UI::Text* _text = nullptr;
    Localization::LocalizedRichTextFont* _font = nullptr;  // may be absent
};

class AwardsTabSpaceRow : public AScrollerRowItem {};

}  // namespace Quillfern::Awards
