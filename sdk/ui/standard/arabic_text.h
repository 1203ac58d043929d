#pragma once
// The current language's direction for the UI kit's texts, the
// right-to-left line fix of a wrapped label, and the direction of a label in
// a window that mirrors itself.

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

// A label of a window that mirrors itself in a right-to-left language (scale x
// -1): with `rightToLeft` the label undoes the mirror on itself, swaps the left
// and right of its authored `alignment` and has the text engine order its line
// from the right; without, it is as authored (`alignment`, `scaleX`).
inline void ApplyMirroredLabelDirection(Engine::UI::Text& label, bool rightToLeft,
                                        Engine::HorizontalAlignment alignment, float scaleX) {
    using H = Engine::HorizontalAlignment;
    auto settings = label.Settings();
    settings.rightToLeft = rightToLeft;
    settings.horizontal = !rightToLeft            ? alignment
                          : alignment == H::Left  ? H::Right
                          : alignment == H::Right ? H::Left
                                                  : alignment;
    label.SetSettings(settings);
    auto scale = label.GetTransform().LocalScale();
    scale.x = rightToLeft ? -scaleX : scaleX;
    label.GetTransform().SetLocalScale(scale);
}

}  // namespace Quillfern::UI
