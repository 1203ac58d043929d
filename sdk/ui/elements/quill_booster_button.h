#pragma once
// QuillBoosterButton: the kit's booster button. An icon, a label and a count
// badge showing how many of a booster the player holds, or an offer paid by
// an advertisement when none are left. A count change slides the new count
// in past the old one and widens the badge; the ad offer cross-fades to the
// ad background and mark. Press scheme and theme colours as every badge
// button.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "sdk/ui/elements/amount_formatter.h"
#include "sdk/ui/elements/quill_badge_button.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Quillfern::UI {

// Colours of one press state, looked up from the theme keys of its description.
struct QuillBoosterButtonColors {
    Engine::Color AccentColor = Engine::Color::Clear(), BackgroundColor = Engine::Color::Clear(),
                  Text = Engine::Color::Clear(), TextBadge = Engine::Color::Clear();
};
struct QuillBoosterButtonColorsDescription {
    BadgeButtonPress _buttonState = BadgeButtonPress::Normal;
    std::string AccentColor = "main_color", BackgroundColor = "main_color", Text = "main_color",
                TextBadge = "main_color";
    [[nodiscard]] BadgeButtonPress State() const { return _buttonState; }
};

struct QuillBoosterButtonData;

class QuillBoosterButton : public QuillBadgeButton {
public:
    using ButtonState = BadgeButtonPress;
    enum class ButtonLayout { Normal = 0, AdBackground = 1 };
    static constexpr const char* Ad = "Ad";

    using Data = QuillBoosterButtonData;
    using Colors = QuillBoosterButtonColors;
    using ColorsDescription = QuillBoosterButtonColorsDescription;

    Engine::UI::Image* Background = nullptr;
    Engine::UI::Image* BackgroundAd = nullptr;
    Engine::UI::Image* Icon = nullptr;
    Engine::UI::Image* IconAd = nullptr;
    Engine::UI::Image* BadgeBackground = nullptr;
    Engine::UI::Text* Text = nullptr;
    Engine::UI::Text* BadgeText = nullptr;
    Engine::UI::Text* BadgeTextAnimation = nullptr;  // the incoming count; transparent at rest
    // The label's localization and the badge texts' fonts (optional).
    Localization::LocalizedRichTextField* LocalizedText = nullptr;
    Localization::LocalizedRichTextFont* LocalizedBadgeText = nullptr;
    Localization::LocalizedRichTextFont* LocalizedBadgeTextAnimation = nullptr;
    std::vector<ColorsDescription> ColorsDescriptions;

    [[nodiscard]] ButtonState State() const { return Press(); }
    [[nodiscard]] const std::shared_ptr<Data>& GetData() const { return _data; }
    // Stores the record and re-runs the layout.
    void SetData(std::shared_ptr<Data> data);

    // Once the template's parts are wired; does nothing after the first time.
    void Initialize(std::shared_ptr<Data> data);
    void OnThemeChanged() override;
    void UpdateStyle();
    void UpdateStyle(ButtonState state);
    void UpdateStyle(const Colors& colors);
    // Throws std::out_of_range for a layout other than Normal and AdBackground.
    [[nodiscard]] std::string GetAmountLocalizedValue(std::int32_t amount) const;
    void UpdateLayout() override;
    std::optional<Engine::Anim::Tween> UpdateButtonBackground(float duration, bool instant);
    [[nodiscard]] const Colors& GetButtonColors(ButtonState state);
    std::optional<Engine::Anim::Tween> UpdateColors(ButtonState state, float duration, bool instant) override;
    // Slides the new count in (from below when moving up) and returns the
    // sequence; a running change completes first. Needs Data.
    Engine::Anim::Tween UpdateAmount(std::int32_t amount, bool moveUp);
    void KillUpdateBadgeAnimations() { _sequenceUpdateBadge.CompleteNow(); }

protected:
    void InitializeWithCurrent() override { Initialize(_data); }

private:
    [[nodiscard]] bool PartsWired() const;

    bool _isInitialized = false;
    Engine::Anim::Tween _sequenceUpdateBadge;
    std::map<ButtonState, Colors> _colors;
    std::shared_ptr<Data> _data;
};

// What the badge shows; owned by the caller and shared with the button.
struct QuillBoosterButtonData {
    QuillBoosterButton::ButtonLayout ButtonLayout = QuillBoosterButton::ButtonLayout::Normal;
    std::int32_t Amount = 0;
    bool ShowAdOnZero = false;
    std::int32_t AdIncreaseAmount = 0;
    // The badge text of a count; the kit's compact form unless the
    // caller gives its own.
    std::shared_ptr<IAmountFormatter> Formatter;
    QuillBoosterButtonData(QuillBoosterButton::ButtonLayout layout, bool showAdOnZero, std::int32_t amount,
                           std::int32_t adIncreaseAmount,
                           std::shared_ptr<IAmountFormatter> formatter = std::make_shared<AmountFormatter>())
        : ButtonLayout(layout),
          Amount(amount),
          ShowAdOnZero(showAdOnZero),
          AdIncreaseAmount(adIncreaseAmount),
          Formatter(std::move(formatter)) {}
};

}  // namespace Quillfern::UI
