#pragma once
// The windows manager a window's element belongs to (the nearest one on the
// element's object or its parents: windows are made under their manager),
// and a scoped subscription to its orientation changes that is dropped only
// while the manager still lives.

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
    OrientationSubscription() = default;
    OrientationSubscription(const OrientationSubscription&) = delete;
    OrientationSubscription& operator=(const OrientationSubscription&) = delete;
    ~OrientationSubscription() { Unsubscribe(); }

    void Subscribe(IWindowsManager& manager, std::function<void(QuillScreenOrientation)> handler) {
        Unsubscribe();
        _manager = &manager;
        _isComponent = false;
        if (auto* component = dynamic_cast<Engine::Component*>(&manager)) {
            _isComponent = true;
            _host = Engine::Handle<Engine::Component>(*component);
        }
        _token = manager.OrientationChanged().Subscribe(std::move(handler));
    }
    void Unsubscribe() {
        if (!_manager) return;
        if (!_isComponent || _host.IsAlive()) _manager->OrientationChanged().Unsubscribe(_token);
        _manager = nullptr;
    }
    [[nodiscard]] bool IsSubscribed() const { return _manager != nullptr; }

private:
    IWindowsManager* _manager = nullptr;
    Engine::Handle<Engine::Component> _host;
    bool _isComponent = false;
    Core::EventToken _token = 0;
};

}  // namespace Quillfern::UI
