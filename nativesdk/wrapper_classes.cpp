// The wrapper's message handler, the utilities, the engine plugin and the
// store's rate dialog.

#include <algorithm>
#include <cmath>

#include "nativesdk/internal/json_checks.h"
#include "nativesdk/internal/stand_in_class.h"
#include "nativesdk/native_sdk.h"

namespace NativeSdk {

using Engine::Android::ArgAt;
using Engine::Android::JavaArgs;
using Engine::Android::JavaNull;
using Engine::Android::JavaProxyPtr;
using Engine::Android::JavaValue;

namespace {

// The default-constructed value that handlers return when the Java method has no result.
JavaValue Void() {
    return JavaValue{};
}

void AddWrapperAndroid(ClassList& classes) {
    auto wrapper = std::make_shared<StandInClass>("com.quillfern.wrappers.WrapperAndroid");
    // Argument 0 is the settings text and argument 1 the handler proxy. The handler is installed
    // through a static call, so the NativeSdk instance passed in is not used.
    wrapper->On("SetEngineMessageHandler", [](NativeSdk&, const JavaArgs& args) {
        // The settings text is {"logs":True} or {"logs":False}: not strict JSON, so it is not parsed.
        (void)ArgAt<std::string>(args, 0);
        NativeSdk::SetMessageHandler(ArgAt<JavaProxyPtr>(args, 1));
        return Void();
    });
    classes.push_back(wrapper);
}

// The getters read Settings() at call time, so a change made through UpdateSettings shows in the
// next call without registering the class again.
void AddQuillUtils(ClassList& classes) {
    auto utils = std::make_shared<StandInClass>("com.quillfern.wrappers.QuillUtils");
    utils->OnVoid("SetStatusBarStyle")
        .On("GetPreferredLanguages",
            [](NativeSdk& sdk, const JavaArgs&) { return JavaValue(sdk.Settings().PreferredLanguages); })
        .On("RequestNotificationPermission",
            [](NativeSdk& sdk, const JavaArgs&) {
                // The permission result travels as a message whose text is this JSON; the call
                // itself returns nothing to the caller.
                const nlohmann::json answer = {{"permission", "android.permission.POST_NOTIFICATIONS"},
                                               {"result", sdk.Settings().NotificationPermission}};
                sdk.SendMessage("QPermissionRequestResult", answer.dump());
                return Void();
            })
        .On("GetIsDarkMode", [](NativeSdk& sdk, const JavaArgs&) { return JavaValue(sdk.Settings().DarkMode); })
        .On("GetDeviceScale", [](NativeSdk& sdk, const JavaArgs&) { return JavaValue(sdk.Settings().DeviceScale); })
        .On("GetLaunchParameters",
            [](NativeSdk& sdk, const JavaArgs&) { return JavaValue(sdk.Settings().LaunchParameters); })
        .On("GetDeeplink",
            [](NativeSdk& sdk, const JavaArgs&) {
                auto link = sdk.Settings().Deeplink;
                // With no link configured the caller gets a Java null, not an empty string.
                return link.empty() ? JavaValue(JavaNull{}) : JavaValue(link);
            })
        .On("ResetDeeplink",
            [](NativeSdk& sdk, const JavaArgs&) {
                // After this, GetDeeplink answers null until the settings receive a new link.
                sdk.UpdateSettings([](NativeSettings& s) { s.Deeplink.clear(); });
                return Void();
            })
        .On("GetInstallDate", [](NativeSdk& sdk, const JavaArgs&) { return JavaValue(sdk.Settings().InstallDateMs); });
    classes.push_back(utils);
}

// The two stream queries read their integer argument but do not choose by it: whichever stream is
// asked for, the one configured mute flag or volume comes back.
void AddEnginePlugin(ClassList& classes) {
    auto engine = std::make_shared<StandInClass>("com.quillfern.modules.engine.EnginePlugin");
    engine
        ->On("GetModuleVersion",
             [](NativeSdk& sdk, const JavaArgs&) { return JavaValue(sdk.Settings().ModuleVersion); })
        .OnVoid("ShowStatusBar")
        .OnVoid("HideStatusBar")
        .On("isStreamMute",
            [](NativeSdk& sdk, const JavaArgs& args) {
                (void)ArgAt<std::int32_t>(args, 0);
                return JavaValue(sdk.Settings().StreamMute);
            })
        .On("getStreamVolume", [](NativeSdk& sdk, const JavaArgs& args) {
            (void)ArgAt<std::int32_t>(args, 0);
            return JavaValue(sdk.Settings().StreamVolume);
        });
    classes.push_back(engine);
}

// RateDialogShow answers in two ways: the return value says at once whether the dialog will show,
// and the state changes follow as delayed messages.
void AddRateDialog(ClassList& classes) {
    auto rate = std::make_shared<StandInClass>("com.quillfern.rate.engine.RateDialogPlugin");
    rate->OnVoid("RateInit").On("RateDialogShow", [](NativeSdk& sdk, const JavaArgs& args) {
        // {"show_delay_ms":N}: the dialog opens after N ms and then closes in the configured state.
        const auto request = ParseBounded(ArgAt<std::string>(args, 0));
        // Stays 0 when the text does not parse, is not an object or lacks the key, so a bad
        // request still shows the dialog, without delay.
        std::int64_t delay = 0;
        // The contains test must come before the lookup: request is const, and operator[] on a
        // const json object requires the key to exist. A number read as -5 becomes 0, and 90000000
        // is cut to 86400000.
        if (request && request->is_object() && request->contains("show_delay_ms")) {
            // Up to a day; anything else shows at once.
            delay = std::clamp<std::int64_t>(JsonNumberAs<std::int32_t>((*request)["show_delay_ms"]).value_or(0), 0,
                                             86'400'000);
        }
        // One copy serves the whole call, so the messages sent and the value returned come from
        // the same settings.
        const auto settings = sdk.Settings();
        if (settings.RateDialogAnswer) {
            // A delay of 2000 sends "shown" at 2000 ms and the final state at 2001 ms; the extra
            // millisecond gives the closing message a later time than the opening one.
            const auto at = std::chrono::milliseconds(delay);
            sdk.SendMessage("QRDialogStateChanged", nlohmann::json{{"state", "shown"}}.dump(), at);
            sdk.SendMessage("QRDialogStateChanged", nlohmann::json{{"state", settings.RateDialogFinalState}}.dump(),
                            at + std::chrono::milliseconds(1));
        }
        // When this is false, neither state message has been sent, so a caller must not wait for
        // one.
        return JavaValue(settings.RateDialogAnswer);
    });
    classes.push_back(rate);

    // A second class for the same feature; its methods are registered by name alone, with no
    // handler and no state message.
    auto helper = std::make_shared<StandInClass>("com.quillfern.engine.RateUsHelper");
    helper->OnVoid("ShowRateUsDialog").OnVoid("OpenAppInPlayStore");
    classes.push_back(helper);
}

}  // namespace

// Appends five classes to the list, since AddRateDialog adds two; entries already in the list are
// kept.
void AddWrapperClasses(ClassList& classes) {
    AddWrapperAndroid(classes);
    AddQuillUtils(classes);
    AddEnginePlugin(classes);
    AddRateDialog(classes);
}

}  // namespace NativeSdk
