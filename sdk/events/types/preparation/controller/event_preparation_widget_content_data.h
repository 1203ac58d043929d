#pragma once
// EventPreparationWidgetContentData: what the progress card's content gets
// from the widgets data provider: the event by id (looked up in the
// processor each time) and, filled by the card, its button's rect, the
// button's badge and the rect the gift flies to. Its id is the event's
// widget id.

#include <cstdint>

#include "sdk/ui/widgets/quill_base_widget.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class RectTransform;
}

namespace Quillfern::Event::Preparation {

struct EventPreparationWidgetContentData : Ui::Widgets::QuillAbstractWidgetContentData {
    std::uint32_t EventId = 0;
    Engine::UI::RectTransform* ButtonRectTransform = nullptr;
    Engine::GameObject* ButtonBadge = nullptr;
    Engine::UI::RectTransform* AnimationTarget = nullptr;
};

}  // namespace Quillfern::Event::Preparation
