#pragma once
// The popup parts of a window template by their names, for popup animations
// whose template names its parts instead of pointing at them: the "Back"
// image (the backdrop) and the "Popup" canvas group (the body), looked up
// once in the owner's own copy. A copy looks its own parts up again.

#include <optional>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "sdk/ui/anim/popup_animation.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::UI {

class NamedPopupParts {
public:
    NamedPopupParts() = default;
    NamedPopupParts(const NamedPopupParts& /*other*/) {}
    NamedPopupParts& operator=(const NamedPopupParts&) = delete;

    // Either part is null when the template has none by its name.
    PopupParts Of(const Engine::Component& owner) {
        if (!_parts)
            _parts = PopupParts{.BackImage = UI::FindPart<Engine::UI::Image>(owner, "Back"),
                                .Content = UI::FindPart<Engine::UI::CanvasGroup>(owner, "Popup")};
        return *_parts;
    }

private:
    std::optional<PopupParts> _parts;
};

}  // namespace Quillfern::UI
