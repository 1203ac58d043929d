#include <utility>

#include "sdk/events/types/preparation/controller/sub_controller_processor.h"
#include "sdk/events/types/preparation/controller/sub_controller_providers.h"

namespace Quillfern::Event::Preparation {

bool SubControllerUi::TryShowPopup(std::function<void()> onPopupClosed) {
    if (_processor == nullptr) return false;
    const auto live = _processor->Events();
    for (const auto& event : live) {
        if (event->IsRemoved()) continue;
        if (event->EventData().IsWin() && event->TryShowFinishWinPopup(onPopupClosed)) return true;
        if (!event->IsRemoved() && event->State() == PreparationEventState::Finished &&
            event->TryShowFinishLosePopup(onPopupClosed)) {
            return true;
        }
    }
    return false;
}

}  // namespace Quillfern::Event::Preparation
