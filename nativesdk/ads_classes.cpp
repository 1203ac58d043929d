// Ads and cross-promotion: readiness from the settings, and the state
// messages of a show from the native thread. With "window" on (the default)
// and the engine running, a show opens the stand-in's ad window, which sends
// shown, completed (rewarded videos watched to the end) and closed as the
// player acts; otherwise the states are answered at once: shown, completed
// (when "rewarded_watched"), closed, or the list "interstitial_states" /
// "rewarded_states" when the settings script one. A show of an ad that is not
// ready ("interstitial_ready" / "rewarded_ready" false: no fill) or that
// "interstitial_show_fails" / "rewarded_show_fails" answers false.

#include "engine/core/world.h"
#include "nativesdk/ads_windows.h"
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
    // The most the app gave the banner (GetBannerHeight with an argument), in pixels; 0: none.
    std::int32_t bannerMostPx = 0;
};

AdsState& State() {
    static AdsState state;
    return state;
}

// The banner's height: the configured one, within the most the app last gave it, so that the
// banner drawn is the one whose height the app reserved room for.
std::int32_t BannerHeight(const NativeSettings& settings) {
    std::int32_t height = settings.Ads.value("banner_height", 150);
    std::lock_guard lock(State().mutex);
    if (State().bannerMostPx > 0) height = std::min(height, State().bannerMostPx);
    return height;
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

bool UseWindows(const NativeSettings& s) {
    return Flag(s, "window", true) && Engine::World::Current() != nullptr;
}

int IntOf(const NativeSettings& s, const char* key, int fallback) {
    auto it = s.Ads.find(key);
    return it != s.Ads.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

// Answers a full-screen show: false when nothing is cached or the show fails.
JavaValue ShowFullScreen(NativeSdk& sdk, const JavaArgs& args, AdWindowKind kind) {
    const auto placement = ArgAt<std::string>(args, 0);
    const auto settings = sdk.Settings();
    const bool rewarded = kind == AdWindowKind::Rewarded;
    const char* message = rewarded ? "QARewardedStateChanged" : "QAInterstitialStateChanged";
    if (!Flag(settings, rewarded ? "rewarded_ready" : "interstitial_ready", true)) return JavaValue(false);
    if (Flag(settings, rewarded ? "rewarded_show_fails" : "interstitial_show_fails", false)) return JavaValue(false);
    if (UseWindows(settings)) {
        const int seconds = IntOf(settings, rewarded ? "rewarded_seconds" : "interstitial_seconds", rewarded ? 10 : 5);
        AdWindows::ShowFullScreen(kind, placement, seconds, [message](const char* state) {
            if (auto current = NativeSdk::Current()) SendStates(*current, message, {state});
        });
        return JavaValue(true);
    }
    auto scripted = settings.Ads.find(rewarded ? "rewarded_states" : "interstitial_states");
    if (scripted != settings.Ads.end() && scripted->is_array()) {
        for (const auto& state : *scripted) {
            if (state.is_string()) SendStates(sdk, message, {state.get<std::string>().c_str()});
        }
    } else if (!rewarded) {
        SendStates(sdk, message, {"shown", "closed"});
    } else if (Flag(settings, "rewarded_watched", true)) {
        SendStates(sdk, message, {"shown", "completed", "closed"});
    } else {
        SendStates(sdk, message, {"shown", "closed"});
    }
    return JavaValue(true);
}

}  // namespace

void AddAdsClasses(ClassList& classes) {
    auto ads = std::make_shared<StandInClass>("com.quillfern.ads.engine.AdsPlugin");
    ads->On("AdsInit",
            [](NativeSdk& sdk, const JavaArgs& args) {
                // {"logs": True|False}: not strict JSON, so it is not parsed.
                (void)ArgAt<std::string>(args, 0);
                {
                    std::lock_guard lock(State().mutex);
                    State().bannerMostPx = 0;
                }
                sdk.SendMessage("QASdkInitialized", "{}");
                return Void();
            })
        .On("EnableBanner", Toggle(&AdsState::banner, true))
        .On("DisableBanner", Toggle(&AdsState::banner, false))
        .On("EnableInterstitial", Toggle(&AdsState::interstitial, true))
        .On("DisableInterstitial", Toggle(&AdsState::interstitial, false))
        .On("EnableRewarded", Toggle(&AdsState::rewarded, true))
        .On("DisableRewarded", Toggle(&AdsState::rewarded, false))
        .On("ShowBanner",
            [](NativeSdk& sdk, const JavaArgs& args) {
                const auto placement = ArgAt<std::string>(args, 0);
                const bool top = ArgAt<std::string>(args, 1) == "TOP";
                const auto inset = ArgAt<std::int32_t>(args, 2);
                const auto settings = sdk.Settings();
                if (UseWindows(settings)) {
                    AdWindows::ShowBanner(placement, top, inset, BannerHeight(settings));
                }
                return Void();
            })
        .On("HideBanner",
            [](NativeSdk& sdk, const JavaArgs&) {
                if (UseWindows(sdk.Settings())) AdWindows::HideBanner();
                return Void();
            })
        .On("GetBannerHeight",
            [](NativeSdk& sdk, const JavaArgs& args) {
                if (!args.empty()) {
                    std::lock_guard lock(State().mutex);
                    State().bannerMostPx = ArgAt<std::int32_t>(args, 0);
                }
                return JavaValue(BannerHeight(sdk.Settings()));
            })
        .On("IsInterstitialReady",
            [](NativeSdk& sdk, const JavaArgs&) { return JavaValue(Flag(sdk.Settings(), "interstitial_ready", true)); })
        .On("ShowInterstitial",
            [](NativeSdk& sdk, const JavaArgs& args) { return ShowFullScreen(sdk, args, AdWindowKind::Interstitial); })
        .On("IsRewardedCached",
            [](NativeSdk& sdk, const JavaArgs&) { return JavaValue(Flag(sdk.Settings(), "rewarded_ready", true)); })
        .On("ShowRewarded",
            [](NativeSdk& sdk, const JavaArgs& args) { return ShowFullScreen(sdk, args, AdWindowKind::Rewarded); })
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
