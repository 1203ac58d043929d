#pragma once
// Scene UI settings: the window templates of a scene, per device kind
// (phone, tablet), found by window type and, for views, by the
// orientations each template supports.

#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/component.h"
#include "sdk/ui/windows/abstract_window_view.h"
#include "sdk/ui/windows/abstract_window_view_controller.h"
#include "sdk/ui/windows/window_type_registry.h"

namespace Quillfern::UI {

class UiSceneSettingsBase {
public:
    virtual ~UiSceneSettingsBase() = default;
    [[nodiscard]] virtual AbstractWindowViewController* GetViewController(std::type_index type,
                                                                          bool isTablet) const = 0;
    [[nodiscard]] virtual AbstractWindowView* GetView(std::type_index type, bool isTablet,
                                                      QuillScreenOrientation orientation) const = 0;
    // Another template (a banner, a widget) of the type or of a subclass;
    // none by default, for assets that hold windows only.
    [[nodiscard]] virtual Engine::Component* GetTemplate(std::type_index /*type*/, bool /*isTablet*/) const {
        return nullptr;
    }
    template <typename M>
    [[nodiscard]] M* GetTemplate(bool isTablet) const {
        WindowTypeRegistry::Register<M>();
        return dynamic_cast<M*>(GetTemplate(std::type_index(typeid(M)), isTablet));
    }
    // The device's other templates; none by default.
    [[nodiscard]] virtual std::vector<Engine::Component*> GetAllTemplates(bool /*isTablet*/) const { return {}; }
};

// The template lists of one device kind; entries may be empty.
struct DeviceTemplates {
    std::vector<std::shared_ptr<AbstractWindowView>> Windows;
    std::vector<std::shared_ptr<AbstractWindowViewController>> ViewControllers;
    // Other templates found by type (banners, widgets); empty when made.
    std::vector<std::shared_ptr<Engine::Component>> UiTemplates;

    // A template of the type that supports the orientation, else the first
    // of the type whatever its orientations.
    [[nodiscard]] AbstractWindowView* GetView(std::type_index type, QuillScreenOrientation orientation) const;
    [[nodiscard]] AbstractWindowViewController* GetViewController(std::type_index type) const;
    [[nodiscard]] int FindViewIndex(std::type_index type) const;
    [[nodiscard]] int FindViewControllerIndex(std::type_index type) const;
    // The first set entry of UiTemplates of the type or of a subclass.
    [[nodiscard]] Engine::Component* GetTemplate(std::type_index type) const;
};

class UiSceneSettings : public UiSceneSettingsBase {
public:
    DeviceTemplates phone, tablet;

    // The device's own list first, then the other device's.
    [[nodiscard]] AbstractWindowViewController* GetViewController(std::type_index type, bool isTablet) const override;
    [[nodiscard]] AbstractWindowView* GetView(std::type_index type, bool isTablet,
                                              QuillScreenOrientation orientation) const override;
    // Replaces the device's template of type M; true when one was replaced.
    bool ReplaceView(std::type_index type, std::shared_ptr<AbstractWindowView> view, bool isTablet);
    bool ReplaceViewController(std::type_index type, std::shared_ptr<AbstractWindowViewController> vc, bool isTablet);

    using UiSceneSettingsBase::GetTemplate;
    // The device's template of the type, then the other device's.
    [[nodiscard]] Engine::Component* GetTemplate(std::type_index type, bool isTablet) const override;
    // The device's set UiTemplates entries.
    [[nodiscard]] std::vector<Engine::Component*> GetAllTemplates(bool isTablet) const override;
    // In the device's UiTemplates only, the first entry whose runtime type is
    // exactly M takes the template's place; false when there is none.
    template <typename M>
    bool ReplaceTemplate(std::shared_ptr<M> template_, bool isTablet) {
        return ReplaceTemplate(std::type_index(typeid(M)), std::move(template_), isTablet);
    }
    bool ReplaceTemplate(std::type_index exactType, std::shared_ptr<Engine::Component> template_, bool isTablet);
};

// Asks its members in order. Members are asked for the orientation the
// aggregate was asked for (each still falls back to any orientation), so
// landscape templates are found through an aggregate too.
class UiSceneSettingsAggregate : public UiSceneSettingsBase {
public:
    std::vector<std::shared_ptr<UiSceneSettingsBase>> members;

    [[nodiscard]] AbstractWindowViewController* GetViewController(std::type_index type, bool isTablet) const override;
    [[nodiscard]] AbstractWindowView* GetView(std::type_index type, bool isTablet,
                                              QuillScreenOrientation orientation) const override;
    using UiSceneSettingsBase::GetTemplate;
    // The first member's answer.
    [[nodiscard]] Engine::Component* GetTemplate(std::type_index type, bool isTablet) const override;
    // The members' templates joined in list order.
    [[nodiscard]] std::vector<Engine::Component*> GetAllTemplates(bool isTablet) const override;
};

}  // namespace Quillfern::UI
