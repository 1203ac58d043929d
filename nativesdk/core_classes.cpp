// The core plugin's screen queries and orientation listener, the activity,
// and the java.lang and android.os pieces reached through raw calls.

#include <algorithm>
#include <cmath>

#include "engine/android/java_object.h"
#include "engine/android/native_registry.h"
#include "engine/platform/screen.h"
#include "nativesdk/internal/java_lang.h"
#include "nativesdk/native_sdk.h"

namespace NativeSdk {

using Engine::Android::ArgAt;
using Engine::Android::FromJava;
using Engine::Android::JavaArgs;
using Engine::Android::JavaArray;
using Engine::Android::JavaObjectPtr;
using Engine::Android::JavaProxyPtr;
using Engine::Android::JavaValue;

StackFrameObject::StackFrameObject(std::string cls, std::string method, std::string file, std::int32_t line)
    : NativeObject("java.lang.StackTraceElement"),
      _class(std::move(cls)),
      _method(std::move(method)),
      _file(std::move(file)),
      _line(line) {
    Method("toString", [this](const JavaArgs&) {
        return JavaValue(_class + "." + _method + "(" + _file + ":" + std::to_string(_line) + ")");
    });
}

nlohmann::json StackFrameObject::ToJson() const {
    return {{"class", _class}, {"method", _method}, {"file", _file}, {"line", _line}};
}

ExceptionObject::ExceptionObject(std::string message)
    : NativeObject("java.lang.Exception"), _message(std::move(message)) {
    Method("getMessage", [this](const JavaArgs&) { return JavaValue(Message()); });
    Method("setStackTrace", [this](const JavaArgs& args) {
        auto array = FromJava<JavaObjectPtr>(args.at(0));
        auto* frames = dynamic_cast<JavaArray*>(array.get());
        if (!frames) Engine::Android::ThrowJava(Engine::Android::JavaErrors::NullPointer, "stack trace array");
        nlohmann::json out = nlohmann::json::array();
        for (std::size_t i = 0; i < frames->Length(); ++i) {
            auto element = FromJava<JavaObjectPtr>(frames->Get(i));
            auto* frame = dynamic_cast<StackFrameObject*>(element.get());
            if (!frame) Engine::Android::ThrowJava(Engine::Android::JavaErrors::NullPointer, "stack trace element");
            out.push_back(frame->ToJson());
        }
        std::lock_guard lock(_mutex);
        _frames = std::move(out);
        return JavaValue{};
    });
}

std::string ExceptionObject::Message() const {
    std::lock_guard lock(_mutex);
    return _message;
}

nlohmann::json ExceptionObject::Frames() const {
    std::lock_guard lock(_mutex);
    return _frames;
}

nlohmann::json ExceptionObject::ToJson() const {
    return {{"message", Message()}, {"frames", Frames()}};
}

namespace {

std::shared_ptr<StandInObject> MakeActivity() {
    auto activity = std::make_shared<StandInObject>("android.app.Activity");
    activity->On("moveTaskToBack", [](NativeSdk&, const JavaArgs&) { return JavaValue(true); });
    // getSystemService("vibrator"): a vibrator whose hasVibrator follows the
    // settings and whose vibrate is recorded only; any other service is absent.
    // Haptic feedback is recorded only.
    auto vibrator = std::make_shared<StandInObject>("android.os.Vibrator");
    vibrator->On("hasVibrator", [](NativeSdk& sdk, const JavaArgs&) { return JavaValue(sdk.Settings().HasVibrator); });
    vibrator->On("vibrate", [](NativeSdk&, const JavaArgs&) { return JavaValue{}; });
    activity->On("getSystemService", [vibrator](NativeSdk&, const JavaArgs& args) {
        if (ArgAt<std::string>(args, 0) == "vibrator") return JavaValue(JavaObjectPtr(vibrator));
        return JavaValue(JavaObjectPtr{});
    });
    activity->On("performHapticFeedback",
                 [](NativeSdk& sdk, const JavaArgs&) { return JavaValue(sdk.Settings().HasVibrator); });
    return activity;
}

// Looper.getMainLooper().getThread().getUncaughtExceptionHandler()
//     .uncaughtException(thread, exception) ends the process with a report.
std::shared_ptr<StandInObject> MakeMainThread() {
    auto handler = std::make_shared<StandInObject>("java.lang.Thread$UncaughtExceptionHandler");
    handler->On("uncaughtException", [](NativeSdk& sdk, const JavaArgs& args) {
        auto exception = FromJava<JavaObjectPtr>(args.at(1));
        nlohmann::json line = {{"kind", "uncaught_exception"}};
        if (auto* e = dynamic_cast<ExceptionObject*>(exception.get())) line["exception"] = e->ToJson();
        sdk.Recorder().WriteLine(EventRecorder::CrashesFile, line);
        if (sdk.ProcessEnd) sdk.ProcessEnd();
        return JavaValue{};
    });
    auto thread = std::make_shared<StandInObject>("java.lang.Thread");
    thread->On("getUncaughtExceptionHandler",
               [handler](NativeSdk&, const JavaArgs&) { return JavaValue(JavaObjectPtr(handler)); });
    thread->On("getName", [](NativeSdk&, const JavaArgs&) { return JavaValue(std::string("main")); });
    return thread;
}

// The status bar of the screen the desktop build plays, as a phone reports it: the top inset of the
// screen's safe area (a notch included; none in landscape, where the notch is at the side).
std::int32_t PlayedStatusBarHeight() {
    const float top = static_cast<float>(Engine::Screen::Height()) - Engine::Screen::SafeArea().YMax();
    return static_cast<std::int32_t>(std::lround(std::max(0.0f, top)));
}

}  // namespace

void AddCoreClasses(ClassList& classes) {
    auto core = std::make_shared<StandInClass>(NativeSdk::CoreUtilsClass);
    core->On("GetStatusBarHeight",
             [](NativeSdk& sdk, const JavaArgs&) {
                 return JavaValue(sdk.Settings().StatusBarHeight.value_or(PlayedStatusBarHeight()));
             })
        .On("GetKeyboardHeight",
            [](NativeSdk& sdk, const JavaArgs&) { return JavaValue(sdk.Settings().KeyboardHeight); })
        .On("PointsToPixels", [](NativeSdk& sdk, const JavaArgs& args) {
            const auto points = ArgAt<std::int32_t>(args, 0);
            return JavaValue(static_cast<std::int32_t>(std::lround(points * sdk.Settings().PointsToPixelsScale)));
        });
    classes.push_back(core);

    auto orientation = std::make_shared<StandInClass>("com.quillfern.core.OrientationListener");
    orientation
        ->On("SetHandler",
             [](NativeSdk& sdk, const JavaArgs& args) {
                 sdk.SetOrientationHandler(ArgAt<JavaProxyPtr>(args, 0));
                 return JavaValue{};
             })
        .On("RemoveHandler", [](NativeSdk& sdk, const JavaArgs&) {
            sdk.SetOrientationHandler(nullptr);
            return JavaValue{};
        });
    classes.push_back(orientation);

    auto exception = std::make_shared<StandInClass>("java.lang.Exception");
    exception->Method("setStackTrace", [](const JavaArgs&) { return JavaValue{}; });
    exception->Method("getMessage", [](const JavaArgs&) { return JavaValue{}; });
    exception->Constructor([](const JavaArgs& args) -> JavaObjectPtr {
        return std::make_shared<ExceptionObject>(ArgAt<std::string>(args, 0));
    });
    classes.push_back(exception);

    auto frame = std::make_shared<StandInClass>("java.lang.StackTraceElement");
    frame->Method("toString", [](const JavaArgs&) { return JavaValue{}; });
    frame->Constructor([](const JavaArgs& args) -> JavaObjectPtr {
        return std::make_shared<StackFrameObject>(ArgAt<std::string>(args, 0), ArgAt<std::string>(args, 1),
                                                  ArgAt<std::string>(args, 2), ArgAt<std::int32_t>(args, 3));
    });
    classes.push_back(frame);

    auto mainThread = MakeMainThread();
    auto mainLooper = std::make_shared<StandInObject>("android.os.Looper");
    mainLooper->On("getThread",
                   [mainThread](NativeSdk&, const JavaArgs&) { return JavaValue(JavaObjectPtr(mainThread)); });
    auto looper = std::make_shared<StandInClass>("android.os.Looper");
    looper->On("getMainLooper",
               [mainLooper](NativeSdk&, const JavaArgs&) { return JavaValue(JavaObjectPtr(mainLooper)); });
    classes.push_back(looper);

    Engine::Android::NativeRegistry::SetCurrentActivity(MakeActivity());
}

}  // namespace NativeSdk
