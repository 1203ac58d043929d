#pragma once
// The rate prompt's theme keys. Every theme holds the prompt's colours in its
// setting "RateUs" under the names of RateThemeColorsKey; the templates'
// themed parts (ThemedColorRateUs, template type "ThemedColorRateUs" with the
// field "key") paint their graphic with them, and the windows read
// image_button_no_pressed and RateFeedbackInputFieldCaretColor themselves.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/color.h"
#include "sdk/core/extensions/enum_ext.h"
#include "sdk/services/themes/theme_settings.h"
#include "sdk/services/themes/themed_component.h"

namespace Engine::Assets {
class ComponentRegistry;
}

namespace Quillfern::RateUs {

enum class RateThemeColorsKey : std::int32_t {
    image_blackout = 0,
    image_background = 1,
    image_button_yes = 2,
    image_button_yes_shadow = 3,
    image_button_no = 4,
    text_title = 5,
    text_description = 6,
    text_yes = 7,
    text_no = 8,
    image_button_no_pressed = 9,
    RateFiltredBackground = 10,
    RateFiltredContentBackground = 11,
    RateFiltredTitle = 12,
    RateFiltredDescription1 = 13,
    RateFiltredDescription2 = 14,
    RateFiltredButton1 = 15,
    RateFiltredButton2 = 16,
    RateFiltredButton1Text = 17,
    RateFiltredButton2Text = 18,
    RateFiltredClose = 19,
    RateFeedbackBackground = 20,
    RateFeedbackContentBackground = 21,
    RateFeedbackTitle = 22,
    RateFeedbackClose = 23,
    RateFeedbackInputField = 24,
    RateFeedbackInputFieldText = 25,
    RateFeedbackInputFieldPlaceholder = 26,
    RateFeedbackScrollbar = 27,
    RateFeedbackScrollbarHandle = 28,
    RateFeedbackEmpty = 29,
    RateFeedbackInputFieldCaretColor = 30,
};

// The prompt has no themed sprites.
enum class RateThemeSpritesKey : std::int32_t {};

// The prompt's setting in a theme, keyed by the value names of the two enumerations.
class ThemeSettingsRateUs : public Themes::ThemeSettingBase {
public:
    static constexpr const char* SettingName = "RateUs";
    ThemeSettingsRateUs(std::vector<Themes::ThemeDataColor> colors, std::vector<Themes::ThemeDataSprite> sprites)
        : ThemeSettingBase(SettingName, std::move(colors), std::move(sprites)) {}
};

// The themed colour of the prompt's templates: paints the UI graphic on its
// object with its key's colour when it becomes active and after every theme
// change while active; a key the theme lacks leaves the graphic's colour.
class ThemedColorRateUs : public Themes::ThemedColorCommon {
public:
    ThemedColorRateUs() = default;
    // A template copy takes the key and the alpha rule, and finds its own object's graphic.
    ThemedColorRateUs(const ThemedColorRateUs& other) : ThemedColorCommon() {
        SetKey(other.Key());
        SetUseAlpha(other.UseAlpha());
    }
    ThemedColorRateUs& operator=(const ThemedColorRateUs&) = delete;

    // The base options (none), then the names of every RateThemeColorsKey in value order.
    std::vector<std::string> GetOptions() override;
    // Without a graphic given, the UI graphic on its own object.
    void SelectItem() override;
};

// The themed sprite of the prompt's templates; with no sprite keys it offers only the base options.
class ThemedSpriteRateUs : public Themes::ThemedSpriteCommon {};

// The theme colour of `key`, or `fallback` when the current theme lacks it.
[[nodiscard]] Engine::Color RateThemeColor(RateThemeColorsKey key, Engine::Color fallback);

// "ThemedColorRateUs" with the fields "key" and "useAlpha".
void RegisterRateUsThemedColor(Engine::Assets::ComponentRegistry& registry);

}  // namespace Quillfern::RateUs

QF_ENUM_MEMBERS(Quillfern::RateUs::RateThemeColorsKey, image_blackout, image_background, image_button_yes,
                image_button_yes_shadow, image_button_no, text_title, text_description, text_yes, text_no,
                image_button_no_pressed, RateFiltredBackground, RateFiltredContentBackground, RateFiltredTitle,
                RateFiltredDescription1, RateFiltredDescription2, RateFiltredButton1, RateFiltredButton2,
                RateFiltredButton1Text, RateFiltredButton2Text, RateFiltredClose, RateFeedbackBackground,
                RateFeedbackContentBackground, RateFeedbackTitle, RateFeedbackClose, RateFeedbackInputField,
                RateFeedbackInputFieldText, RateFeedbackInputFieldPlaceholder, RateFeedbackScrollbar,
                RateFeedbackScrollbarHandle, RateFeedbackEmpty, RateFeedbackInputFieldCaretColor);
