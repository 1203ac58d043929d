// Ads and cross-promotion: readiness from the settings, and the state
// messages of a show from the native thread (shown, completed, closed).

#include "nativesdk/internal/stand_in_class.h"
#include "nativesdk/native_sdk.h"

namespace NativeSdk {

using Engine::Android::ArgAt;
using Engine::Android::JavaArgs;
using Engine::Android::JavaValue;

namespace {

JavaValue Void() {
    return JavaValue{};
}

bool Flag(const NativeSettings& s, const char* key, bool fallback) {
    auto it = s.Ads.find(key);
    return it != s.Ads.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

struct AdsState {
    std::mutex mutex;
    bool banner = false, interstitial = false, rewarded = false;
};

AdsState& State() {
    static AdsState state;
    return state;
}

void SendStatus(NativeSdk& sdk) {
    auto& state = State();
    nlohmann::json status;
    {
        std::lock_guard lock(state.mutex);
        status = {{"banner_enabled", state.banner},
                  {"interstitial_enabled", state.interstitial},
                  {"rewarded_enabled", state.rewarded}};
    }
    sdk.SendMessage("QAAdsStatusChanged", status.dump());
}

StandInMethod Toggle(bool AdsState::*flag, bool value) {
    return [flag, value](NativeSdk& sdk, const JavaArgs&) {
        {
            std::lock_guard lock(State().mutex);
            State().*flag = value;
        }
        SendStatus(sdk);
        return Void();
    };
}

void SendStates(NativeSdk& sdk, const char* message, std::initializer_list<const char*> states) {
    for (const char* state : states) sdk.SendMessage(message, nlohmann::json{{"state", state}}.dump());
}

}  // namespace

void AddAdsClasses(ClassList& classes) {
    auto ads = std::make_shared<StandInClass>("com.quillfern.ads.engine.AdsPlugin");
    ads->On("AdsInit",
            [](NativeSdk& sdk, const JavaArgs& args) {
                // {"logs": True|False}: not strict JSON, so it is not parsed.
                (void)ArgAt<std::string>(args, 0);
                sdk.SendMessage("QASdkInitialized", "{}");
                return Void();
            })
        .On("EnableBanner", Toggle(&AdsState::banner, true))
        .On("DisableBanner", Toggle(&AdsState::banner, false))
        .On("EnableInterstitial", Toggle(&AdsState::interstitial, true))
        .On("DisableInterstitial", Toggle(&AdsState::interstitial, false))
        .On("EnableRewarded", Toggle(&AdsState::rewarded, true))
        .On("DisableRewarded", Toggle(&AdsState::rewarded, false))
        .OnVoid("ShowBanner")
        .OnVoid("HideBanner")
        .On("GetBannerHeight",
            [](NativeSdk& sdk, const JavaArgs& args) {
                const auto settings = sdk.Settings();
                auto height = settings.Ads.value("banner_height", 150);
                if (!args.empty()) height = std::min(height, ArgAt<std::int32_t>(args, 0));
                return JavaValue(static_cast<std::int32_t>(height));
            })
        .On("IsInterstitialReady",
            [](NativeSdk& sdk, const JavaArgs&) { return JavaValue(Flag(sdk.Settings(), "interstitial_ready", true)); })
        .On("ShowInterstitial",
            [](NativeSdk& sdk, const JavaArgs& args) {
                (void)ArgAt<std::string>(args, 0);
                if (!Flag(sdk.Settings(), "interstitial_ready", true)) return JavaValue(false);
                SendStates(sdk, "QAInterstitialStateChanged", {"shown", "closed"});
                return JavaValue(true);
            })
        .On("IsRewardedCached",
            [](NativeSdk& sdk, const JavaArgs&) { return JavaValue(Flag(sdk.Settings(), "rewarded_ready", true)); })
        .On("ShowRewarded",
            [](NativeSdk& sdk, const JavaArgs& args) {
                (void)ArgAt<std::string>(args, 0);
                const auto settings = sdk.Settings();
                if (!Flag(settings, "rewarded_ready", true)) return JavaValue(false);
                if (Flag(settings, "rewarded_watched", true)) {
                    SendStates(sdk, "QARewardedStateChanged", {"shown", "completed", "closed"});
                } else {
                    SendStates(sdk, "QARewardedStateChanged", {"shown", "closed"});
                }
                return JavaValue(true);
            })
        .OnVoid("SetLevelAttempt")
        .OnVoid("TrackUserAction")
        .OnVoid("ShowMaxMediationDebugger")
        .OnVoid("SetAppScreen")
        .On("GetLastAnrTimeInterval",
            [](NativeSdk& sdk, const JavaArgs&) { return JavaValue(sdk.Settings().LastAnrSeconds); })
        .On("GetLastCrashTimeInterval",
            [](NativeSdk& sdk, const JavaArgs&) { return JavaValue(sdk.Settings().LastCrashSeconds); });
    classes.push_back(ads);

    auto crossPromo = std::make_shared<StandInClass>("com.quillfern.crosspromo.engine.CrossPromoPlugin");
    crossPromo->OnVoid("CrossPromoInit").On("CrossPromoShow", [](NativeSdk& sdk, const JavaArgs&) {
        if (!Flag(sdk.Settings(), "cross_promo", false)) {
            SendStates(sdk, "QCrossPromoCallbackChanged", {"noAds"});
            return JavaValue(false);
        }
        SendStates(sdk, "QCrossPromoCallbackChanged", {"shown", "closed"});
        return JavaValue(true);
    });
    classes.push_back(crossPromo);
}

}  // namespace NativeSdk
