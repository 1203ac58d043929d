#pragma once
// CommonRichTextFontPair: a text view and the localized font component that
// puts the current language's font on it. Start the font (StartFont) before
// measuring the text.

#include <memory>

#include "engine/ui/text.h"
#include "sdk/services/localization/components/localized_components.h"

namespace Quillfern::Events::Core {

struct CommonRichTextFontPair {
    std::shared_ptr<Engine::UI::Text> Text;
    std::shared_ptr<Localization::LocalizedRichTextFont> Font;

    void StartFont() const {
        if (Font) Font->OnStarted();
    }
};

}  // namespace Quillfern::Events::Core
