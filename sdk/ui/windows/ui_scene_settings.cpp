#include "sdk/ui/windows/ui_scene_settings.h"

#include "sdk/ui/windows/window_type_registry.h"

namespace Quillfern::UI {

namespace {
bool IsOf(const Engine::Component* template_, std::type_index type) {
    if (!template_) return false;
    const auto* info = WindowTypeRegistry::Find(type);
    if (info && info->matches) return info->matches(*template_);
    return std::type_index(typeid(*template_)) == type;
}

template <typename List>
int FindIndex(const List& list, std::type_index type) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (IsOf(list[i].get(), type)) return static_cast<int>(i);
    return -1;
}
}  // namespace

AbstractWindowView* DeviceTemplates::GetView(std::type_index type, QuillScreenOrientation orientation) const {
    for (const auto& w : Windows)
        if (IsOf(w.get(), type) && SharesFlag(w->Orientation(), orientation)) return w.get();
    const int any = FindViewIndex(type);
    return any < 0 ? nullptr : Windows[static_cast<std::size_t>(any)].get();
}

AbstractWindowViewController* DeviceTemplates::GetViewController(std::type_index type) const {
    const int i = FindViewControllerIndex(type);
    return i < 0 ? nullptr : ViewControllers[static_cast<std::size_t>(i)].get();
}

int DeviceTemplates::FindViewIndex(std::type_index type) const {
    return FindIndex(Windows, type);
}
int DeviceTemplates::FindViewControllerIndex(std::type_index type) const {
    return FindIndex(ViewControllers, type);
}
Engine::Component* DeviceTemplates::GetTemplate(std::type_index type) const {
    const int i = FindIndex(UiTemplates, type);
    return i < 0 ? nullptr : UiTemplates[static_cast<std::size_t>(i)].get();
}

AbstractWindowViewController* UiSceneSettings::GetViewController(std::type_index type, bool isTablet) const {
    if (auto* own = (isTablet ? tablet : phone).GetViewController(type)) return own;
    return (isTablet ? phone : tablet).GetViewController(type);
}

AbstractWindowView* UiSceneSettings::GetView(std::type_index type, bool isTablet,
                                             QuillScreenOrientation orientation) const {
    if (auto* own = (isTablet ? tablet : phone).GetView(type, orientation)) return own;
    return (isTablet ? phone : tablet).GetView(type, orientation);
}

bool UiSceneSettings::ReplaceView(std::type_index type, std::shared_ptr<AbstractWindowView> view, bool isTablet) {
    auto& list = (isTablet ? tablet : phone);
    const int i = list.FindViewIndex(type);
    if (i < 0) return false;
    list.Windows[static_cast<std::size_t>(i)] = std::move(view);
    return true;
}

bool UiSceneSettings::ReplaceViewController(std::type_index type, std::shared_ptr<AbstractWindowViewController> vc,
                                            bool isTablet) {
    auto& list = (isTablet ? tablet : phone);
    const int i = list.FindViewControllerIndex(type);
    if (i < 0) return false;
    list.ViewControllers[static_cast<std::size_t>(i)] = std::move(vc);
    return true;
}

Engine::Component* UiSceneSettings::GetTemplate(std::type_index type, bool isTablet) const {
    if (auto* own = (isTablet ? tablet : phone).GetTemplate(type)) return own;
    return (isTablet ? phone : tablet).GetTemplate(type);
}

std::vector<Engine::Component*> UiSceneSettings::GetAllTemplates(bool isTablet) const {
    std::vector<Engine::Component*> all;
    for (const auto& t : (isTablet ? tablet : phone).UiTemplates)
        if (t) all.push_back(t.get());
    return all;
}

bool UiSceneSettings::ReplaceTemplate(std::type_index exactType, std::shared_ptr<Engine::Component> template_,
                                      bool isTablet) {
    for (auto& entry : (isTablet ? tablet : phone).UiTemplates) {
        if (entry && std::type_index(typeid(*entry)) == exactType) {
            entry = std::move(template_);
            return true;
        }
    }
    return false;
}

AbstractWindowViewController* UiSceneSettingsAggregate::GetViewController(std::type_index type, bool isTablet) const {
    for (const auto& m : members)
        if (auto* found = m ? m->GetViewController(type, isTablet) : nullptr) return found;
    return nullptr;
}

AbstractWindowView* UiSceneSettingsAggregate::GetView(std::type_index type, bool isTablet,
                                                      QuillScreenOrientation orientation) const {
    for (const auto& m : members)
        if (auto* found = m ? m->GetView(type, isTablet, orientation) : nullptr) return found;
    return nullptr;
}

Engine::Component* UiSceneSettingsAggregate::GetTemplate(std::type_index type, bool isTablet) const {
    for (const auto& m : members)
        if (auto* found = m ? m->GetTemplate(type, isTablet) : nullptr) return found;
    return nullptr;
}

std::vector<Engine::Component*> UiSceneSettingsAggregate::GetAllTemplates(bool isTablet) const {
    std::vector<Engine::Component*> all;
    for (const auto& m : members) {
        if (!m) continue;
        const auto some = m->GetAllTemplates(isTablet);
        all.insert(all.end(), some.begin(), some.end());
    }
    return all;
}

}  // namespace Quillfern::UI
