#pragma once
// IWindowsManager: how every screen opens, closes and finds windows. The
// typed operations are templates over the few virtual ones.

#include <memory>
#include <typeindex>

#include "sdk/core/event.h"
#include "sdk/core/screen/device_type.h"
#include "sdk/ui/windows/window_type_registry.h"
#include "sdk/ui/windows/window_types.h"

namespace Quillfern::UI {

class AbstractWindowView;

class IWindowsManager : public Core::IDeviceTypeProvider {
public:
    using TransitionPtr = std::shared_ptr<IWindowTransition>;

    virtual Core::Event<IWindowController*>& OpenWindow() = 0;
    virtual Core::Event<IWindowController*>& WindowClosed() = 0;
    virtual Core::Event<QuillScreenOrientation>& OrientationChanged() = 0;
    [[nodiscard]] virtual QuillScreenOrientation Orientation() const = 0;
    [[nodiscard]] virtual const Callback& OnEscape() const = 0;
    virtual void SetOnEscape(Callback onEscape) = 0;

    // The window on top, none when nothing is open.
    [[nodiscard]] virtual IWindowController* GetTop() const = 0;
    // A window is on top and was opened as a popup.
    [[nodiscard]] virtual bool IsTopPopup() const = 0;

    virtual IWindowController* Back(TransitionPtr transition = nullptr) = 0;
    virtual IWindowController* Back(int count, TransitionPtr transition) = 0;
    // True when a window was closed.
    virtual bool CloseTopmost(bool withOpenPrevious) = 0;
    virtual void CloseAll() = 0;
    virtual void Unload() = 0;

    // A view instance of `type` for the current device and orientation.
    virtual AbstractWindowView* GetView(std::type_index type) = 0;
    template <typename M>
    M* GetView() {
        WindowTypeRegistry::Register<M>();
        return dynamic_cast<M*>(GetView(std::type_index(typeid(M))));
    }
};

}  // namespace Quillfern::UI
