// The native stand-in's settings file: any text reads to settings or to an
// error, never a crash; settings that read are installed and their messages
// built.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/common/fuzz_temp.h"
#include "nativesdk/native_sdk.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto settings = NativeSdk::NativeSettings::FromJson(std::string(reinterpret_cast<const char*>(data), size));
    if (!settings) return 0;
    // The stand-in copies, prints and looks into what it read.
    settings.Value().AbDelayMs = settings.Value().ConfigDelayMs = 0;
    NativeSdk::NativeSdkOptions options;
    options.DataFolder = HdFuzz::TempFolder("native_settings");
    options.Settings = settings.Value();
    options.AppVersion = "1.0.0";
    auto sdk = NativeSdk::NativeSdk::Install(options);
    if (sdk) {
        (void)sdk.Value()->Settings().Config.dump();
        sdk.Value()->Uninstall();
    }
    return 0;
}
