#pragma once
// The lazy scene settings: device lists of entries that hold a reference to
// a window template loaded on first access, with the template's type name
// (and, for views, its supported orientations) recorded when the entry was
// filled, so lookups need not load anything. Views are matched by type and
// preferably by orientation: an entry recorded for the asked orientation
// first, then any entry of the type.

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "sdk/ui/windows/ui_scene_settings.h"
#include "sdk/ui/windows/window_type_registry.h"

namespace Quillfern::UI {

template <typename T>
class ViewData {
public:
    using Loader = std::function<std::shared_ptr<T>()>;

    // The referenced template, loaded on first access; null when unset.
    [[nodiscard]] std::shared_ptr<T> View() const {
        if (!_loaded && _loader) _loaded = _loader();
        return _loaded;
    }
    // A new reference; the recorded type name stays.
    void SetView(Loader loader) {
        _loader = std::move(loader);
        _loaded.reset();
    }
    // Sets the reference to a loaded template and records its type name.
    virtual void SetObject(std::shared_ptr<T> object) {
        TypeStr = object ? typeid(*object).name() : "";
        _loaded = object;
        _loader = [object] { return object; };
    }
    [[nodiscard]] bool IsSet() const { return static_cast<bool>(_loader); }
    // An entry recorded under the requested type (windows are requested by
    // their exact type).
    [[nodiscard]] bool IsSuitable(std::type_index type) const {
        if (!_loader || TypeStr.empty()) return false;
        const auto* info = WindowTypeRegistry::Find(type);
        return info && info->name == TypeStr;
    }
    virtual ~ViewData() = default;

    std::string TypeStr;

private:
    Loader _loader;
    mutable std::shared_ptr<T> _loaded;
};

using ViewDataWindowController = ViewData<AbstractWindowViewController>;
// Another template (a banner, a widget), recorded by its type name.
using ViewDataObject = ViewData<Engine::Component>;

class ViewDataWindow : public ViewData<AbstractWindowView> {
public:
    QuillScreenOrientation Orientation = QuillScreenOrientation::Nothing;

    void SetObject(std::shared_ptr<AbstractWindowView> object) override {
        ViewData::SetObject(object);
        if (object) Orientation = object->Orientation();
    }
    using ViewData::IsSuitable;
    // False when `orientation` has a flag the entry's orientations lack.
    [[nodiscard]] bool IsSuitable(std::type_index type, QuillScreenOrientation orientation) const {
        const auto asked = static_cast<int>(orientation), held = static_cast<int>(Orientation);
        if ((asked & ~held) != 0) return false;
        return IsSuitable(type);
    }
};

struct DeviceTemplatesLazy {
    std::vector<ViewDataWindow> Views;
    std::vector<ViewDataWindowController> ViewControllers;
    std::vector<ViewDataObject> Objects;

    [[nodiscard]] int FindViewIndex(std::type_index type, QuillScreenOrientation orientation) const;
    [[nodiscard]] int FindViewControllerIndex(std::type_index type) const;
    [[nodiscard]] std::shared_ptr<AbstractWindowView> GetView(std::type_index type,
                                                              QuillScreenOrientation orientation) const;
    [[nodiscard]] std::shared_ptr<AbstractWindowViewController> GetViewController(std::type_index type) const;
    // Every entry's template, loaded, empty ones included.
    [[nodiscard]] std::vector<std::shared_ptr<AbstractWindowView>> GetAllViews() const;
    [[nodiscard]] std::vector<std::shared_ptr<AbstractWindowViewController>> GetAllVc() const;
    // The first object entry recorded under the type, or -1.
    [[nodiscard]] int FindObjectIndex(std::type_index type) const;
    // That entry's template when it is an M; null otherwise.
    template <typename M>
    [[nodiscard]] std::shared_ptr<M> FindObject() const {
        WindowTypeRegistry::Register<M>();
        const int i = FindObjectIndex(std::type_index(typeid(M)));
        return i < 0 ? nullptr : std::dynamic_pointer_cast<M>(Objects[static_cast<std::size_t>(i)].View());
    }
    [[nodiscard]] std::vector<std::shared_ptr<Engine::Component>> GetAllObjects() const;
    // Records every set entry's type name (and orientations) again.
    void CollectData();
    void Clear();
};

class UiSceneSettingsLazy : public UiSceneSettingsBase {
public:
    DeviceTemplatesLazy phone, tablet;

    [[nodiscard]] AbstractWindowViewController* GetViewController(std::type_index type, bool isTablet) const override;
    [[nodiscard]] AbstractWindowView* GetView(std::type_index type, bool isTablet,
                                              QuillScreenOrientation orientation) const override;
    // In the device's list only; the entry keeps its recorded type name and
    // orientations. False when no entry has the type.
    bool ReplaceView(std::type_index type, ViewDataWindow::Loader view, bool isTablet);
    bool ReplaceViewController(std::type_index type, ViewDataWindowController::Loader vc, bool isTablet);
    using UiSceneSettingsBase::GetTemplate;
    // The device's object recorded under the type, then the other device's.
    [[nodiscard]] Engine::Component* GetTemplate(std::type_index type, bool isTablet) const override;
    // Every object entry of the device, loaded, empty ones included.
    [[nodiscard]] std::vector<Engine::Component*> GetAllTemplates(bool isTablet) const override;
    // The device's object entry recorded under the template's runtime type
    // gets a reference to it (keeping its recorded name); false when none.
    bool ReplaceTemplate(std::shared_ptr<Engine::Component> template_, bool isTablet);
    // Appends entries made from a plain asset's templates, per device.
    void CopyFrom(const UiSceneSettings* settings);
};

}  // namespace Quillfern::UI
