#pragma once
// FeedbackWindowScaler: sizes the feedback popup to the screen. Its width is
// the parent's less a padding each side, at most _maxWidth; its height the
// available height less a padding each side, at most _maxHeight. Below
// _minHeightDefault (plus the paddings) the popup is small and uses the
// tighter spacings above the title and below the buttons. The title sits
// below the popup's top, the button row above its bottom, and the input
// field fills the height between them.

#include "engine/core/behaviour.h"

namespace Engine::UI {
class RectTransform;
}

namespace Quillfern::RateUs {

// Where the parts go for an available height, in layout units from the popup's edges.
struct FeedbackPopupPlaces {
    float Height = 0;
    bool Small = false;
    float TitleTop = 0;       // the title's top below the popup's top
    float InputTop = 0;       // the input's top edge below the popup's top
    float InputBottom = 0;    // the input's bottom edge above the popup's bottom
    float ButtonsBottom = 0;  // the button row's bottom above the popup's bottom
};

class FeedbackWindowScaler : public Engine::Behaviour {
public:
    Engine::UI::RectTransform* Popup = nullptr;
    Engine::UI::RectTransform* Title = nullptr;
    Engine::UI::RectTransform* Input = nullptr;
    Engine::UI::RectTransform* Buttons = nullptr;

    float _minWidthPadding = 16;
    float _maxWidth = 327;
    float _minHeightPadding = 16;
    float _maxHeight = 395;
    float _minHeightDefault = 296;
    float _heightBeforeTitle = 44;
    float _heightBeforeTitleSmall = 32;
    float _heightAfterTitle = 16;
    float _bottomOffset = 24;
    float _bottomOffsetSmall = 16;

    float Width = 0;
    float Height = 0;

    // With a parent the popup takes its width; without one Width is _maxWidth and the popup keeps its size.
    void ConfigureWidth(Engine::UI::RectTransform* parent);
    // Sizes the popup for the available height and places the title (of height `titleHeight`), the input and
    // the button row.
    void ConfigureHeight(float availableHeight, float titleHeight);
    [[nodiscard]] FeedbackPopupPlaces Places(float availableHeight, float titleHeight, float buttonsHeight) const;
};

}  // namespace Quillfern::RateUs
