/*
 * Colours the promo blocks from the event's theme and answers the height they take in the popup.
 * Both ShowAndGetHeight methods first fall back to the controller's theme source, then look up
 * their keys, and answer _height whether or not a colour was found. Parts are looked up on each
 * call instead of being stored, so a copy can't hold pointers into its template.
 */
#include "sdk/events/types/preparation/ui/contents/event_preparation_popup_contents.h"

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/ui/gradient.h"
#include "engine/ui/image.h"
#include "sdk/events/types/preparation/ui/contents/event_preparation_ui_services.h"
#include "sdk/events/ui/common/themed_ui_targets.h"

namespace Quillfern::Event::Preparation {

namespace {

// A part below the block, or the block's own object for the background.
template <typename T>
T* OwnOrPart(const Engine::Component& owner, const char* name) {
    if (auto* part = Engine::FindPart<T>(owner, name)) return part;
    return owner.GetGameObject().GetComponent<T>().get();
}

}  // namespace

Engine::UI::Gradient* EventPreparationPromoContent::GradientPart() const {
    return OwnOrPart<Engine::UI::Gradient>(*this, "Background");
}

// Unlike the background, the frame has no fallback to the block's own object; without a "Frame"
// part only the gradient is coloured.
Engine::UI::Image* EventPreparationPromoContent::FramePart() const {
    return Engine::FindPart<Engine::UI::Image>(*this, "Frame");
}

float EventPreparationPromoContent::ShowAndGetHeight() {
    if (Themes == nullptr) Themes = PreparationThemes();
    Themes::Color top, bottom, frame;
    // All three or nothing: a theme without one of them keeps the template's look.
    if (!GetPreparationColor(Themes, EventId, _colorKeyTop, top) ||
        !GetPreparationColor(Themes, EventId, _colorKeyBottom, bottom) ||
        !GetPreparationColor(Themes, EventId, _colorKeyFrame, frame)) {
        return _height;
    }
    if (auto* image = FramePart()) image->SetColor(Events::Core::ToEngineColor(frame));
    if (auto* gradient = GradientPart()) {
        gradient->direction = Engine::UI::Gradient::Direction::Vertical;
        // The vertical gradient runs from its lower end, so the bottom colour goes into "from" and
        // the top colour into "to".
        gradient->to = Events::Core::ToEngineColor(top);
        gradient->from = Events::Core::ToEngineColor(bottom);
        gradient->SetEnabled(true);
        gradient->Refresh();
    }
    return _height;
}

float EventPreparationPromoWithGradientContent::ShowAndGetHeight() {
    if (Themes == nullptr) Themes = PreparationThemes();
    Themes::Color color;
    if (GetPreparationColor(Themes, EventId, _backgroundColorKeyTop, color)) {
        if (auto* image = OwnOrPart<Engine::UI::Image>(*this, "Background"))
            image->SetColor(Events::Core::ToEngineColor(color));
    }
    return _height;
}

}  // namespace Quillfern::Event::Preparation
