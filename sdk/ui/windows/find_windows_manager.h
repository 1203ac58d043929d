#pragma once
// The windows manager a window's element belongs to (the nearest one on the
// element's object or its parents: windows are made under their manager),
// and a scoped subscription to its orientation changes.

#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "sdk/ui/windows/i_windows_manager.h"

namespace Quillfern::UI {

[[nodiscard]] inline IWindowsManager* FindWindowsManager(Engine::GameObject& object) {
    for (Engine::Transform* t = &object.GetTransform(); t; t = t->Parent())
        if (auto m = t->GetGameObject().GetComponent<IWindowsManager>()) return m.get();
    return nullptr;
}

class OrientationSubscription {
public:
    void Subscribe(IWindowsManager& manager, std::function<void(QuillScreenOrientation)> handler) {
        _token = manager.OrientationChanged().Subscribe(std::move(handler));
    }
    void Unsubscribe() { _token.Reset(); }
    [[nodiscard]] bool IsSubscribed() const { return _token.Active(); }

private:
    Core::Subscription _token;
};

}  // namespace Quillfern::UI
