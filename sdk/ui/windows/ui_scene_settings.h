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

namespace Quillfern::UI {

class UiSceneSettingsBase {
public:
    virtual ~UiSceneSettingsBase() = default;
    [[nodiscard]] virtual AbstractWindowViewController* GetViewController(std::type_index type,
                                                                          bool isTablet) const = 0;
    [[nodiscard]] virtual AbstractWindowView* GetView(std::type_index type, bool isTablet,
                                                      QuillScreenOrientation orientation) const = 0;
};

// The template lists of one device kind; entries may be empty.
struct DeviceTemplates {
    std::vector<std::shared_ptr<AbstractWindowView>> Windows;
    std::vector<std::shared_ptr<AbstractWindowViewController>> ViewControllers;

    // A template of the type that supports the orientation, else the first
    // of the type whatever its orientations.
    [[nodiscard]] AbstractWindowView* GetView(std::type_index type, QuillScreenOrientation orientation) const;
    [[nodiscard]] AbstractWindowViewController* GetViewController(std::type_index type) const;
    [[nodiscard]] int FindViewIndex(std::type_index type) const;
    [[nodiscard]] int FindViewControllerIndex(std::type_index type) const;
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
};

}  // namespace Quillfern::UI
