/*
 * Wraps an existing button object, finds its parts once and then changes their text, colours and
 * order. SetActionCost only stores the price, and SetAvailableCount decides whether the badge
 * shows it or a count. SetActiveState and SetDisabledState switch the look independently of the
 * badge's content. Parts that were not found are null and are skipped throughout.
 */
#include "game/screen/bottom_button_in_apps.h"

#include "engine/core/game_object.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/screen/find_in.h"
#include "game/screen/screen_colors.h"

namespace Harrowdeck::GameScreen {

// The values follow the order of the fields in Style: background, icon, badge background, badge
// icon, badge text. All are colours, so a swapped pair would still compile.
const BottomButtonInApps::Style BottomButtonInApps::ActiveStyle{ScreenColors::ButtonBackground, ScreenColors::Label,
                                                                ScreenColors::Badge, ScreenColors::AdBadge,
                                                                ScreenColors::Label};
const BottomButtonInApps::Style BottomButtonInApps::DisabledStyle{ScreenColors::ButtonInactive, ScreenColors::LabelDim,
                                                                  ScreenColors::BadgeInactive, ScreenColors::LabelDim,
                                                                  ScreenColors::LabelDim};

// The pointers do not own the parts, so this object must not be used after the button is
// destroyed. The badge is looked up three times, for its image, its layout group and its
// rectangle.
BottomButtonInApps::BottomButtonInApps(Engine::GameObject& button)
    : _button(button.GetComponent<Engine::UI::Button>().get()),
      _icon(FindIn<Engine::UI::Image>(button, InAppButtonParts::Icon)),
      _background(FindIn<Engine::UI::Image>(button, InAppButtonParts::Background)),
      _badge(FindIn<Engine::UI::Image>(button, InAppButtonParts::Badge)),
      _badgeIcon(FindIn<Engine::UI::Image>(button, InAppButtonParts::BadgeIcon)),
      _badgeText(FindIn<Engine::UI::Text>(button, InAppButtonParts::BadgeText)),
      _badgeLayout(FindIn<Engine::UI::HorizontalLayoutGroup>(button, InAppButtonParts::Badge)),
      _badgeRect(FindIn<Engine::UI::RectTransform>(button, InAppButtonParts::Badge)),
      _tooltipAnchor(FindIn<Engine::UI::RectTransform>(button, InAppButtonParts::TooltipAnchor)) {
    if (auto* mask = FindIn<Engine::UI::RectTransform>(button, InAppButtonParts::BadgeMask))
        _badgeMask = &mask->GetGameObject();
}

// Does not touch the badge. A new price appears with the next SetAvailableCount, so set the cost
// first.
void BottomButtonInApps::SetActionCost(int cost) {
    _cost = std::to_string(cost);
}

// Zero and negative counts both switch to the price: with a cost of 50, a value of 0 shows the
// coin and "50", a value of 3 shows "3" alone.
void BottomButtonInApps::SetAvailableCount(int value) {
    const bool price = value < 1;
    if (_badgeIcon) _badgeIcon->GetGameObject().SetActive(price);
    if (_badgeText) {
        _badgeText->SetText(price ? _cost : std::to_string(value));
        // The price sits right of the coin; a count takes the whole badge.
        auto* textRect = dynamic_cast<Engine::UI::RectTransform*>(&_badgeText->GetTransform());
        auto* coinRect = _badgeIcon ? dynamic_cast<Engine::UI::RectTransform*>(&_badgeIcon->GetTransform()) : nullptr;
        if (textRect) {
            // With a coin at x 12 and 20 wide the price starts at 12 + 10 = 22; a count, or a
            // price without a coin, starts at 2.
            const float left = price && coinRect ? coinRect->AnchoredPosition().x + coinRect->GetRect().width / 2 : 2;
            textRect->SetOffsetMin({left, textRect->OffsetMin().y});
        }
    }
    if (_badgeLayout) {
        _badgeLayout->padding.left = 2;
        _badgeLayout->padding.right = price ? 4 : 2;
        // The padding fields are written directly, so the layout group has to be told to lay out
        // again.
        _badgeLayout->SetDirty();
    }
}

std::string BottomButtonInApps::BadgeText() const {
    return _badgeText ? _badgeText->GetText() : std::string();
}

// Read from the coin itself, so it is false when the button has no coin part.
bool BottomButtonInApps::ShowsPrice() const {
    return _badgeIcon && _badgeIcon->GetGameObject().ActiveSelf();
}

void BottomButtonInApps::Apply(const Style& style) {
    if (_background) _background->SetColor(style.BackgroundColor);
    if (_icon) _icon->SetColor(style.IconColor);
    if (_badge) _badge->SetColor(style.BadgeBackgroundColor);
    if (_badgeIcon) _badgeIcon->SetColor(style.BadgeIconColor);
    if (_badgeText) _badgeText->SetColor(style.BadgeTextColor);
}

void BottomButtonInApps::SetActiveState() {
    _disabled = false;
    Apply(ActiveStyle);
    // Each look sets both the badge's place among its siblings and the mask, so neither depends on
    // which look came before.
    if (_badgeRect) _badgeRect->SetAsLastSibling();
    if (_badgeMask) _badgeMask->SetActive(false);
}

void BottomButtonInApps::SetDisabledState() {
    _disabled = true;
    Apply(DisabledStyle);
    if (_badgeRect) _badgeRect->SetAsFirstSibling();
    if (_badgeMask) _badgeMask->SetActive(true);
}

}  // namespace Harrowdeck::GameScreen
