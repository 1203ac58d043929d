#include "nativesdk/internal/stand_in_class.h"

#include "nativesdk/native_sdk.h"

namespace NativeSdk {

using Engine::Android::JavaArgs;
using Engine::Android::JavaValue;

Engine::Android::NativeMethod Recorded(std::string className, std::string method, StandInMethod answer) {
    return [className = std::move(className), method = std::move(method),
            answer = std::move(answer)](const JavaArgs& args) {
        auto sdk = NativeSdk::Current();
        if (!sdk) Engine::Android::ThrowJava("java.lang.IllegalStateException", "the native SDK is not installed");
        sdk->Recorder().RecordCall(className, method, args);
        return answer(*sdk, args);
    };
}

StandInClass& StandInClass::On(std::string method, StandInMethod answer) {
    Method(method, Recorded(std::string(Name()), method, std::move(answer)));
    return *this;
}

StandInObject& StandInObject::On(std::string method, StandInMethod answer) {
    Method(method, Recorded(std::string(ClassName()), method, std::move(answer)));
    return *this;
}

StandInClass& StandInClass::OnVoid(std::string method) {
    return On(std::move(method), [](NativeSdk&, const JavaArgs&) { return JavaValue{}; });
}

}  // namespace NativeSdk
