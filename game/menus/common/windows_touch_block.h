#pragma once
// What the input locker switches: the canvas groups of the windows managers,
// which refuse touches while any input lock is held.

#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/touch_block.h"
#include "game/rules/model/input_locker.h"

namespace Quillfern::UI {
class WindowsManager;
}

namespace Harrowdeck::Menus {

class WindowsTouchBlock final : public Core::ITouchBlockTarget {
public:
    using ManagersFinder = std::function<std::vector<Quillfern::UI::WindowsManager*>()>;

    // Without a finder the managers are those of Managers().
    explicit WindowsTouchBlock(ManagersFinder managers = {});

    // Off: each manager's root canvas group and the groups below it refuse touches
    // (Engine::UI::RefuseTouches). On: the groups turned off take touches again; groups that refused
    // them before the lock, or were hidden while it held, keep refusing.
    void SetTakesTouches(bool takesTouches) override;

    // Every windows manager in the loaded scenes: the menu, the game screen and the win screens each
    // have their own, and a lock taken by one flow must hold all of them.
    [[nodiscard]] static std::vector<Quillfern::UI::WindowsManager*> Managers();

    // The targets argument of an InputLocker that locks the windows of Managers().
    [[nodiscard]] static std::function<std::vector<Core::ITouchBlockTarget*>()> ForInputLocker();

private:
    ManagersFinder _managers;
    std::vector<Engine::UI::RefusedGroup> _refused;
};

}  // namespace Harrowdeck::Menus
