/*
 * Reads the windows manager and the event type through weak references, so a missing object gives
 * null or no type.
 */
#include "game/adapters/liveops/live_ops_sheet_source.h"

#include "sdk/liveops/core/controller/live_ops_controller.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::Adapters::LiveOps {

Quillfern::UI::IWindowsManager* LiveOpsSheetSource::WindowsManager() {
    return _windows.lock().get();
}

std::optional<Menus::ILiveOpsSheetSource::EventType> LiveOpsSheetSource::CurrentEventType() const {
    const auto live = _controller.lock();
    const auto* config = live ? live->CurrentEventConfig() : nullptr;
    if (!config) return std::nullopt;
    // Every type other than postcard becomes Map, so a new seasonal type is treated as a map until
    // it gets its own case.
    return config->seasonal_type == static_cast<int>(::LiveOps::LiveOpsEventType::postcard) ? EventType::Postcard
                                                                                            : EventType::Map;
}

}  // namespace Harrowdeck::Adapters::LiveOps
