#pragma once
// EventCoreSettingsSceneScriptable: the framework's scene settings asset.
// It holds the framework's window templates for phones and tablets and
// answers the window manager's look-ups through the scene settings processor
// of the UI sub-controller, which links itself when it initialises; with no
// processor every look-up answers nothing. Templates cannot be replaced.

#include <memory>
#include <typeindex>
#include <vector>

#include "sdk/ui/windows/ui_scene_settings.h"

namespace Quillfern::Events::Core {

// What the UI sub-controller's scene settings processor answers.
class IEventsSceneSettingsProcessor {
public:
    virtual ~IEventsSceneSettingsProcessor() = default;
    [[nodiscard]] virtual UI::AbstractWindowViewController* GetViewController(std::type_index screenType,
                                                                              bool isTablet) const = 0;
    [[nodiscard]] virtual Engine::Component* GetTemplate(std::type_index templateType, bool isTablet) const = 0;
    [[nodiscard]] virtual UI::AbstractWindowView* GetView(std::type_index screenType, bool isTablet,
                                                          UI::QuillScreenOrientation orientation) const = 0;
};

class EventCoreSettingsSceneScriptable : public UI::UiSceneSettingsBase {
public:
    using Templates = std::vector<std::shared_ptr<UI::AbstractWindowViewController>>;

    EventCoreSettingsSceneScriptable() = default;
    EventCoreSettingsSceneScriptable(Templates vcsPhone, Templates vcsTablet)
        : _vcsPhone(std::move(vcsPhone)), _vcsTablet(std::move(vcsTablet)) {}

    [[nodiscard]] const Templates& VcsPhone() const { return _vcsPhone; }
    [[nodiscard]] const Templates& VcsTablet() const { return _vcsTablet; }

    // Set once, by the UI sub-controller's processor; null unlinks it.
    void SetProcessor(const IEventsSceneSettingsProcessor* processor) { _processor = processor; }

    [[nodiscard]] UI::AbstractWindowViewController* GetViewController(std::type_index screenType,
                                                                      bool isTablet) const override;
    [[nodiscard]] Engine::Component* GetTemplate(std::type_index templateType, bool isTablet) const override;
    template <typename T>
    [[nodiscard]] T* GetTemplate(bool isTablet) const {
        return dynamic_cast<T*>(GetTemplate(typeid(T), isTablet));
    }
    [[nodiscard]] UI::AbstractWindowView* GetView(std::type_index screenType, bool isTablet,
                                                  UI::QuillScreenOrientation orientation) const override;

    virtual bool ReplaceTemplate(const std::shared_ptr<Engine::Component>& /*value*/, bool /*isTablet*/) {
        return false;
    }
    virtual bool ReplaceViewController(const std::shared_ptr<UI::AbstractWindowViewController>& /*value*/,
                                       bool /*isTablet*/) {
        return false;
    }
    virtual bool ReplaceView(const std::shared_ptr<UI::AbstractWindowView>& /*value*/, bool /*isTablet*/) {
        return false;
    }
    [[nodiscard]] virtual std::vector<UI::AbstractWindowViewController*> GetAllVc(bool /*isTablet*/) const {
        return {};
    }
    [[nodiscard]] virtual std::vector<UI::AbstractWindowView*> GetAllView(bool /*isTablet*/) const { return {}; }
    [[nodiscard]] std::vector<Engine::Component*> GetAllTemplates(bool /*isTablet*/) const override { return {}; }

private:
    Templates _vcsPhone;
    Templates _vcsTablet;
    const IEventsSceneSettingsProcessor* _processor = nullptr;
};

}  // namespace Quillfern::Events::Core
