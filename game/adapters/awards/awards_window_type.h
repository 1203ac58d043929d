#pragma once
// AwardsWindowType: how the trophy room's window is opened, closed and
// recognised in a windows manager, made from its window controller type by
// Of<M>(). The manager holds one; until the trophy room's window type is
// given it has none, and OpenAwards opens nothing.

#include <functional>
#include <memory>
#include <string>

#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::Adapters::Awards {

struct AwardsWindowType {
    using TransitionPtr = std::shared_ptr<Quillfern::UI::IWindowTransition>;

    // Opens the window; null when the manager cannot.
    std::function<Quillfern::UI::IWindowController*(Quillfern::UI::WindowsManager&, bool isPopup, TransitionPtr)> Open;
    // Closes it when open, reopening the window below.
    std::function<bool(Quillfern::UI::WindowsManager&)> Close;
    // Whether a window of the manager's events is this one.
    std::function<bool(const Quillfern::UI::IWindowController*)> Is;

    [[nodiscard]] bool Known() const { return Open && Close && Is; }

    template <typename M>
    static AwardsWindowType Of() {
        AwardsWindowType type;
        type.Open = [](Quillfern::UI::WindowsManager& windows, bool isPopup,
                       TransitionPtr transition) -> Quillfern::UI::IWindowController* {
            return windows.Open<M>(isPopup, std::move(transition));
        };
        type.Close = [](Quillfern::UI::WindowsManager& windows) { return windows.Close<M>(true); };
        type.Is = [](const Quillfern::UI::IWindowController* window) {
            return dynamic_cast<const M*>(window) != nullptr;
        };
        return type;
    }
};

}  // namespace Harrowdeck::Adapters::Awards
