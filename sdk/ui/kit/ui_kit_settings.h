#pragma once
// The UI kit's shared settings: its constants (easing curve, eases, the "Ad"
// label and the amount formatter's localization keys), the button layouts
// (sizes) and button styles (themed colour sets per press state) found by
// kind, the emoji templates, and the kit's service that carries them.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/ui/color.h"
#include "sdk/core/type_key.h"
#include "sdk/services/localization/fonts/project_font_style.h"

namespace Quillfern::UI::Elements {

struct Constants {
    // The ease of the kit's press, badge, background and segment tweens.
    [[nodiscard]] static Engine::Anim::CubicBezier DefaultCurve();
    static constexpr Engine::Anim::Ease EaseBoth = Engine::Anim::Ease::InOutSine;
    static constexpr Engine::Anim::Ease EaseIn = Engine::Anim::Ease::InQuad;
    static constexpr Engine::Anim::Ease EaseOut = Engine::Anim::Ease::OutQuad;
    static constexpr const char* Ad = "Ad";
    struct Localization {
        static constexpr const char* CounterMask = "um_counter_mask";
        static constexpr const char* CounterK = "um_counter_k";
        static constexpr const char* CounterM = "um_counter_m";
    };
};

struct Logs {
    static constexpr const char* Tag = "[Ui.Elements]";
    [[nodiscard]] static bool IsLog();
};

enum class QuillButtonState : std::int32_t { None = 0, Normal = 1, Pressed = 2, Disabled = 3 };

struct QuillButtonColors {
    Engine::Color Background{1, 1, 1, 0};
    Engine::Color Shadow{1, 1, 1, 0};
    Engine::Color Text{1, 1, 1, 0};
};

struct QuillButtonLayout {
    enum class ButtonLayoutType : std::int32_t { None = 0, Small = 1, Medium = 2, Large = 3 };
    ButtonLayoutType Layout = ButtonLayoutType::Large;
    std::int32_t Height = 50;
    std::int32_t TextHeight = 22;
    std::int32_t TextPadding = 24;
    float BackgroundPixelPerUnitMultiplier = 1;
    float ShadowPixelPerUnitMultiplier = 1;
    Localization::ProjectFontStyle FontStyle = Localization::ProjectFontStyle::BodyBlack;
};

class QuillButtonStyle {
public:
    enum class ButtonStyle : std::int32_t { None = 0, Filled = 1, Elevated = 2, Tonal = 3, Text = 4 };
    // Theme colour keys; the shadow key may be empty.
    struct ButtonColorsData {
        std::string BackgroundColorKey, TextColorKey, ShadowColorKey;
    };

    ButtonStyle Style = ButtonStyle::None;
    ButtonColorsData NormalColors, PressedColors, DisabledColors;
    // The pressed look is the normal colours at PressedColorsAlpha.
    bool UseNormalColorsWithAlpha = true;
    float PressedColorsAlpha = 0.8f;

    virtual ~QuillButtonStyle() = default;
    [[nodiscard]] virtual const ButtonColorsData& GetButtonColorsData(QuillButtonState state) const;
    // The colours of the state in the theme, built once per theme index and
    // shared by every caller until the index changes.
    virtual const QuillButtonColors& GetButtonColors(QuillButtonState state, int actualTheme);

private:
    std::map<QuillButtonState, QuillButtonColors> _buttonColorsCached;
    int _cachedTheme = -1;
};

}  // namespace Quillfern::UI::Elements

namespace Engine {
class GameObject;
}

namespace Quillfern::UI {

// The emoji templates: the card, and the faces chosen by id.
struct UiElementsEmojisScriptableSettings {
    std::shared_ptr<Engine::GameObject> BaseEmojiTemplate;            // holds a QuillEmojiElementBase
    std::vector<std::shared_ptr<Engine::GameObject>> EmojiTemplates;  // each holds a QuillEmojiAnimationBase
};

}  // namespace Quillfern::UI

namespace Quillfern::UI::Elements {

// The kit's emoji entry is the same asset the emoji cards take.
using UiElementsEmojisSettings = UiElementsEmojisScriptableSettings;

struct UiElementsControllerSettings {
    std::shared_ptr<UiElementsEmojisSettings> Emojis;
    std::vector<std::shared_ptr<QuillButtonLayout>> ButtonLayouts;
    std::vector<std::shared_ptr<QuillButtonStyle>> ButtonStyles;
    bool EnableSegmentedControlsScaleAnimation = true;

    // The first of the kind, or none.
    [[nodiscard]] std::shared_ptr<QuillButtonLayout> GetButtonLayouts(QuillButtonLayout::ButtonLayoutType type) const;
    [[nodiscard]] std::shared_ptr<QuillButtonStyle> GetButtonStyle(QuillButtonStyle::ButtonStyle style) const;
};

class IQuillButtonAnimation;

// The kit's service: its settings and the press animation buttons share.
class UiElementsController {
    QF_TYPE(UiElementsController);
    UiElementsController(std::shared_ptr<UiElementsControllerSettings> settings,
                         std::shared_ptr<IQuillButtonAnimation> animation);
    // With the default press animation.
    explicit UiElementsController(std::shared_ptr<UiElementsControllerSettings> settings);
    virtual ~UiElementsController() = default;

    std::shared_ptr<UiElementsControllerSettings> Settings;
    std::shared_ptr<IQuillButtonAnimation> ButtonAnimation;
};

// The current theme's colour for a key; the lookup's miss is ignored.
[[nodiscard]] Engine::Color ThemeColor(const std::string& key);

}  // namespace Quillfern::UI::Elements
