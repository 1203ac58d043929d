/*
 * Turns touches off and on for whole trees of windows. Turning them off records which groups were
 * changed, and turning them on restores just those and empties the record, so the two calls work
 * as a pair.
 */
#include "game/menus/common/windows_touch_block.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::Menus {

using Quillfern::UI::WindowsManager;

WindowsTouchBlock::WindowsTouchBlock(ManagersFinder managers) : _managers(std::move(managers)) {}

void WindowsTouchBlock::SetTakesTouches(bool takesTouches) {
    if (takesTouches) {
        Engine::UI::RestoreTouches(_refused);
        _refused.clear();
        return;
    }
    for (WindowsManager* manager : _managers ? _managers() : Managers()) {
        if (manager == nullptr) continue;
        auto refused = Engine::UI::RefuseTouches(manager->GetGameObject());
        // Appended, not assigned: a second call to turn touches off keeps the groups recorded by
        // the first.
        _refused.insert(_refused.end(), refused.begin(), refused.end());
    }
}

std::vector<WindowsManager*> WindowsTouchBlock::Managers() {
    std::vector<WindowsManager*> found;
    if (!Engine::World::Current()) return found;
    for (const auto& manager : Engine::FindObjectsOfType<WindowsManager>()) found.push_back(manager.get());
    return found;
}

std::function<std::vector<Core::ITouchBlockTarget*>()> WindowsTouchBlock::ForInputLocker() {
    // The returned function owns the block, so the raw pointer it hands out is valid as long as a
    // copy of that function lives. Each call yields this same block and its record.
    auto block = std::make_shared<WindowsTouchBlock>();
    return [block] { return std::vector<Core::ITouchBlockTarget*>{block.get()}; };
}

}  // namespace Harrowdeck::Menus
