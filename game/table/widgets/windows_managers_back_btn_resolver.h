#pragma once
// WindowsManagersBackBtnResolver: routes the back key when a scene holds
// several window managers. The manager drawn on top (highest canvas sorting
// order) whose top window is shown decides alone: its back-button listener's
// action runs, or nothing when it has none. Nothing happens while the game's
// input is locked.

#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"

namespace Quillfern::UI {
class IBackButtonListener;
class WindowsManager;
}  // namespace Quillfern::UI

namespace Harrowdeck::Widgets {

class WindowsManagersBackBtnResolver : public Engine::Behaviour {
public:
    // The managers in the order they are asked (highest canvas order first).
    [[nodiscard]] std::vector<Quillfern::UI::WindowsManager*> Managers() const;

protected:
    void Start() override;
    void Update() override;

private:
    std::vector<Engine::Handle<Quillfern::UI::WindowsManager>> _wms;
    std::vector<std::weak_ptr<Quillfern::UI::IBackButtonListener>> _listeners;
};

}  // namespace Harrowdeck::Widgets
