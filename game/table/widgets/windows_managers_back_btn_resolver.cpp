/*
 * Collects the scene's window managers once in Start and hands an Escape press to at most one of
 * them in Update. Start fills _wms and _listeners in step, so index i means the same manager in
 * both, and neither may be changed alone.
 */
#include "game/table/widgets/windows_managers_back_btn_resolver.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "game/rules/model/input_locker.h"
#include "sdk/ui/windows/back_button_listener.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::Widgets {

using Quillfern::UI::WindowsManager;

namespace {

int SortingOrderOf(const WindowsManager& manager) {
    auto canvas = manager.GetGameObject().GetComponentInParent<Engine::UI::Canvas>();
    // A manager without a canvas above it ranks as order 0.
    return canvas ? canvas->sortingOrder : 0;
}

}  // namespace

void WindowsManagersBackBtnResolver::Start() {
    _wms.clear();
    _listeners.clear();
    auto managers = Engine::FindObjectsOfType<WindowsManager>();
    // Stable, so managers of equal order keep the order they were found in.
    std::stable_sort(managers.begin(), managers.end(),
                     [](const auto& a, const auto& b) { return SortingOrderOf(*a) > SortingOrderOf(*b); });
    for (const auto& manager : managers) {
        _wms.emplace_back(manager);
        // Added even when there is no listener, to keep the indices aligned.
        _listeners.push_back(manager->GetGameObject().GetComponent<Quillfern::UI::IBackButtonListener>());
    }
}

std::vector<WindowsManager*> WindowsManagersBackBtnResolver::Managers() const {
    std::vector<WindowsManager*> alive;
    for (const auto& manager : _wms) {
        // Destroyed managers are left out, so positions here can differ from those in _wms.
        if (auto m = manager.Get()) alive.push_back(m.get());
    }
    return alive;
}

void WindowsManagersBackBtnResolver::Update() {
    const auto* locker = Core::InputLocker::Instance();
    // A press made during the lock is dropped, not kept for later.
    if ((locker && locker->IsLocked()) || !Engine::Input::Current().GetKeyDown(Engine::Input::KeyCode::Escape)) return;
    for (std::size_t i = 0; i < _wms.size(); ++i) {
        auto manager = _wms[i].Get();
        if (!manager) continue;
        auto* top = manager->GetTop();
        if (!top || !top->IsShown()) continue;
        auto listener = _listeners[i].lock();
        if (listener && listener->BackClick) listener->BackClick();
        return;
    }
}

}  // namespace Harrowdeck::Widgets
