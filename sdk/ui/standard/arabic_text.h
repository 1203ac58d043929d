#pragma once
// The current language's direction for the UI kit's texts, and the
// right-to-left line fix of a wrapped label.

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "sdk/services/localization/components/ui_rich_text.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/services/localization/rtl/rich_text.h"

namespace Quillfern::UI {

[[nodiscard]] inline bool IsArabicLanguage() {
    auto* localization = Localization::LocalizationControllerBase::Instance();
    return localization && localization->IsArabic();
}

// Reverses the order of the label's wrapped lines of `source` (its own text
// when empty) so that they read right to left.
inline void FixArabicLines(Engine::UI::Text* label, const std::string& source = {}) {
    if (!label) return;
    auto rich = label->GetGameObject().GetComponent<Localization::UiRichText>();
    if (!rich) rich = label->GetGameObject().AddComponent<Localization::UiRichText>();
    Localization::RichTextExt::FixArabicLines(*rich, true, source);
}

}  // namespace Quillfern::UI
