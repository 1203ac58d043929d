#pragma once
// BottomButtonInApps: a booster button of the in-app bar. Its badge shows
// the boosters left or, when none are left, a coin and the booster's price;
// the active and disabled looks recolour icon, background and badge, and the
// disabled look lays a mask over the badge.

#include <string>

#include "engine/render/color.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Button;
class Image;
class Text;
class RectTransform;
class HorizontalLayoutGroup;
}  // namespace Engine::UI

namespace Harrowdeck::GameScreen {

// Names of the parts of an in-app button.
struct InAppButtonParts {
    static constexpr const char* Icon = "Icon";
    static constexpr const char* Background = "Background";
    static constexpr const char* Badge = "Badge";
    static constexpr const char* BadgeIcon = "BadgeIcon";
    static constexpr const char* BadgeText = "BadgeText";
    static constexpr const char* BadgeMask = "BadgeMask";
    static constexpr const char* TooltipAnchor = "TooltipAnchor";
};

class BottomButtonInApps {
public:
    struct Style {
        Engine::Color BackgroundColor;
        Engine::Color IconColor;
        Engine::Color BadgeBackgroundColor;
        Engine::Color BadgeIconColor;
        Engine::Color BadgeTextColor;
    };
    static const Style ActiveStyle;
    static const Style DisabledStyle;

    explicit BottomButtonInApps(Engine::GameObject& button);

    // The price shown with the coin when no booster is left.
    void SetActionCost(int cost);
    void SetAvailableCount(int value);
    void SetActiveState();
    void SetDisabledState();

    [[nodiscard]] Engine::UI::Button* Button() const { return _button; }
    [[nodiscard]] Engine::UI::RectTransform* Badge() const { return _badgeRect; }
    [[nodiscard]] Engine::UI::RectTransform* TooltipAnchor() const { return _tooltipAnchor; }
    [[nodiscard]] std::string BadgeText() const;
    [[nodiscard]] bool ShowsPrice() const;
    [[nodiscard]] bool IsDisabledLook() const { return _disabled; }

private:
    void Apply(const Style& style);

    Engine::UI::Button* _button = nullptr;
    Engine::UI::Image* _icon = nullptr;
    Engine::UI::Image* _background = nullptr;
    Engine::UI::Image* _badge = nullptr;
    Engine::UI::Image* _badgeIcon = nullptr;
    Engine::UI::Text* _badgeText = nullptr;
    Engine::UI::HorizontalLayoutGroup* _badgeLayout = nullptr;
    Engine::UI::RectTransform* _badgeRect = nullptr;
    Engine::GameObject* _badgeMask = nullptr;
    Engine::UI::RectTransform* _tooltipAnchor = nullptr;
    std::string _cost = "0";
    bool _disabled = false;
};

}  // namespace Harrowdeck::GameScreen
