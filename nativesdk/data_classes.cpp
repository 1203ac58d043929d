// A/B tests and remote config: each Init call is answered by its data
// message from the native thread shortly afterwards.

#include "nativesdk/internal/stand_in_class.h"
#include "nativesdk/native_sdk.h"

namespace NativeSdk {

using Engine::Android::JavaArgs;
using Engine::Android::JavaValue;

void AddDataClasses(ClassList& classes) {
    auto ab = std::make_shared<StandInClass>("com.quillfern.abtest.engine.AbTestPlugin");
    ab->On("AbTestInit", [](NativeSdk& sdk, const JavaArgs&) {
        const auto settings = sdk.Settings();
        sdk.SendMessage("QABTestUpdated", settings.AbRaw ? *settings.AbRaw : nlohmann::json(settings.AbGroups).dump(),
                        std::chrono::milliseconds(settings.AbDelayMs));
        return JavaValue{};
    });
    classes.push_back(ab);

    auto config = std::make_shared<StandInClass>("com.quillfern.config.engine.ConfigPlugin");
    config->On("ConfigInit", [](NativeSdk& sdk, const JavaArgs&) {
        const auto settings = sdk.Settings();
        const nlohmann::json envelope = {{"config", settings.Config.dump()}};
        sdk.SendMessage("QConfigReceived", settings.ConfigRaw ? *settings.ConfigRaw : envelope.dump(),
                        std::chrono::milliseconds(settings.ConfigDelayMs));
        return JavaValue{};
    });
    classes.push_back(config);
}

}  // namespace NativeSdk
