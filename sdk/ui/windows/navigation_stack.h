#pragma once
// NavigationStack: the stack of open windows. It decides which window is
// visible and which takes input, runs the hide/show/subscribe/close sequence
// of every push and pop (a normal window replaces the one below it, a popup
// is drawn over it, a transition animates both), reports every window it
// takes out of view through WindowClosed, and unloads one-off windows when
// they close. A sequence can span frames (animations); while one runs the
// stack is busy and Pop(transition, withOpenPrevious) refuses.

#include <functional>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <vector>

#include "sdk/core/lifetime.h"
#include "sdk/ui/windows/window_type_registry.h"
#include "sdk/ui/windows/window_types.h"

namespace Quillfern::UI {

class NavigationStack {
public:
    using ControllerPtr = std::shared_ptr<IWindowController>;
    using TransitionPtr = std::shared_ptr<IWindowTransition>;

    explicit NavigationStack(IControllersFactory& factory) : _factory(factory) {}

    WindowEventHandler WindowClosed;

    [[nodiscard]] IWindowController* GetTop() const;
    [[nodiscard]] bool IsTopPopup() const;
    [[nodiscard]] bool IsBusy() const { return _isTransition; }
    [[nodiscard]] std::size_t Count() const { return _list.size(); }

    template <typename M>
    [[nodiscard]] bool IsOpened() const {
        for (const auto& e : _list)
            if (dynamic_cast<M*>(e->controller.get())) return true;
        return false;
    }

    // Pushes the window of type M (a second entry when it is already on top).
    template <typename M>
    M* Push(bool isPopup, TransitionPtr transition) {
        auto controller = FindOrCreate<M>();
        if (!controller) return nullptr;
        PushShared(controller, std::type_index(typeid(M)), isPopup, std::move(transition));
        return dynamic_cast<M*>(controller.get());
    }

    // Opens the window with a value and pushes it; when it is already on top
    // only returns it. Throws std::invalid_argument when M is not an IOpen<T>.
    template <typename M, typename T>
    M* Push(const T& value, bool isPopup, TransitionPtr transition) {
        auto controller = FindOrCreate<M>();
        if (!controller) return nullptr;
        if (_top && _top->controller == controller) return dynamic_cast<M*>(controller.get());
        auto* open = dynamic_cast<IOpen<T>*>(controller.get());
        if (!open) throw std::invalid_argument("This window need to inherited from IOpen<T> class for open");
        open->Open(value);
        PushShared(controller, std::type_index(typeid(M)), isPopup, std::move(transition));
        return dynamic_cast<M*>(controller.get());
    }

    // Back to the topmost window of type M; null when there is none.
    template <typename M>
    M* BackToSelectedWindow(TransitionPtr transition) {
        return dynamic_cast<M*>(BackTo(IsA<M>(), std::move(transition)));
    }

    // Pops the top. withOpenPrevious false closes the top only. Null when
    // busy (nothing changes) or when no window became the top.
    // `closed` (optional) tells whether a window was taken off.
    IWindowController* Pop(TransitionPtr transition, bool withOpenPrevious, bool* closed = nullptr);
    // Goes back `count` windows; a count below 1 is a no-op returning the top.
    IWindowController* Pop(int count, TransitionPtr transition);

    // Closes the window of type M wherever it stands; true only when a window
    // was really taken off (a pop refused because the stack is busy is false).
    template <typename M>
    bool Close(bool withOpenPrevious) {
        return CloseWhere(IsA<M>(), withOpenPrevious);
    }
    void CloseAll();
    // Drops every entry of the controller and unloads it (its settings left).
    void Unload(const ControllerPtr& controller);
    // Unloads every window and empties the stack.
    void Unload();

private:
    // One stack entry. It keeps its window's type after the controller was
    // unloaded, so the window can be made again when the entry is back on top.
    struct NavigationObject {
        ControllerPtr controller;
        bool IsPopup = false;
        TransitionPtr Transition;
        std::type_index ControllerType{typeid(void)};
    };
    using NavigationObjectPtr = std::shared_ptr<NavigationObject>;
    using Match = std::function<bool(const NavigationObject&)>;

    template <typename M>
    static Match IsA() {
        return [](const NavigationObject& e) {
            return e.controller ? dynamic_cast<M*>(e.controller.get()) != nullptr
                                : e.ControllerType == std::type_index(typeid(M));
        };
    }
    template <typename M>
    ControllerPtr FindOrCreate() {
        for (const auto& e : _list)
            if (e->controller && dynamic_cast<M*>(e->controller.get())) return e->controller;
        WindowTypeRegistry::Register<M>();
        return _factory.GetController(std::type_index(typeid(M)));
    }

    // Sequence completions run later; they check that the stack still lives.
    [[nodiscard]] std::function<void()> Guard(std::function<void()> body) const {
        return _lifetime.Guard(std::move(body));
    }
    void CloseTop();
    void PushShared(const ControllerPtr& controller, std::type_index type, bool isPopup, TransitionPtr transition);
    IWindowController* BackTo(const Match& match, TransitionPtr transition);
    bool CloseWhere(const Match& match, bool withOpenPrevious);
    // Hides the old top and shows the new one, with or without a transition
    // (the common tail of the multi-window pops).
    // Shows the new window at once, runs the transition, and at its end hides
    // the old one (kept visible when the new one is a popup) and subscribes the new.
    void RunTransition(const NavigationObjectPtr& old, const ControllerPtr& oldController,
                       const ControllerPtr& newController, IWindowTransition& transition, bool overPopup);
    void SubscribeIfTop(const ControllerPtr& controller);
    void FinishSwitch(const NavigationObjectPtr& oldEntry, const TransitionPtr& transition);
    ControllerPtr GetCurrentOrNew(NavigationObject& entry);
    void OnWindowClosed(const NavigationObjectPtr& entry);
    void UnloadEntry(NavigationObject& entry);
    void UnloadController_Internal(const ControllerPtr& controller);
    void ShowNavigationObject(const NavigationObjectPtr& entry, bool playAnimation);
    void RemoveEntry(const NavigationObjectPtr& entry);
    static Engine::GameObject* ViewOf(const ControllerPtr& controller) {
        return controller ? controller->GetView() : nullptr;
    }

    IControllersFactory& _factory;
    std::vector<NavigationObjectPtr> _list;
    NavigationObjectPtr _top;
    bool _isTransition = false;
    // A whole-stack unload is running (see Unload).
    bool _unloading = false;
    Core::Lifetime _lifetime;
};

}  // namespace Quillfern::UI
