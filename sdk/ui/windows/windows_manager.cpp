/*
 * Makes windows on demand, keeps them cached by type and hands navigation to the stack. A request
 * goes from the controller cache to the type registry, then to a template in the scene settings,
 * and the resulting clone is initialised before it is cached. Device kind and current orientation
 * help to pick templates, so Initialize reads the orientation before windows are made. Until
 * Initialize has supplied a stack, opening a window returns null. Navigation calls drop the escape
 * handler before they touch the stack.
 */
#include "sdk/ui/windows/windows_manager.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "sdk/core/q_debug.h"
#include "sdk/ui/layout/canvas_scaler_util.h"
#include "sdk/ui/windows/window_parts.h"

namespace Quillfern::UI {

namespace {
// Falls back to the compiler's own type name, so the error logs can still name a type that was
// never registered.
std::string NameOf(std::type_index type) {
    const auto* info = WindowTypeRegistry::Find(type);
    return info ? info->name : type.name();
}
const char* OrientationName(QuillScreenOrientation o) {
    return o == QuillScreenOrientation::Landscape ? "Landscape" : "Portrait";
}
}  // namespace

// Drops the stack before the controllers, while the views, settings and events they may reach
// still exist. It only releases references; the windows' own Unload runs from OnDestroy.
WindowsManager::~WindowsManager() {
    _stack.reset();
    _windowControllers.clear();
}

void WindowsManager::OnDestroy() {
    Unload();
}

// Created on the first call and shared by all managers in the process, which is why the manager is
// passed along as the second argument.
Core::Event<IWindowController*, IWindowsManager*>& WindowsManager::OpenWindowStatic() {
    static Core::Event<IWindowController*, IWindowsManager*> event;
    return event;
}

Core::Event<IWindowController*, IWindowsManager*>& WindowsManager::WindowClosedStatic() {
    static Core::Event<IWindowController*, IWindowsManager*> event;
    return event;
}

// The comparison is strict: 400x300 is landscape, 300x400 is portrait. The result is one of these
// two and never Everything.
QuillScreenOrientation WindowsManager::ScreenOrientationNow() {
    return Engine::Screen::Height() < Engine::Screen::Width() ? QuillScreenOrientation::Landscape
                                                              : QuillScreenOrientation::Portrait;
}

void WindowsManager::Initialize(SettingsList settings, std::shared_ptr<Core::IDeviceTypeProvider> deviceType,
                                Core::ILocalizationListener* localization, std::unique_ptr<NavigationStack> stack,
                                CanvasScalerUtil* scaler, IBackButtonListener* backButton) {
    // Has to come first: a repeated Initialize needs the old stack and controllers to unload the
    // earlier windows before both are replaced.
    Unload();
    _orientation = ScreenOrientationNow();
    _settings = std::move(settings);
    _stack = stack ? std::move(stack) : std::make_unique<NavigationStack>(*this);
    _deviceType = deviceType ? std::move(deviceType) : std::make_shared<Core::DeviceTypeProvider>();
    // The localization, scaler and back listener are held as plain pointers, so their owners must
    // keep them alive while this manager uses them.
    _localization = localization;
    _scaler = scaler ? scaler : GetComponent<CanvasScalerUtil>().get();
    _windowControllers.clear();
    _viewTypesPerSettings.clear();
    _windowViews.clear();
    // With neither an argument nor a listener on this object the pointer stays null and the back
    // key is simply not wired.
    _backButton = backButton ? backButton : FindPart<IBackButtonListener>(GetGameObject());
    // Set on the stack after it is chosen, so a stack passed in by the caller reports its closes
    // here just like the default one.
    _stack->WindowClosed = [this](IWindowController* window) { OnStackWindowClosed(window); };
    if (_backButton) _backButton->BackClick = [this] { BackKey(); };
    _isInitialized = true;
}

// Before Initialize there is no provider and the device counts as a phone.
bool WindowsManager::IsTablet() const {
    return _deviceType && _deviceType->IsTablet();
}

// The escape handler is dropped even when there is nothing to go back to. Opened raises the open
// events only if Pop returns a window.
IWindowController* WindowsManager::Back(TransitionPtr transition) {
    _onEscape = nullptr;
    if (!_stack || !_stack->GetTop()) return nullptr;
    return Opened(_stack->Pop(std::move(transition), true));
}

IWindowController* WindowsManager::Back(int count, TransitionPtr transition) {
    _onEscape = nullptr;
    if (!_stack || !_stack->GetTop()) return nullptr;
    return Opened(_stack->Pop(count, std::move(transition)));
}

// The result comes from the closed flag, because Pop returns the window that opens and that can be
// null even though one was closed.
bool WindowsManager::CloseTopmost(bool withOpenPrevious) {
    _onEscape = nullptr;
    if (!_stack) return false;
    bool closed = false;
    _stack->Pop(nullptr, withOpenPrevious, &closed);
    return closed;
}

void WindowsManager::CloseAll() {
    _onEscape = nullptr;
    if (_stack) _stack->CloseAll();
}

// While an escape handler is set it takes the press alone, and Back does not run.
void WindowsManager::BackKey() {
    if (_onEscape) {
        _onEscape();
        return;
    }
    Back();
}

// The closing methods here raise nothing themselves. This callback does, first for listeners of
// this manager, then for those of all managers.
void WindowsManager::OnStackWindowClosed(IWindowController* window) {
    _windowClosed.Raise(window);
    WindowClosedStatic().Raise(window, this);
}

void WindowsManager::AddUiSceneSettings(const std::shared_ptr<UiSceneSettingsBase>& settings) {
    // Compares pointers, so two separate assets with equal content both get in.
    if (settings && std::find(_settings.begin(), _settings.end(), settings) == _settings.end())
        _settings.push_back(settings);
}

void WindowsManager::InsertUiSceneSettings(const std::shared_ptr<UiSceneSettingsBase>& settings) {
    if (settings && std::find(_settings.begin(), _settings.end(), settings) == _settings.end())
        _settings.insert(_settings.begin(), settings);
}

void WindowsManager::RemoveSceneSettings(const std::shared_ptr<UiSceneSettingsBase>& settings) {
    auto it = std::find(_settings.begin(), _settings.end(), settings);
    if (it == _settings.end()) return;
    _settings.erase(it);
    // An entry exists only once the asset has supplied a template; without one there is nothing to
    // unload.
    auto names = _viewTypesPerSettings.find(settings.get());
    if (names == _viewTypesPerSettings.end()) return;
    // Collected first because UnloadController erases from the map this loop walks. The shared
    // pointers also keep each controller alive until its Unload has run.
    std::vector<std::shared_ptr<IWindowController>> supplied;
    for (const auto& [type, controller] : _windowControllers)
        if (names->second.contains(controller->ViewType())) supplied.push_back(controller);
    for (const auto& controller : supplied) {
        if (_stack) _stack->Unload(controller);
        UnloadController(controller);
    }
    _viewTypesPerSettings.erase(settings.get());
}

AbstractWindowViewController* WindowsManager::FindViewControllerTemplate(std::type_index type) {
    for (const auto& s : _settings) {
        // Initialize takes the list unfiltered, so it may hold null entries.
        if (!s) continue;
        if (auto* found = s->GetViewController(type, IsTablet())) {
            // Notes the template's concrete type under its asset. RemoveSceneSettings compares
            // this with each controller's ViewType to find the windows that came from that asset.
            _viewTypesPerSettings[s.get()].insert(std::type_index(typeid(*found)));
            return found;
        }
    }
    Core::QDebug::LogE(Tag, std::string(Tag) + " no template for view controller " + NameOf(type));
    return nullptr;
}

AbstractWindowView* WindowsManager::FindViewTemplate(std::type_index type) {
    for (const auto& s : _settings) {
        if (!s) continue;
        // Unlike view controllers, plain views are also chosen by orientation, so a phone at
        // 400x300 asks for a landscape template.
        if (auto* found = s->GetView(type, IsTablet(), _orientation)) {
            _viewTypesPerSettings[s.get()].insert(std::type_index(typeid(*found)));
            return found;
        }
    }
    Core::QDebug::LogE(
        Tag, std::string(Tag) + " no template for view " + NameOf(type) + " in " + OrientationName(_orientation));
    return nullptr;
}

std::shared_ptr<AbstractWindowView> WindowsManager::MakeView(AbstractWindowView& tpl, std::type_index type) {
    auto object = Engine::Instantiate(tpl.GetGameObject(), &GetTransform());
    // Templates may be kept inactive, and the clone has to be switched on explicitly.
    object->SetActive(true);
    auto view = object->GetComponent<AbstractWindowView>();
    view->Init();
    // Records the orientation the view was made in, not the range its template covers. A view made
    // in portrait from an Everything template is stored as Portrait.
    _windowViews.push_back({type, view, _orientation});
    return view;
}

// Failures return null and cache nothing, so a later call tries again, for example after another
// asset was added.
std::shared_ptr<IWindowController> WindowsManager::GetController(std::type_index type) {
    if (auto cached = _windowControllers.find(type); cached != _windowControllers.end()) return cached->second;
    const auto* info = WindowTypeRegistry::Find(type);
    if (!info) {
        Core::QDebug::LogE(Tag, std::string(Tag) + " unknown window type " + NameOf(type));
        return nullptr;
    }
    std::shared_ptr<IWindowController> controller;
    std::shared_ptr<AbstractWindowView> view;
    // A view controller is itself a component on the cloned template. A plain controller is built
    // by the registry's factory and paired with a separate view.
    if (info->isViewController) {
        auto* tpl = FindViewControllerTemplate(type);
        if (!tpl) return nullptr;
        auto object = Engine::Instantiate(tpl->GetGameObject(), &GetTransform());
        object->SetActive(true);
        for (const auto& c : object->Components()) {
            if (info->matches && info->matches(*c)) {
                controller = std::dynamic_pointer_cast<AbstractWindowViewController>(c);
                break;
            }
        }
        if (!controller) return nullptr;
    } else {
        if (!info->create) {
            Core::QDebug::LogE(Tag, std::string(Tag) + " IWindowController: " + info->name +
                                        " hasn't public parameterless constructor");
            return nullptr;
        }
        controller = info->create();
        const auto viewType = controller->ViewType();
        for (const auto& record : _windowViews) {
            // A view already made for this type is reused if it was made in the current
            // orientation.
            if (record.type == viewType && SharesFlag(record.orientation, _orientation)) {
                view = record.instance;
                break;
            }
        }
        if (!view) {
            auto* tpl = FindViewTemplate(viewType);
            if (!tpl) return nullptr;
            view = MakeView(*tpl, viewType);
        }
    }
    // For a view controller the view argument is null. Caching follows Init, so a lookup during
    // Init does not find this controller yet.
    controller->Init(this, view.get(), _localization);
    _windowControllers[type] = controller;
    return controller;
}

AbstractWindowView* WindowsManager::GetView(std::type_index type) {
    // The template is looked up even if a view exists, since its orientation decides which view
    // fits. After a flip from portrait to landscape and back, the portrait template matches the
    // first view again.
    auto* tpl = FindViewTemplate(type);
    if (!tpl) return nullptr;
    for (const auto& record : _windowViews)
        if (record.type == type && SharesFlag(record.orientation, tpl->Orientation())) return record.instance.get();
    return MakeView(*tpl, type).get();
}

void WindowsManager::UnloadController(const std::shared_ptr<IWindowController>& controller) {
    if (!controller) return;
    auto it = std::find_if(_windowControllers.begin(), _windowControllers.end(),
                           [&](const auto& kv) { return kv.second == controller; });
    if (it != _windowControllers.end()) {
        auto* viewObject = controller->GetView();
        auto record = std::find_if(_windowViews.begin(), _windowViews.end(), [&](const WindowViewInstance& r) {
            return r.instance && r.instance->GameObjectOrNull() == viewObject;
        });
        if (record != _windowViews.end()) _windowViews.erase(record);
        const auto viewType = controller->ViewType();
        _windowControllers.erase(it);
        for (auto& [settings, names] : _viewTypesPerSettings) names.erase(viewType);
    }
    // Runs for controllers that were not cached too, and after the caches have let go, so a lookup
    // made during Unload cannot return this one.
    controller->Unload();
}

void WindowsManager::Unload() {
    if (_stack) _stack->Unload();
    for (const auto& [type, controller] : _windowControllers) {
        const auto viewType = controller->ViewType();
        // Takes the views of this type for both orientations, including one that a rotation left
        // hidden.
        std::erase_if(_windowViews, [&](const WindowViewInstance& r) {
            if (r.type != viewType) return false;
            // The controller's own Unload below asks again; the view object is
            // destroyed once.
            if (r.instance) DestroyOnce(r.instance->GameObjectOrNull());
            return true;
        });
        controller->Unload();
    }
    _windowControllers.clear();
    _viewTypesPerSettings.clear();
}

void WindowsManager::CheckOrientation() {
    if (!_isInitialized) return;
    const auto now = ScreenOrientationNow();
    if (now == _orientation) return;
    // Updated before the event, because listeners that ask for a view get one chosen by this
    // field.
    _orientation = now;
    // Scaler and layout are brought up to date before the event, so listeners work with the new
    // canvas size.
    if (_scaler) _scaler->ApplyDefaultReferenceResolution();
    if (auto* rect = dynamic_cast<Engine::UI::RectTransform*>(&GetTransform()))
        Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    Engine::UI::Canvas::ForceUpdateCanvases();
    _orientationChanged.Raise(now);
}

}  // namespace Quillfern::UI
