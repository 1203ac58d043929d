#pragma once
// Device facts needed before any service exists: dark mode, display scale,
// launch parameters, debug build, and the current deep link.

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace Quillfern::Native {

class IQuillStaticUtils {
public:
    virtual ~IQuillStaticUtils() = default;
    virtual bool IsDarkMode() = 0;
    virtual float GetDeviceScale() = 0;
    virtual std::string GetLaunchParametersJson() = 0;
    // Nothing (or an empty text) when there is no link.
    virtual std::optional<std::string> GetDeeplink() = 0;
    virtual void ResetDeeplink() = 0;
    virtual bool IsDebugBuild() = 0;
    virtual bool IsDebugModuleApi() = 0;
};

// The utilities module (QuillUtils, tag "[utils]"); the debug flag is the
// static field DEBUG of "<package id>.BuildConfig" (false when unreadable).
class QuillStaticUtilsAndroid final : public IQuillStaticUtils {
public:
    explicit QuillStaticUtilsAndroid(std::string packageId = "com.quillfern.harrowdeck")
        : _packageId(std::move(packageId)) {}
    bool IsDarkMode() override;
    float GetDeviceScale() override;
    std::string GetLaunchParametersJson() override;
    std::optional<std::string> GetDeeplink() override;
    void ResetDeeplink() override;
    bool IsDebugBuild() override;
    bool IsDebugModuleApi() override { return IsDebugBuild(); }

private:
    std::string _packageId;
};

class QuillStaticUtils {
public:
    // Made on first access (QuillStaticUtilsAndroid); may be replaced.
    static IQuillStaticUtils& Implementation();
    static void SetImplementation(std::shared_ptr<IQuillStaticUtils> implementation);

    static bool IsDarkMode() { return Implementation().IsDarkMode(); }
    static float GetDeviceScale() { return Implementation().GetDeviceScale(); }
    static std::string GetLaunchParametersJson() { return Implementation().GetLaunchParametersJson(); }
    // The launch parameters as a JSON object; empty when they do not read.
    static nlohmann::json GetLaunchParametersDictionary();
    static std::optional<std::string> GetDeeplink() { return Implementation().GetDeeplink(); }
    static void ResetDeeplink() { Implementation().ResetDeeplink(); }
    static bool IsDebugBuild() { return Implementation().IsDebugBuild(); }
    static bool IsDebugModuleApi() { return Implementation().IsDebugModuleApi(); }
};

}  // namespace Quillfern::Native
