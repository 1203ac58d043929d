#pragma once
// The reward popup's layout: the configurator that sizes the popup around its
// content and buttons, and the background mask that can leave a hole over a
// target. All sizes are in the popup canvas's units.

#include <vector>

#include "engine/core/behaviour.h"

namespace Engine::UI {
class RectTransform;
}

namespace Quillfern::Ads {

class RewardedPopupContentBase;

class RewardedUiConfigurator : public Engine::Behaviour {
public:
    Engine::UI::RectTransform* _rootRectTransform = nullptr;
    Engine::UI::RectTransform* _contentRectTransform = nullptr;
    Engine::UI::RectTransform* _innerContentRectTransform = nullptr;
    Engine::UI::RectTransform* _titleRectTransform = nullptr;
    // Button slots from top to bottom; slot 0 is used only with a special button.
    std::vector<Engine::UI::RectTransform*> _buttonsRectTransforms;

    float _minBounds = 16, _minBoundsBottom = 5;
    float _maxWidth = 327, _maxWidthBottomContent = 365;
    float _defaultInnerContentOffset = 24, _bottomInnerContentOffset = 35;
    float _spaceBeforeTitle = 32, _minTitleHeight = 28;
    float _spaceBetweenButtons = 10, _buttonSize = 50;
    float _spaceAfterAll = 16, _spaceAfterAllBottomContent = 30;

    // The popup's width: the maximum while the root leaves room for the
    // bounds on both sides, else the root's width less the bounds.
    void ConfigureWidth(bool isBottom);
    // The heights from the content block, the title and the buttons.
    void ConfigureHeight(RewardedPopupContentBase& content, bool hasSpecial, float titlePreferredHeight,
                         bool titleEnabled, bool isBottom);
};

class RewardedMask : public Engine::Behaviour {
public:
    Engine::UI::RectTransform* _topPart = nullptr;
    Engine::UI::RectTransform* _bottomPart = nullptr;
    Engine::UI::RectTransform* _maskImagePart = nullptr;
    Engine::UI::RectTransform* _maskLeftPart = nullptr;
    Engine::UI::RectTransform* _maskRightPart = nullptr;
    Engine::UI::RectTransform* _fullRect = nullptr;

    // Without a mask or target the top and bottom parts fill the two halves;
    // with one the four parts frame a hole over the target.
    void UpdateBackground(bool isMaskEnabled, Engine::UI::RectTransform* target);
};

}  // namespace Quillfern::Ads
