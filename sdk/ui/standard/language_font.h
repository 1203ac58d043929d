#pragma once
// The current language's font for a font style on one of the kit's labels.

#include "sdk/services/localization/fonts/project_font_style.h"

namespace Engine::UI {
class Text;
}

namespace Quillfern::Localization {
class LocalizedRichTextFont;
}

namespace Quillfern::UI {

// Gives `label` the current language's font for `style` at once (its size and
// spacing too) and keeps it in step when the language or its fonts change: a
// localized-font component beside the text, added on first use. Without a font
// controller, or a font of that style, the label keeps its own font. Returns the
// component (null without a label).
Localization::LocalizedRichTextFont* ApplyLanguageFont(Engine::UI::Text* label, Localization::ProjectFontStyle style);

}  // namespace Quillfern::UI
