#pragma once
// What the live-ops level sheet reads of the module: the module's windows
// manager (its back key) and the current event's type (how the sheet hangs
// around its play button on tablets).

#include <memory>
#include <optional>

#include "game/menus/sheets/action_sheet_live_ops.h"

namespace Quillfern::UI {
class WindowsManager;
}
namespace LiveOps {
class LiveOpsController;
}

namespace Harrowdeck::Adapters::LiveOps {

class LiveOpsSheetSource final : public Menus::ILiveOpsSheetSource {
public:
    LiveOpsSheetSource(std::weak_ptr<Quillfern::UI::WindowsManager> windows,
                       std::weak_ptr<::LiveOps::LiveOpsController> controller)
        : _windows(std::move(windows)), _controller(std::move(controller)) {}

    [[nodiscard]] Quillfern::UI::IWindowsManager* WindowsManager() override;
    // None without a current event.
    [[nodiscard]] std::optional<EventType> CurrentEventType() const override;

private:
    std::weak_ptr<Quillfern::UI::WindowsManager> _windows;
    std::weak_ptr<::LiveOps::LiveOpsController> _controller;
};

}  // namespace Harrowdeck::Adapters::LiveOps
