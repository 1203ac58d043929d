#pragma once
// PlayerEntryFontsProvider: the fonts of leaderboard rows, one object per
// module. Rich-text fonts (default and bold subheadline) come from the font
// controller and follow its font changes; the engine fonts of the plain-text
// name labels are the module's default and medium name fonts.

#include <memory>

#include "sdk/core/event.h"
#include "sdk/services/localization/fonts/project_font_style.h"

namespace Engine {
class Font;
}
namespace Engine::UI {
class Text;
}
namespace Quillfern::Localization {
class IRichTextFont;
class RichTextFontsControllerBase;
}  // namespace Quillfern::Localization

namespace Quillfern::Tournaments {

class PlayerEntryFontsProvider {
public:
    static constexpr Localization::ProjectFontStyle DefaultFontStyle =
        Localization::ProjectFontStyle::SubheadlineDefault;
    static constexpr Localization::ProjectFontStyle BoldFontStyle = Localization::ProjectFontStyle::SubheadlineBold;

    // `fontsController` may be null (no rich-text fonts: labels keep theirs).
    PlayerEntryFontsProvider(Localization::RichTextFontsControllerBase* fontsController,
                             std::shared_ptr<const Engine::Font> defaultEngineFont,
                             std::shared_ptr<const Engine::Font> boldEngineFont);

    void UpdateRichTextFonts();
    [[nodiscard]] std::shared_ptr<Localization::IRichTextFont> GetRichTextFont(bool bold) const {
        return bold ? _boldFont : _defaultFont;
    }
    [[nodiscard]] std::shared_ptr<const Engine::Font> GetEngineFont(bool bold) const {
        return bold ? _boldEngineFont : _defaultEngineFont;
    }

    // Puts the rich-text font of `bold` on `label`: font, character and line
    // spacing and size, the size no larger than the label's maximum size; the
    // label's bold style follows `bold` either way.
    void ApplyRichTextFont(Engine::UI::Text& label, bool bold) const;
    // The name label's engine font (unchanged when missing) and bold style.
    void ApplyEngineFont(Engine::UI::Text& label, bool bold) const;

private:
    Localization::RichTextFontsControllerBase* _fontsController;
    std::shared_ptr<const Engine::Font> _defaultEngineFont;
    std::shared_ptr<const Engine::Font> _boldEngineFont;
    std::shared_ptr<Localization::IRichTextFont> _defaultFont;
    std::shared_ptr<Localization::IRichTextFont> _boldFont;
    Core::Subscription _fontsUpdated;
};

}  // namespace Quillfern::Tournaments
