#include "sdk/ui/standard/language_font.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "sdk/services/localization/components/localized_components.h"
#include "sdk/services/localization/components/ui_rich_text.h"

namespace Quillfern::UI {

Localization::LocalizedRichTextFont* ApplyLanguageFont(Engine::UI::Text* label, Localization::ProjectFontStyle style) {
    if (!label) return nullptr;
    auto& object = label->GetGameObject();
    if (!object.GetComponent<Localization::UiRichText>()) object.AddComponent<Localization::UiRichText>();
    auto font = object.GetComponent<Localization::LocalizedRichTextFont>();
    if (!font) {
        font = object.AddComponent<Localization::LocalizedRichTextFont>();
        font->FontStyle = style;
    }
    // A started component applies a changed style itself; a new one applies its style when started.
    font->SetProjectFontStyle(style);
    font->OnStarted();
    return font.get();
}

}  // namespace Quillfern::UI
