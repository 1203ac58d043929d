// Messages from the device: every message name the game listens to, with
// any data, handed to the dispatcher as the device's handler does; and the
// launch parameters the device reports. Nothing may crash; unreadable data
// is reported and ignored. Input: the message name on the first line, then
// its data ("LaunchParameters" for the launch parameters).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/native/native_world.h"
#include "sdk/native/bridge/quill_dispatcher.h"
#include "sdk/native/utils/quill_static_utils.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Quillfern::Native;
    auto& world = HdFuzz::World();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto line = std::min(input.find('\n'), input.size());
    const std::string name(input.substr(0, line));
    const std::string text(input.substr(std::min(line + 1, input.size())));
    if (name == "LaunchParameters") {
        world.Sdk->UpdateSettings([&text](NativeSdk::NativeSettings& s) { s.LaunchParameters = text; });
        if (!QuillStaticUtils::GetLaunchParametersDictionary().is_object()) __builtin_trap();
        world.EndRun();
        return 0;
    }
    DispatcherAndroid::OnMessage(name, text);
    world.Settle();
    (void)world.Deeplinks->GetDeeplink();
    (void)world.Ab->TestsAndGroups();
    world.EndRun();
    return 0;
}
