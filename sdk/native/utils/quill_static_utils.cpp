#include "sdk/native/utils/quill_static_utils.h"

#include <mutex>

#include "sdk/native/bridge/android_invoker.h"

namespace Quillfern::Native {

namespace {

constexpr const char* Tag = "[utils]";

struct Slot {
    std::mutex mutex;
    std::shared_ptr<IQuillStaticUtils> implementation;
};

Slot& StaticSlot() {
    static Slot slot;
    return slot;
}

}  // namespace

bool QuillStaticUtilsAndroid::IsDarkMode() {
    return AndroidInvoker::CallStatic<bool>(AndroidModule::QuillUtils, "GetIsDarkMode", Tag);
}
float QuillStaticUtilsAndroid::GetDeviceScale() {
    return AndroidInvoker::CallStatic<float>(AndroidModule::QuillUtils, "GetDeviceScale", Tag);
}
std::string QuillStaticUtilsAndroid::GetLaunchParametersJson() {
    return AndroidInvoker::CallStatic<std::string>(AndroidModule::QuillUtils, "GetLaunchParameters", Tag);
}
std::optional<std::string> QuillStaticUtilsAndroid::GetDeeplink() {
    return AndroidInvoker::CallStatic<std::optional<std::string>>(AndroidModule::QuillUtils, "GetDeeplink", Tag);
}
void QuillStaticUtilsAndroid::ResetDeeplink() {
    AndroidInvoker::CallStatic(AndroidModule::QuillUtils, "ResetDeeplink", Tag);
}
bool QuillStaticUtilsAndroid::IsDebugBuild() {
    try {
        return Engine::Android::AndroidJavaClass(_packageId + ".BuildConfig").GetStatic<bool>("DEBUG");
    } catch (const std::exception&) {
        return false;
    }
}

IQuillStaticUtils& QuillStaticUtils::Implementation() {
    auto& slot = StaticSlot();
    std::lock_guard lock(slot.mutex);
    if (!slot.implementation) slot.implementation = std::make_shared<QuillStaticUtilsAndroid>();
    return *slot.implementation;
}

void QuillStaticUtils::SetImplementation(std::shared_ptr<IQuillStaticUtils> implementation) {
    auto& slot = StaticSlot();
    std::lock_guard lock(slot.mutex);
    slot.implementation = std::move(implementation);
}

nlohmann::json QuillStaticUtils::GetLaunchParametersDictionary() {
    auto parsed = nlohmann::json::parse(GetLaunchParametersJson(), nullptr, false);
    return parsed.is_object() ? parsed : nlohmann::json::object();
}

}  // namespace Quillfern::Native
