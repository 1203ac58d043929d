// Lifecycle, consent and identification.

#include "nativesdk/internal/stand_in_class.h"
#include "nativesdk/native_screen_window.h"
#include "nativesdk/native_sdk.h"

namespace NativeSdk {

using Engine::Android::ArgAt;
using Engine::Android::JavaArgs;
using Engine::Android::JavaValue;

namespace {

JavaValue Void() {
    return JavaValue{};
}

// A screen of the consent module: the stand-in's page saying what would show.
auto ConsentScreen(const char* title, const char* what) {
    return [title, what](NativeSdk& sdk, const JavaArgs&) {
        NativeScreenWindow::ShowFor(sdk, title,
                                    std::string("On a device the consent module shows ") + what +
                                        " here. This desktop build has no consent module.");
        return Void();
    };
}

void AddLifecycle(ClassList& classes) {
    auto lifecycle = std::make_shared<StandInClass>("com.quillfern.lifecycle.engine.LifecyclePlugin");
    lifecycle
        ->On("LifecycleInit",
             [](NativeSdk& sdk, const JavaArgs&) {
                 const auto id = sdk.Settings().SessionId;
                 sdk.SendMessage("QLApplicationStateChanged", nlohmann::json{{"state", "foreground"}}.dump());
                 sdk.SendMessage("QLSessionStateChanged", nlohmann::json{{"state", "started"}, {"id", id}}.dump());
                 return Void();
             })
        .On("GetCurrentSessionId", [](NativeSdk& sdk, const JavaArgs&) { return JavaValue(sdk.Settings().SessionId); })
        .On("GetCurrentSessionNs", [](NativeSdk& sdk, const JavaArgs&) { return JavaValue(sdk.Settings().SessionNs); });
    classes.push_back(lifecycle);
}

void AddConsent(ClassList& classes, bool withPreferencesQuery) {
    auto consent = std::make_shared<StandInClass>("com.quillfern.consent2.engine.ConsentPlugin");
    consent
        ->On("ConsentInit",
             [](NativeSdk& sdk, const JavaArgs&) {
                 sdk.SendMessage("QConsent", nlohmann::json{{"consent", sdk.Settings().Consent}}.dump());
                 return Void();
             })
        .OnVoid("SubscribeOnConsentChanges")
        .OnVoid("SubscribeOnDeleteUserData")
        .OnVoid("DeleteUserDataFinished")
        .On("ShowPrivacySettings", ConsentScreen("Privacy rights", "your privacy rights and the requests you can make"))
        .On("ShowPrivacyPreferences", ConsentScreen("Privacy preferences", "the choices of what data may be used"))
        .On("ShowPrivacyPolicy", ConsentScreen("Privacy policy", "the privacy policy"))
        .On("ShowTerms", ConsentScreen("Terms of use", "the terms of use"))
        .On("HasConsent", [](NativeSdk& sdk, const JavaArgs&) { return JavaValue(sdk.Settings().Consent); })
        .On("GetApplies", [](NativeSdk& sdk, const JavaArgs&) { return JavaValue(sdk.Settings().Region); })
        .On("SendEventWithConsentParams", [](NativeSdk& sdk, const JavaArgs& args) {
            sdk.Recorder().WriteLine(EventRecorder::AnalyticsFile,
                                     {{"event", ArgAt<std::string>(args, 0)}, {"consent", true}});
            return Void();
        });
    if (withPreferencesQuery) {
        consent->On("IsPrivacyPreferencesAvailable", [](NativeSdk& sdk, const JavaArgs&) {
            return JavaValue(sdk.Settings().PrivacyPreferencesAvailable);
        });
    }
    classes.push_back(consent);
}

void AddIdentification(ClassList& classes) {
    auto id = std::make_shared<StandInClass>("com.quillfern.identification.engine.IdentificationPlugin");
    id->On("GetQuid", [](NativeSdk& sdk, const JavaArgs&) { return JavaValue(sdk.Settings().Quid); })
        .On("SetQuid",
            [](NativeSdk& sdk, const JavaArgs& args) {
                auto quid = ArgAt<std::string>(args, 0);
                sdk.UpdateSettings([&](NativeSettings& s) { s.Quid = quid; });
                return Void();
            })
        .On("GetQuillAppId", [](NativeSdk& sdk, const JavaArgs&) { return JavaValue(sdk.Settings().Qaid); })
        .On("GetInstallationId",
            [](NativeSdk& sdk, const JavaArgs&) { return JavaValue(sdk.Settings().InstallationId); })
        .On("GetAdvertisingId",
            [](NativeSdk& sdk, const JavaArgs&) { return JavaValue(sdk.Settings().AdvertisingId); });
    classes.push_back(id);
}

}  // namespace

void AddAppClasses(ClassList& classes) {
    AddLifecycle(classes);
    auto sdk = NativeSdk::Current();
    AddConsent(classes, !sdk || sdk->Settings().HasPrivacyPreferencesQuery);
    AddIdentification(classes);
}

}  // namespace NativeSdk
