#pragma once
// BramblerunWinScreenWidgetContentData: what the quest's progress card
// content gets from the widgets data provider: the event, and, filled by the
// quest's base card when it initializes, the card's button, countdown and
// the button's canvas group. Its id is the event's widget id.

#include <memory>

#include "sdk/ui/widgets/quill_base_widget.h"

namespace Engine::UI {
class CanvasGroup;
}
namespace Quillfern::Ui::Widgets {
class QuillWidgetTimer;
}

namespace Quillfern::Events::Bramblerun {

class BramblerunEvent;

struct BramblerunWinScreenWidgetContentData : Ui::Widgets::QuillAbstractWidgetContentData {
    explicit BramblerunWinScreenWidgetContentData(std::shared_ptr<BramblerunEvent> event) : Ev(std::move(event)) {}

    std::shared_ptr<BramblerunEvent> Ev;
    Ui::Widgets::QuillWidgetButton* Button = nullptr;
    Ui::Widgets::QuillWidgetTimer* Timer = nullptr;
    Engine::UI::CanvasGroup* ButtonCanvasGroup = nullptr;
};

}  // namespace Quillfern::Events::Bramblerun
