#pragma once
// The preparation event's content blocks inside the framework's finish and
// promo popups. The popup makes a copy of the block's template, gives it the
// event id and asks for its height:
//
//   EventPreparationFinishPopupContent      a fixed height (_height, 156);
//   EventPreparationPromoContent            colours its frame ("Frame") and
//       its background gradient ("Background", a Gradient) from the event's
//       theme keys _colorKeyFrame, _colorKeyTop and _colorKeyBottom; when any
//       of the three is missing the block keeps its template colours;
//       height _height (156);
//   EventPreparationPromoWithGradientContent colours its background image
//       ("Background") by _backgroundColorKeyTop when the theme has it;
//       height _height (220).
//
// Colours come from the event's Resources themes (see
// event_preparation_ui_services.h); `Themes` is taken from the type's
// controller when the block is shown, unless set. Main thread only.

#include <string>

#include "sdk/events/ui/popups/common_popup_contents.h"

namespace Engine::UI {
class Gradient;
class Image;
}  // namespace Engine::UI

namespace Quillfern::Events::Core {
class SubControllerThemes;
}

namespace Quillfern::Event::Preparation {

class EventPreparationFinishPopupContent : public Events::Core::CommonFinishPopupContent {
public:
    float _height = 156;

    float ShowAndGetHeight() override { return _height; }
};

class EventPreparationPromoContent : public Events::Core::CommonPromoPopupContent {
public:
    float _height = 156;
    std::string _colorKeyTop;
    std::string _colorKeyBottom;
    std::string _colorKeyFrame;
    Events::Core::SubControllerThemes* Themes = nullptr;

    float ShowAndGetHeight() override;

private:
    [[nodiscard]] Engine::UI::Gradient* GradientPart() const;
    [[nodiscard]] Engine::UI::Image* FramePart() const;
};

class EventPreparationPromoWithGradientContent : public Events::Core::CommonPromoPopupWithGradientContent {
public:
    float _height = 220;
    std::string _backgroundColorKeyTop;
    Events::Core::SubControllerThemes* Themes = nullptr;

    float ShowAndGetHeight() override;
};

}  // namespace Quillfern::Event::Preparation
