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

void DeviceTemplatesLazy::CollectData() {
    for (auto& v : Views)
        if (auto object = v.View()) v.SetObject(object);
    for (auto& v : ViewControllers)
        if (auto object = v.View()) v.SetObject(object);
}

void DeviceTemplatesLazy::Clear() {
    Views.clear();
    ViewControllers.clear();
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
    }
}

}  // namespace Quillfern::UI
