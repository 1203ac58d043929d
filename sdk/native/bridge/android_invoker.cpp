/*
 * Routes static calls to the Android classes of the SDK's modules. A module's number indexes the
 * class names, the log names and the cached handles, so these arrays share the enum's order.
 * CallStatic builds the arguments, passes them to LogCall, and then calls through the handle from
 * GetNativeClass, which is made on first use. The version query takes that path too, while
 * IsMethodAvailable makes a class object of its own.
 */
#include "sdk/native/bridge/android_invoker.h"

#include <cstdio>
#include <regex>
#include <stdexcept>

namespace Quillfern::Native {

namespace {

// A null entry makes GetNativeClassName throw, so such a module can never get a handle.
constexpr const char* ClassNames[AndroidModuleCount] = {
    "com.quillfern.lifecycle.engine.LifecyclePlugin",
    "com.quillfern.consent2.engine.ConsentPlugin",
    "com.quillfern.ads.engine.AdsPlugin",
    "com.quillfern.abtest.engine.AbTestPlugin",
    "com.quillfern.analytics.engine.AnalyticsPlugin",
    "com.quillfern.rate.engine.RateDialogPlugin",
    nullptr,  // EngineUtils has no class
    "com.quillfern.crosspromo.engine.CrossPromoPlugin",
    "com.quillfern.config.engine.ConfigPlugin",
    "com.quillfern.modules.engine.EnginePlugin",
    "com.quillfern.identification.engine.IdentificationPlugin",
    "com.quillfern.stability.engine.StabilityPlugin",
    "com.quillfern.wrappers.QuillUtils",
    "com.quillfern.billing.engine.BillingPlugin",
    "com.quillfern.wrappers.ZendeskUtils",
    "com.quillfern.wrappers.WrapperAndroid",
    "com.quillfern.wrappers.Crashlytics",
    "com.quillfern.appupdate.engine.AppUpdatePlugin",
    "com.quillfern.metrics.engine.MetricsPlugin",
};

// A new module needs an entry here and in ClassNames as well as a higher AndroidModuleCount; a
// list left short would end in null pointers.
constexpr const char* ModuleNames[AndroidModuleCount] = {
    "Lifecycle",
    "Consent",
    "Ads",
    "Ab",
    "Analytics",
    "Rate",
    "EngineUtils",
    "CrossPromo",
    "Config",
    "EnginePlugin",
    "Id",
    "Stability",
    "QuillUtils",
    "Store",
    "Zendesk",
    "WrapperAndroid",
    "Crashlytics",
    "AppUpdatePlugin",
    "MetricsPlugin",
};

// The mutex guards the slots, not the calls made through the handles.
struct HandleCache {
    std::mutex mutex;
    std::array<std::shared_ptr<IAndroidNativeInvoker>, AndroidModuleCount> slots;
};

// A function-local static is built on first use, and its initialisation is thread-safe.
HandleCache& Cache() {
    static HandleCache cache;
    return cache;
}

}  // namespace

std::string AndroidModuleName(AndroidModule module) {
    const auto value = static_cast<std::int32_t>(module);
    if (value >= 0 && value < AndroidModuleCount) return ModuleNames[value];
    return std::to_string(value);
}

std::string AndroidInvoker::GetNativeClassName(AndroidModule module) {
    const auto value = static_cast<std::int32_t>(module);
    if (value < 0 || value >= AndroidModuleCount || ClassNames[value] == nullptr) {
        throw std::out_of_range("androidModule");
    }
    return ClassNames[value];
}

IAndroidNativeInvoker& AndroidInvoker::GetNativeClass(AndroidModule module) {
    const auto value = static_cast<std::int32_t>(module);
    if (value >= AndroidModuleCount) {
        throw std::invalid_argument("Wrong android module type: " + AndroidModuleName(module));
    }
    if (value < 0) throw std::out_of_range("Index was outside the bounds of the array.");
    auto& cache = Cache();
    {
        std::lock_guard lock(cache.mutex);
        // A filled slot is never replaced, so the returned reference stays valid after the lock is
        // released.
        if (auto& slot = cache.slots[static_cast<std::size_t>(value)]) return *slot;
    }
    // Made outside the lock: the class lookup may throw, and then the slot
    // stays empty so that every later call throws again.
    std::shared_ptr<IAndroidNativeInvoker> made = GetInvoker(module);
    std::lock_guard lock(cache.mutex);
    auto& slot = cache.slots[static_cast<std::size_t>(value)];
    // Another thread may have filled the slot in the meantime; its handle then stays and this one
    // is dropped, so callers share one handle per module.
    if (!slot) slot = std::move(made);
    return *slot;
}

std::unique_ptr<AndroidNativeInvoker> AndroidInvoker::GetInvoker(AndroidModule module) {
    return std::make_unique<AndroidNativeInvoker>(GetNativeClassName(module));
}

std::string AndroidInvoker::ExtractVersion(const std::string& answer) {
    // Two numbers of one or two digits, then optionally a third of up to three: "build 10.4" gives
    // "10.4" and "7.15.2048" gives "7.15.204". Being static, the pattern is compiled once.
    static const std::regex pattern(R"(\d{1,2}\.\d{1,2}(\.\d{1,3})?)");
    std::smatch match;
    if (std::regex_search(answer, match, pattern)) return match.str(0);
    return answer;
}

std::string AndroidInvoker::GetModuleVersion(AndroidModule module) {
    return ExtractVersion(CallStatic<std::string>(module, "GetModuleVersion", "_"));
}

bool AndroidInvoker::IsMethodAvailable(AndroidModule module, std::string_view method, std::string_view) {
    try {
        // A module without a class name throws here, inside the try, and so counts as not
        // available.
        Engine::Android::AndroidJavaClass cls(GetNativeClassName(module));
        for (const auto& name : cls.MethodNames()) {
            if (name == method) return true;
        }
        return false;
    } catch (const std::exception&) {
        return false;
    }
}

void AndroidInvoker::LogCall(AndroidModule module, std::string_view method, std::string_view tag,
                             const JavaArgs& args) {
    // Checked first, so that no argument is turned into text for a tag that is not logged.
    if (!IsLog(tag)) return;
    std::string joined;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i) joined += ",";
        joined += Engine::Android::ToDebugString(args[i]);
    }
    // A string_view need not end in a null character, so its length is passed as the precision.
    std::fprintf(stderr, "%.*s %s.%.*s(%s)\n", static_cast<int>(tag.size()), tag.data(),
                 AndroidModuleName(module).c_str(), static_cast<int>(method.size()), method.data(), joined.c_str());
}

}  // namespace Quillfern::Native
