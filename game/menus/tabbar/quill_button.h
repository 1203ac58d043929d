#pragma once
// QuillButton: a small wrapper over the UI button of its object. Listeners
// are kept by the action they run (and the value handed to it), so the same
// action and value take the listener off again; UnsubscribeAll clears every
// click listener, the template's own too.
//
//   auto open = QuillButton::MakeAction<int>([](int tab) { ... });
//   button->Subscribe(open, 2);
//   button->Unsubscribe(open, 2);

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/behaviour.h"

namespace Engine::UI {
class Button;
}

namespace Harrowdeck::Menus {

class QuillButton : public Engine::Behaviour {
public:
    // An action's identity is the object it is held in, as a delegate's is.
    template <typename... Args>
    using Action = std::shared_ptr<const std::function<void(Args...)>>;
    template <typename... Args, typename F>
    [[nodiscard]] static Action<Args...> MakeAction(F f) {
        return std::make_shared<const std::function<void(Args...)>>(std::move(f));
    }

    QuillButton() = default;
    // A copy finds its own object's button and starts without listeners.
    QuillButton(const QuillButton& other) : Engine::Behaviour(other) {}

    virtual void Subscribe(const Action<>& action);
    template <typename M>
    void Subscribe(const Action<M>& action, M value) {
        if (!action) return;
        Add(action.get(), std::type_index(typeid(M)), value, [action, value] { (*action)(value); });
    }
    template <typename M>
    void Unsubscribe(const Action<M>& action, const M& value) {
        RemoveWhere(action.get(), std::type_index(typeid(M)), [&value](const std::any& held) {
            const auto* v = std::any_cast<M>(&held);
            return v && *v == value;
        });
    }
    virtual void Unsubscribe(const Action<>& action);
    virtual void UnsubscribeAll();
    void SetInteractable(bool interactable);

    // The button of this object (looked up again while it is missing).
    [[nodiscard]] Engine::UI::Button* Button();

protected:
    void Awake() override;

private:
    struct Listener {
        const void* action;
        std::type_index type;
        std::any value;
        std::uint64_t token;
    };
    void Add(const void* action, std::type_index type, std::any value, std::function<void()> call);
    void RemoveWhere(const void* action, std::type_index type, const std::function<bool(const std::any&)>& sameValue);

    Engine::UI::Button* _button = nullptr;
    std::vector<Listener> _listeners;
};

}  // namespace Harrowdeck::Menus
