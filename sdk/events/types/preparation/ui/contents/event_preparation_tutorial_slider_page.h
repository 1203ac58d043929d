#pragma once
// EventPreparationTutorialSliderPage: a page of the event's tutorial popup
// that colours itself from the event's theme: when shown it binds the
// themed colour list on its object to (101, its event id) and enables it,
// then answers the text page's height (description plus extra height).

#include "sdk/events/ui/popups/common_slider_pages.h"

namespace Quillfern::Event::Preparation {

class EventPreparationTutorialSliderPage : public Events::Core::CommonTutorialSliderPage {
public:
    using CommonTutorialSliderPage::ShowAndGetHeight;
    float ShowAndGetHeight() override;
};

}  // namespace Quillfern::Event::Preparation
