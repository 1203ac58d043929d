#pragma once
// The bases of the event-specific views inside the common popups. An event
// type derives its own view, puts it on a template and hands the template
// in the popup's settings; the popup makes a copy under its content holder,
// gives it the event id and places it by the height it answers.

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/ui/rect_transform.h"

namespace Quillfern::Events::Core {

class CommonPopupContentBase : public Engine::Behaviour {
public:
    std::uint32_t EventId = 0;

    [[nodiscard]] Engine::UI::RectTransform* Rt() const {
        return dynamic_cast<Engine::UI::RectTransform*>(&GetTransform());
    }
    virtual void SetEventId(std::uint32_t eventId) { EventId = eventId; }
    // Fills the view and answers its height.
    virtual float ShowAndGetHeight() = 0;
    virtual void AfterHide() {}
};

class CommonFinishPopupContent : public CommonPopupContentBase {};
class CommonPromoPopupContent : public CommonPopupContentBase {};
class CommonPromoPopupWithGradientContent : public CommonPopupContentBase {};

}  // namespace Quillfern::Events::Core
