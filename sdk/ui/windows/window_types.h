#pragma once
// The contracts through which the navigation stack and the windows manager
// drive windows, and the small types they share.

#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>

#include "sdk/core/event.h"
#include "sdk/core/status_bar_style.h"

namespace Engine {
class GameObject;
}

namespace Quillfern::Core {
class ILocalizationListener;
}

namespace Quillfern::UI {

enum class QuillScreenOrientation : std::int32_t { Nothing = 0, Portrait = 1, Landscape = 2, Everything = 3 };
[[nodiscard]] inline bool SharesFlag(QuillScreenOrientation a, QuillScreenOrientation b) {
    return (static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b)) != 0;
}

enum class QuillUiMultiTouch : std::int32_t { Ignore = 0, Enabled = 1, Disabled = 2 };

using Callback = std::function<void()>;
inline void Run(const Callback& callback) {
    if (callback) callback();
}

class IWindowController;
class IWindowsManager;
class SafeAreaBase;
using WindowEventHandler = std::function<void(IWindowController*)>;
using WindowEventStaticHandler = std::function<void(IWindowController*, IWindowsManager*)>;

// Animates two windows (scene objects) and calls onComplete once at its end.
class IWindowTransition {
public:
    virtual ~IWindowTransition() = default;
    virtual void Transition(Engine::GameObject* oldWindow, Engine::GameObject* newWindow, Callback onComplete) = 0;
};

// Components on a window's object: run the logic when the window must
// become visible (invisible), call onComplete when the animation ends.
class IShowAnimation {
public:
    virtual ~IShowAnimation() = default;
    virtual void PlayShow(Callback showLogic, Callback onComplete) = 0;
};
class IHideAnimation {
public:
    virtual ~IHideAnimation() = default;
    virtual void PlayHide(Callback hideLogic, Callback onComplete) = 0;
};

// A window that takes an argument when it is opened.
template <typename T>
class IOpen {
public:
    virtual ~IOpen() = default;
    virtual void Open(const T& value) = 0;
};

class IWindowView {
public:
    virtual ~IWindowView() = default;
    [[nodiscard]] virtual QuillUiMultiTouch MultiTouch() const = 0;
    [[nodiscard]] virtual bool IsStatusBar() const = 0;
    [[nodiscard]] virtual Core::StatusBarStyle StatusBar() const = 0;
    [[nodiscard]] virtual bool IsOneOff() const = 0;
    [[nodiscard]] virtual SafeAreaBase* SafeArea() const = 0;
    [[nodiscard]] virtual QuillScreenOrientation Orientation() const = 0;
    virtual void SetOrientation(QuillScreenOrientation orientation) = 0;
    virtual void Init() = 0;
    virtual void Show(bool playAnimation, Callback onComplete) = 0;
    virtual void Hide(bool playAnimation, Callback onComplete) = 0;
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
    virtual void SetFinalizeCallback(Callback callback) = 0;
    virtual void Unload() = 0;
};

class IWindowController {
public:
    virtual ~IWindowController() = default;
    [[nodiscard]] virtual QuillUiMultiTouch MultiTouch() const = 0;
    [[nodiscard]] virtual bool IsStatusBar() const = 0;
    [[nodiscard]] virtual Core::StatusBarStyle StatusBar() const = 0;
    [[nodiscard]] virtual bool IsSubscribed() const = 0;
    [[nodiscard]] virtual bool IsShown() const = 0;
    [[nodiscard]] virtual bool IsOneOff() const = 0;
    [[nodiscard]] virtual SafeAreaBase* SafeArea() const = 0;
    [[nodiscard]] virtual std::shared_ptr<IWindowTransition> DefaultOpenTransaction() const = 0;
    virtual void SetDefaultOpenTransaction(std::shared_ptr<IWindowTransition> transition) = 0;
    [[nodiscard]] virtual std::shared_ptr<IWindowTransition> DefaultCloseTransaction() const = 0;
    virtual void SetDefaultCloseTransaction(std::shared_ptr<IWindowTransition> transition) = 0;
    [[nodiscard]] virtual std::type_index ViewType() const = 0;
    virtual void Init(IWindowsManager* manager, IWindowView* view, Core::ILocalizationListener* localization) = 0;
    [[nodiscard]] virtual Engine::GameObject* GetView() const = 0;
    [[nodiscard]] virtual std::string ScreenId() const = 0;
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
    virtual void Show(bool playAnimation, Callback onComplete) = 0;
    virtual void Hide(bool beforePopup, bool playAnimation, Callback onComplete) = 0;
    virtual void Unload() = 0;
};

// Marks a controller whose template is itself the window.
class IWindowViewController : public IWindowController {};

class IControllersFactory {
public:
    virtual ~IControllersFactory() = default;
    // A controller of the type, created on first request; null when it
    // cannot be made (unknown type or no template).
    virtual std::shared_ptr<IWindowController> GetController(std::type_index type) = 0;
    virtual void UnloadController(const std::shared_ptr<IWindowController>& controller) = 0;
};

// The platform's multi-touch switch, which windows set while they take input.
struct MultiTouchSwitch {
    static bool& Enabled() {
        static bool enabled = true;
        return enabled;
    }
};

}  // namespace Quillfern::UI
