/*
 * Turns the facade's requests into native static calls and native messages into the facade's
 * callbacks. Requests run directly on the caller's thread. Messages take two steps:
 * OnNativeMessage parses on the native thread, then Post queues a guarded closure for the main
 * thread. The message path touches the handler fields and _isInitialized only inside those
 * closures, so a handler replaced while a message is queued is the one that gets it. A banner rect
 * set before initialization is chained onto the _initialized action and applied again when that
 * runs.
 */
#include "sdk/ads/ads_provider_android.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "engine/platform/screen.h"
#include "sdk/ads/ads_provider_factory.h"
#include "sdk/core/main_thread_dispatcher.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/native/analytics/quill_fern_analytics.h"
#include "sdk/native/bridge/android_invoker.h"

namespace Quillfern::Ads {

using Native::AndroidInvoker;
using Native::AndroidModule;

namespace {

// The order must match the values of Callbacks, because ParseCallback casts the index:
// "QCrossPromoCallbackChanged" at index 3 becomes the enum value 3.
constexpr const char* CallbackNames[] = {"QASdkInitialized", "QAInterstitialStateChanged", "QARewardedStateChanged",
                                         "QCrossPromoCallbackChanged", "QAAdsStatusChanged"};

// The "state" text of a state message; none when the data is no JSON object
// with a string "state". `unreadable` is set when the text is no JSON at all.
std::optional<std::string> StateOf(const std::string& data, bool& unreadable) {
    // With exceptions switched off, bad text yields a discarded value instead of a throw on the
    // native thread.
    auto json = nlohmann::json::parse(data, nullptr, false);
    // "{not json" sets the flag and gets reported. {"other":"closed"} leaves it false and returns
    // none, so the caller drops it silently.
    unreadable = json.is_discarded();
    if (!json.is_object()) return std::nullopt;
    auto it = json.find("state");
    if (it == json.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

}  // namespace

AdsProviderAndroid::AdsProviderAndroid() = default;

AdsProviderAndroid::~AdsProviderAndroid() {
    // The listener holds a raw pointer to this provider, so it must leave the pump before the
    // provider goes. It is null when Initialize was never called.
    if (_listener) Native::QuillDispatcher::UnregisterListener(_listener);
}

std::string AdsProviderAndroid::InitJson(bool isLog) {
    // Put together by hand because True and False with a capital are not JSON literals, so a JSON
    // library would not write them.
    return std::string("{\"logs\": ") + (isLog ? "True" : "False") + "}";
}

// Returns none for a name outside the table, which the caller takes as a message for somebody
// else.
std::optional<Callbacks> AdsProviderAndroid::ParseCallback(const std::string& name) {
    for (std::size_t i = 0; i < std::size(CallbackNames); ++i) {
        if (name == CallbackNames[i]) return static_cast<Callbacks>(i);
    }
    return std::nullopt;
}

void AdsProviderAndroid::Initialize(bool isLog) {
    _listener = Native::QuillDispatcher::MakeListener(
        [this](const std::string& name, const std::string& data) { OnNativeMessage(name, data); });
    // Registration comes before AdsInit; otherwise an answer sent quickly could arrive with nobody
    // listening, and the provider would stay uninitialized.
    Native::QuillDispatcher::RegisterListener(_listener);
    AndroidInvoker::CallStatic(AndroidModule::Ads, "AdsInit", Tag, InitJson(isLog));
}

// Closures posted here may capture a bare this and can still be queued when the provider is
// destroyed, hence the lifetime guard around each one.
void AdsProviderAndroid::Post(std::function<void()> action) {
    Core::MainThreadDispatcher::EnqueueStatic(_lifetime.Guard(std::move(action)));
}

// Runs on the native side's thread, inside the pump's lock: only parsing
// here, everything else on the main thread.
void AdsProviderAndroid::OnNativeMessage(const std::string& name, const std::string& data) {
    const auto callback = ParseCallback(name);
    if (!callback) return;
    switch (*callback) {
        case Callbacks::QASdkInitialized:
            Post([this] {
                // Set before the action runs: a rect chained by SetBannerNormalizedRect calls that
                // method again and must find the flag true, or it would chain itself once more
                // instead of asking the native side.
                _isInitialized = true;
                // Runs a copy, since the action may replace _initialized while it is executing.
                if (auto action = _initialized) action();
            });
            return;
        case Callbacks::QAAdsStatusChanged:
            // The status text goes on unparsed, so even unreadable data reaches the facade. It is
            // captured by value because the reference is good only during this call.
            Post([this, data] {
                if (_adsStatusChanged) _adsStatusChanged(data);
            });
            return;
        default:
            break;
    }
    bool unreadable = false;
    const auto state = StateOf(data, unreadable);
    if (unreadable) {
        // Reporting waits for the main thread as well, as this code runs inside the pump's lock.
        // The closure needs no provider state.
        Post([name, data] {
            Native::QuillFernAnalytics::WrappersException("AdsProviderAndroid",
                                                          Native::HandledExceptionReason::parse_error, name,
                                                          "message data is not JSON: " + data);
        });
        return;
    }
    if (!state) return;
    // Cross promotion has its own set of states, spelled differently ("noAds" against "noads"), so
    // it must branch off before ParseAdState.
    if (*callback == Callbacks::QCrossPromoCallbackChanged) {
        if (const auto value = ParseCrossPromoState(*state)) {
            Post([this, s = *value] {
                if (_crossPromoStateChanged) _crossPromoStateChanged(s);
            });
        }
        return;
    }
    const auto value = ParseAdState(*state);
    if (!value) return;
    // Only the two ad-state messages get this far, so anything that is not the interstitial's is
    // the rewarded video's.
    const bool interstitial = *callback == Callbacks::QAInterstitialStateChanged;
    Post([this, interstitial, s = *value] {
        auto& handler = interstitial ? _interstitialStateChanged : _rewardedStateChanged;
        if (handler) handler(s);
    });
}

// --- enable flags -------------------------------------------------------------

void AdsProviderAndroid::SetIsBannerEnable(bool value) {
    // Every call is sent on, repeats included; it is the facade that filters out unchanged values.
    AndroidInvoker::CallStatic(AndroidModule::Ads, value ? "EnableBanner" : "DisableBanner", Tag);
}
void AdsProviderAndroid::SetIsInterstitialEnable(bool value) {
    AndroidInvoker::CallStatic(AndroidModule::Ads, value ? "EnableInterstitial" : "DisableInterstitial", Tag);
}
void AdsProviderAndroid::SetIsRewardedEnable(bool value) {
    AndroidInvoker::CallStatic(AndroidModule::Ads, value ? "EnableRewarded" : "DisableRewarded", Tag);
}
void AdsProviderAndroid::SetIsCrossPromoEnable(bool value) {
    // Works as a one-way latch: false is ignored, and true, false, true sends a single
    // CrossPromoInit.
    if (!value || _isCrossPromoInitialized) return;
    _isCrossPromoInitialized = true;
    AndroidInvoker::CallStatic(AndroidModule::CrossPromo, "CrossPromoInit", Tag);
}

// --- banner -------------------------------------------------------------------

void AdsProviderAndroid::SetBannerNormalizedRect(Engine::Rect rect, bool force) {
    const double product = static_cast<double>(rect.height) * Engine::Screen::Height();
    // nearbyint follows the current rounding mode, by default half to even: 0.5 of 201 is 100.5
    // and gives 100, 0.5 of 203 is 101.5 and gives 102.
    const auto maxHeight = static_cast<std::int32_t>(std::nearbyint(product));
    if (_isInitialized) {
        // The computed height is only the upper limit passed along; the native answer is what gets
        // stored.
        _maxBannerHeight =
            AndroidInvoker::CallStatic<std::int32_t>(AndroidModule::Ads, "GetBannerHeight", Tag, maxHeight);
        return;
    }
    _maxBannerHeight = maxHeight;
    // The earlier action is kept and runs first, then the rect is applied with the screen height
    // of that moment. Several early rects replay in order, so the last one wins. A later
    // SetInitialized replaces the whole chain unless its caller wraps what Initialized() returns.
    auto previous = _initialized;
    _initialized = [previous,
                    apply = _lifetime.Guard([this, rect, force] { SetBannerNormalizedRect(rect, force); })]() mutable {
        if (previous) previous();
        apply();
    };
}

// A stored height wins, even the provisional one from before initialization (192 for a tenth of
// 1920). With none stored the result is 0 before initialization; afterwards the native side is
// asked each time, with no limit and without storing the answer.
std::int32_t AdsProviderAndroid::GetBannerHeight() {
    if (_maxBannerHeight) return *_maxBannerHeight;
    if (!_isInitialized) return 0;
    return AndroidInvoker::CallStatic<std::int32_t>(AndroidModule::Ads, "GetBannerHeight", Tag);
}

void AdsProviderAndroid::ShowBanner(QuillBannerPosition position, const std::string& placement) {
    std::int32_t inset = 0;
    if (position == QuillBannerPosition::bottom && _safeAreaBannerEnabled) {
        // Rounding up keeps the banner clear of a fractional inset: 33.2 becomes 34, where 33
        // would overlap the edge.
        inset = static_cast<std::int32_t>(std::ceil(Core::ScreenUtils::SafeArea().y));
    }
    ShowBanner(position, placement, inset);
}

void AdsProviderAndroid::ShowBanner(QuillBannerPosition position, const std::string& placement, std::int32_t insetPx) {
    AndroidInvoker::CallStatic(AndroidModule::Ads, "ShowBanner", Tag, placement,
                               std::string(BannerPositionWireName(position)), insetPx);
    // Raised at once on the caller's thread, as soon as the native call returns; it reports the
    // request and does not wait for a native confirmation.
    if (_bannerShowHideCall) _bannerShowHideCall(true);
}

void AdsProviderAndroid::HideBanner() {
    AndroidInvoker::CallStatic(AndroidModule::Ads, "HideBanner", Tag);
    if (_bannerShowHideCall) _bannerShowHideCall(false);
}

// --- shows --------------------------------------------------------------------

bool AdsProviderAndroid::IsInterstitialReady(const std::string& placement) {
    return AndroidInvoker::CallStatic<bool>(AndroidModule::Ads, "IsInterstitialReady", Tag, placement);
}
bool AdsProviderAndroid::ShowInterstitial(const std::string& placement) {
    // The result is the immediate answer to the request; the states of the show follow separately
    // as messages.
    return AndroidInvoker::CallStatic<bool>(AndroidModule::Ads, "ShowInterstitial", Tag, placement);
}
bool AdsProviderAndroid::IsRewardedReady(const std::string& placement) {
    // The native method is called IsRewardedCached, which breaks the pattern of
    // IsInterstitialReady.
    return AndroidInvoker::CallStatic<bool>(AndroidModule::Ads, "IsRewardedCached", Tag, placement);
}
bool AdsProviderAndroid::ShowRewardedVideo(const std::string& placement) {
    return AndroidInvoker::CallStatic<bool>(AndroidModule::Ads, "ShowRewarded", Tag, placement);
}
bool AdsProviderAndroid::ShowCrossPromo() {
    return AndroidInvoker::CallStatic<bool>(AndroidModule::CrossPromo, "CrossPromoShow", Tag);
}

void AdsProviderAndroid::SetLevelAttempt(std::int32_t levelAttempt) {
    AndroidInvoker::CallStatic(AndroidModule::Ads, "SetLevelAttempt", Tag, levelAttempt);
}
void AdsProviderAndroid::TrackUserAction() {
    AndroidInvoker::CallStatic(AndroidModule::Ads, "TrackUserAction", Tag);
}
void AdsProviderAndroid::ShowMaxMediationDebugger() {
    AndroidInvoker::CallStatic(AndroidModule::Ads, "ShowMaxMediationDebugger", Tag);
}

// Defined here, where the concrete class is known; the caller owns the result and sees just the
// interface.
std::unique_ptr<IAdsProvider> AdsProviderFactory::CreateAndroidProvider() {
    return std::make_unique<AdsProviderAndroid>();
}

}  // namespace Quillfern::Ads
