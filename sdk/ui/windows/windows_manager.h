#pragma once
// WindowsManager: the component on a scene's root canvas through which every
// screen is opened, closed and found. It makes window controllers lazily by
// type from the scene UI settings (template per device kind and
// orientation), caches controllers and views, drives the navigation stack,
// routes the back key and tells shown windows when the orientation flips.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/behaviour.h"
#include "sdk/core/i_localization_listener.h"
#include "sdk/core/screen/device_type.h"
#include "sdk/ui/windows/back_button_listener.h"
#include "sdk/ui/windows/i_windows_manager.h"
#include "sdk/ui/windows/navigation_stack.h"
#include "sdk/ui/windows/ui_scene_settings.h"

namespace Quillfern::UI {

class CanvasScalerUtil;

class WindowsManager : public Engine::Behaviour, public IWindowsManager, public IControllersFactory {
public:
    static constexpr const char* Tag = "[QuillUI]";
    using SettingsList = std::vector<std::shared_ptr<UiSceneSettingsBase>>;

    ~WindowsManager() override;

    // Null arguments take the defaults: a device-type provider that asks the
    // screen, a new stack, the scaler and back-key components of this object.
    void Initialize(SettingsList settings, std::shared_ptr<Core::IDeviceTypeProvider> deviceType,
                    Core::ILocalizationListener* localization, std::unique_ptr<NavigationStack> stack = nullptr,
                    CanvasScalerUtil* scaler = nullptr, IBackButtonListener* backButton = nullptr);
    [[nodiscard]] bool IsInitialized() const { return _isInitialized; }

    Core::Event<IWindowController*>& OpenWindow() override { return _openWindow; }
    Core::Event<IWindowController*>& WindowClosed() override { return _windowClosed; }
    Core::Event<QuillScreenOrientation>& OrientationChanged() override { return _orientationChanged; }
    static Core::Event<IWindowController*, IWindowsManager*>& OpenWindowStatic();
    static Core::Event<IWindowController*, IWindowsManager*>& WindowClosedStatic();

    [[nodiscard]] QuillScreenOrientation Orientation() const override { return _orientation; }
    [[nodiscard]] const Callback& OnEscape() const override { return _onEscape; }
    void SetOnEscape(Callback onEscape) override { _onEscape = std::move(onEscape); }
    [[nodiscard]] bool IsTablet() const override;

    [[nodiscard]] IWindowController* GetTop() const override { return _stack ? _stack->GetTop() : nullptr; }
    [[nodiscard]] bool IsTopPopup() const override { return _stack && _stack->IsTopPopup(); }
    template <typename M>
    [[nodiscard]] bool IsOpened() const {
        return _stack && _stack->IsOpened<M>();
    }

    // Null (stack and events untouched) when the window cannot be made.
    template <typename M>
    M* Open(bool isPopup = false, TransitionPtr transition = nullptr) {
        _onEscape = nullptr;
        return Opened(_stack ? _stack->Push<M>(isPopup, std::move(transition)) : nullptr);
    }
    template <typename M, typename T>
    M* Open(const T& value, bool isPopup = false, TransitionPtr transition = nullptr) {
        _onEscape = nullptr;
        return Opened(_stack ? _stack->Push<M, T>(value, isPopup, std::move(transition)) : nullptr);
    }
    template <typename M>
    M* BackToSelectWindow(TransitionPtr transition = nullptr) {
        _onEscape = nullptr;
        return Opened(_stack ? _stack->BackToSelectedWindow<M>(std::move(transition)) : nullptr);
    }
    template <typename M>
    bool Close(bool withOpenPrevious = true) {
        _onEscape = nullptr;
        return _stack && _stack->Close<M>(withOpenPrevious);
    }

    IWindowController* Back(TransitionPtr transition = nullptr) override;
    IWindowController* Back(int count, TransitionPtr transition) override;
    bool CloseTopmost(bool withOpenPrevious) override;
    void CloseAll() override;
    void Unload() override;

    AbstractWindowView* GetView(std::type_index type) override;
    using IWindowsManager::GetView;

    // Templates are looked up in the settings' list order, the first asset
    // that has one wins. Add appends; Insert puts the asset first, so its
    // templates win over those of the assets already registered (a live-ops
    // package's screens over the app's). Either leaves an asset that is
    // already in the list where it is; null is ignored.
    void AddUiSceneSettings(const std::shared_ptr<UiSceneSettingsBase>& settings);
    void InsertUiSceneSettings(const std::shared_ptr<UiSceneSettingsBase>& settings);
    void RemoveSceneSettings(const std::shared_ptr<UiSceneSettingsBase>& settings);

    std::shared_ptr<IWindowController> GetController(std::type_index type) override;
    template <typename M>
    M* GetController() {
        WindowTypeRegistry::Register<M>();
        return dynamic_cast<M*>(GetController(std::type_index(typeid(M))).get());
    }
    void UnloadController(const std::shared_ptr<IWindowController>& controller) override;

    // The back key was pressed: the screen's OnEscape, else Back.
    void BackKey();
    // Re-reads the screen's orientation; raises OrientationChanged on a flip.
    void CheckOrientation();

protected:
    void LateUpdate() override { CheckOrientation(); }
    void OnDestroy() override;

private:
    struct WindowViewInstance {
        std::type_index type;
        std::shared_ptr<AbstractWindowView> instance;
        QuillScreenOrientation orientation;
    };

    template <typename M>
    M* Opened(M* window) {
        if (window) {
            _openWindow.Raise(window);
            OpenWindowStatic().Raise(window, this);
        }
        return window;
    }
    [[nodiscard]] static QuillScreenOrientation ScreenOrientationNow();
    AbstractWindowViewController* FindViewControllerTemplate(std::type_index type);
    AbstractWindowView* FindViewTemplate(std::type_index type);
    std::shared_ptr<AbstractWindowView> MakeView(AbstractWindowView& tpl, std::type_index type);
    void OnStackWindowClosed(IWindowController* window);

    // Events first: windows cached below detach from them when they die.
    Core::Event<IWindowController*> _openWindow, _windowClosed;
    Core::Event<QuillScreenOrientation> _orientationChanged;
    SettingsList _settings;
    std::map<const UiSceneSettingsBase*, std::set<std::type_index>> _viewTypesPerSettings;
    std::shared_ptr<Core::IDeviceTypeProvider> _deviceType;
    Core::ILocalizationListener* _localization = nullptr;
    CanvasScalerUtil* _scaler = nullptr;
    IBackButtonListener* _backButton = nullptr;
    Callback _onEscape;
    bool _isInitialized = false;
    QuillScreenOrientation _orientation = QuillScreenOrientation::Portrait;
    std::vector<WindowViewInstance> _windowViews;
    std::map<std::type_index, std::shared_ptr<IWindowController>> _windowControllers;
    std::unique_ptr<NavigationStack> _stack;
};

}  // namespace Quillfern::UI
