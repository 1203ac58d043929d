#pragma once
// The current language's fonts on texts: one kit label's font for a font
// style, and every plain text of a screen drawn in the language's font set.

#include <cstdint>
#include <memory>

#include "engine/core/behaviour.h"
#include "sdk/core/subscription.h"
#include "sdk/services/localization/fonts/project_font_style.h"

namespace Engine {
class Font;
class GameObject;
}  // namespace Engine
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
// controller, or a font of that style, the label keeps its own font. With
// `styleSizes` false the label takes only the style's face and keeps its own
// size and spacing. Returns the component (null without a label).
Localization::LocalizedRichTextFont* ApplyLanguageFont(Engine::UI::Text* label, Localization::ProjectFontStyle style,
                                                       bool styleSizes = true);

// The current language's body fonts (regular, bold, italic and bold italic
// faces, one family) ahead of the engine's default chain, which still draws any
// character the language's faces lack. Made once per set of font files. Null
// without a font controller or a body font.
std::shared_ptr<const Engine::Font> LanguageFontChain();

// Every text under `root` (inactive parts too) is drawn in LanguageFontChain(),
// keeping its own size, spacing and bold or italic setting. A text with a
// localized-font component of its own (a kit label) keeps what that gives it;
// without a chain the texts keep their fonts.
void ApplyLanguageFonts(Engine::GameObject& root);

// Put on a screen's or window's root: its texts take the current language's
// fonts when it is enabled (once more at the end of that frame, for parts its
// screen fills in then) and, while it is enabled, again when the language's
// fonts change. In between, at the end of each frame, only texts still on the
// engine's default chain (no font set, as a text added to the shown screen
// is) take the language's fonts, and only after the tree changed shape: a
// text given a font of its own keeps it until the next change.
class LanguageFonts : public Engine::Behaviour {
public:
    LanguageFonts() = default;
    // A copy subscribes for itself when it is enabled.
    LanguageFonts(const LanguageFonts& other) : Engine::Behaviour(other) {}
    LanguageFonts& operator=(const LanguageFonts&) = delete;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Apply();

    Quillfern::Core::Subscription _fontsToken;
    bool _pending = false;
    // The tree's shape at the last pass that had fonts to give.
    std::uint64_t _passedRevision = 0;
};

}  // namespace Quillfern::UI
