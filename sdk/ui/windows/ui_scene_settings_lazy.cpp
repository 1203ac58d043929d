#include "sdk/ui/windows/ui_scene_settings_lazy.h"

namespace Quillfern::UI {

namespace {

template <typename List, typename Pred>
int FirstIndex(const List& list, Pred pred) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (pred(list[i])) return static_cast<int>(i);
    return -1;
}

template <typename List>
auto AllOf(const List& list) {
    std::vector<decltype(list.front().View())> all;
    all.reserve(list.size());
    for (const auto& entry : list) all.push_back(entry.View());
    return all;
}

}  // namespace

int DeviceTemplatesLazy::FindViewIndex(std::type_index type, QuillScreenOrientation orientation) const {
    const int fitting = FirstIndex(Views, [&](const ViewDataWindow& v) { return v.IsSuitable(type, orientation); });
    if (fitting >= 0) return fitting;
    return FirstIndex(Views, [&](const ViewDataWindow& v) { return v.IsSuitable(type); });
}

int DeviceTemplatesLazy::FindViewControllerIndex(std::type_index type) const {
    return FirstIndex(ViewControllers, [&](const ViewDataWindowController& v) { return v.IsSuitable(type); });
}

std::shared_ptr<AbstractWindowView> DeviceTemplatesLazy::GetView(std::type_index type,
                                                                 QuillScreenOrientation orientation) const {
    const int i = FindViewIndex(type, orientation);
    return i < 0 ? nullptr : Views[static_cast<std::size_t>(i)].View();
}

std::shared_ptr<AbstractWindowViewController> DeviceTemplatesLazy::GetViewController(std::type_index type) const {
    const int i = FindViewControllerIndex(type);
    return i < 0 ? nullptr : ViewControllers[static_cast<std::size_t>(i)].View();
}

std::vector<std::shared_ptr<AbstractWindowView>> DeviceTemplatesLazy::GetAllViews() const {
    return AllOf(Views);
}

std::vector<std::shared_ptr<AbstractWindowViewController>> DeviceTemplatesLazy::GetAllVc() const {
    return AllOf(ViewControllers);
}

int DeviceTemplatesLazy::FindObjectIndex(std::type_index type) const {
    return FirstIndex(Objects, [&](const ViewDataObject& v) { return v.IsSuitable(type); });
}

std::vector<std::shared_ptr<Engine::Component>> DeviceTemplatesLazy::GetAllObjects() const {
    return AllOf(Objects);
}

void DeviceTemplatesLazy::CollectData() {
    for (auto& v : Views)
        if (auto object = v.View()) v.SetObject(object);
    for (auto& v : ViewControllers)
        if (auto object = v.View()) v.SetObject(object);
    for (auto& v : Objects)
        if (auto object = v.View()) v.SetObject(object);
}

void DeviceTemplatesLazy::Clear() {
    Views.clear();
    ViewControllers.clear();
    Objects.clear();
}

AbstractWindowViewController* UiSceneSettingsLazy::GetViewController(std::type_index type, bool isTablet) const {
    if (auto own = (isTablet ? tablet : phone).GetViewController(type)) return own.get();
    return (isTablet ? phone : tablet).GetViewController(type).get();
}

AbstractWindowView* UiSceneSettingsLazy::GetView(std::type_index type, bool isTablet,
                                                 QuillScreenOrientation orientation) const {
    if (auto own = (isTablet ? tablet : phone).GetView(type, orientation)) return own.get();
    return (isTablet ? phone : tablet).GetView(type, orientation).get();
}

bool UiSceneSettingsLazy::ReplaceView(std::type_index type, ViewDataWindow::Loader view, bool isTablet) {
    auto& list = isTablet ? tablet : phone;
    const int i = FirstIndex(list.Views, [&](const ViewDataWindow& v) { return v.IsSuitable(type); });
    if (i < 0) return false;
    list.Views[static_cast<std::size_t>(i)].SetView(std::move(view));
    return true;
}

bool UiSceneSettingsLazy::ReplaceViewController(std::type_index type, ViewDataWindowController::Loader vc,
                                                bool isTablet) {
    auto& list = isTablet ? tablet : phone;
    const int i = list.FindViewControllerIndex(type);
    if (i < 0) return false;
    list.ViewControllers[static_cast<std::size_t>(i)].SetView(std::move(vc));
    return true;
}

Engine::Component* UiSceneSettingsLazy::GetTemplate(std::type_index type, bool isTablet) const {
    for (const auto* list : {&(isTablet ? tablet : phone), &(isTablet ? phone : tablet)}) {
        const int i = list->FindObjectIndex(type);
        if (i < 0) continue;
        auto object = list->Objects[static_cast<std::size_t>(i)].View();
        const auto* info = WindowTypeRegistry::Find(type);
        // The recorded name matched; the loaded template must still be of the type.
        if (object && info && info->matches && info->matches(*object)) return object.get();
    }
    return nullptr;
}

std::vector<Engine::Component*> UiSceneSettingsLazy::GetAllTemplates(bool isTablet) const {
    std::vector<Engine::Component*> all;
    for (const auto& object : (isTablet ? tablet : phone).GetAllObjects()) all.push_back(object.get());
    return all;
}

bool UiSceneSettingsLazy::ReplaceTemplate(std::shared_ptr<Engine::Component> template_, bool isTablet) {
    if (!template_) return false;
    auto& list = isTablet ? tablet : phone;
    const std::string name = typeid(*template_).name();
    // The entry recorded under the template's own type (its name is all the entry keeps).
    const int i = FirstIndex(list.Objects, [&](const ViewDataObject& v) { return v.IsSet() && v.TypeStr == name; });
    if (i < 0) return false;
    list.Objects[static_cast<std::size_t>(i)].SetView([template_] { return template_; });
    return true;
}

void UiSceneSettingsLazy::CopyFrom(const UiSceneSettings* settings) {
    if (!settings) return;
    for (const bool isTablet : {false, true}) {
        const auto& from = isTablet ? settings->tablet : settings->phone;
        auto& to = isTablet ? tablet : phone;
        for (const auto& vc : from.ViewControllers) {
            if (!vc) continue;
            to.ViewControllers.emplace_back().SetObject(vc);
        }
        for (const auto& view : from.Windows) {
            if (!view) continue;
            to.Views.emplace_back().SetObject(view);
        }
        for (const auto& object : from.UiTemplates) {
            if (!object) continue;
            to.Objects.emplace_back().SetObject(object);
        }
    }
}

}  // namespace Quillfern::UI
