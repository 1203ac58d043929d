/*
 * Requests pass local gates (initialized, enabled, ready) before they reach _provider, and the
 * provider's answers come back through the callbacks wired in OnInitialize. Those callbacks update
 * the shown flags and the one-shot callback slots, then raise the public events. A successful
 * full-screen show also feeds a showing state into the same path, so listeners hear of it from one
 * place. _provider is null until OnInitialize, which is why calls either test it, throw, or sit
 * behind a readiness check.
 */
#include "sdk/ads/ads_manager.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "sdk/ads/ads_provider_factory.h"
#include "sdk/core/q_log.h"
#include "sdk/native/bridge/wrapper_context.h"

namespace Quillfern::Ads {
namespace {

// Anything but a real JSON boolean reads as false: "true" in quotes or the number 1 does not
// enable an ad kind.
bool ReadFlag(const nlohmann::json& json, const char* key) {
    auto it = json.find(key);
    return it != json.end() && it->is_boolean() && it->get<bool>();
}

}  // namespace

// The handlers' lambdas capture this and use _provider, which is still null here, so they must not
// push a flag before OnInitialize has run. While no native status is stored, the banner,
// interstitial and rewarded lambdas report true. Cross-promotion has no field in NativeAdsStatus,
// so its lambda is a constant true.
AdsManager::AdsManager(std::shared_ptr<IAdsScreenRotator> screenRotator)
    : _screenRotator(std::move(screenRotator)),
      _banner([this](bool v) { _provider->SetIsBannerEnable(v); },
              [this] { return !_nativeAdsStatus || _nativeAdsStatus->banner_enabled; },
              [this](bool v) { _moduleBannerEnableChanged.Raise(v); }),
      _interstitial([this](bool v) { _provider->SetIsInterstitialEnable(v); },
                    [this] { return !_nativeAdsStatus || _nativeAdsStatus->interstitial_enabled; },
                    [this](bool v) { _moduleInterstitialEnableChanged.Raise(v); }),
      _rewarded([this](bool v) { _provider->SetIsRewardedEnable(v); },
                [this] { return !_nativeAdsStatus || _nativeAdsStatus->rewarded_enabled; },
                [this](bool v) { _moduleRewardedEnableChanged.Raise(v); }),
      _crossPromo([this](bool v) { _provider->SetIsCrossPromoEnable(v); }, [] { return true; },
                  [this](bool v) { _moduleCrossPromoEnableChanged.Raise(v); }) {}

AdsManager::~AdsManager() = default;

void AdsManager::BindToWrapper(const std::shared_ptr<AdsManager>& manager) {
    Native::WrapperContext::Bind<IAdsManager>(manager);
}

std::unique_ptr<IAdsProvider> AdsManager::CreateProvider() {
    return AdsProviderFactory::CreateAndroidProvider();
}

void AdsManager::OnInitialize() {
    // Called here and not in the constructor, because a virtual call made during construction
    // would not reach a derived manager's CreateProvider.
    _provider = CreateProvider();
    // The provider is owned here, so its callbacks never outlive the manager.
    _provider->SetInterstitialStateChanged([this](AdState s) { OnInterstitialStateChanged(s); });
    _provider->SetRewardedStateChanged([this](AdState s) { OnRewardedStateChanged(s); });
    _provider->SetCrossPromoStateChanged([this](CrossPromoState s) { OnCrossPromoStateChanged(s); });
    _provider->SetBannerShowHideCall([this](bool show) { OnBannerShowHideCall(show); });
    _provider->SetAdsStatusChanged([this](const std::string& json) { OnAdsStatusChanged(json); });
    _provider->SetInitialized([this] { OnProviderInitialized(); });
    // Comes last: a provider that reports a state or its initialization from inside Initialize
    // finds the callbacks already set.
    _provider->Initialize(Core::QLog::IsLog(LogTag));
}

// The order matters. The flag is set first so that a derived OnNativeModuleInitialized may already
// use the enable setters, which test just this flag. The banner replay comes after SetInitialized
// because ShowBanner checks IsInitialized and would otherwise store the request again.
void AdsManager::OnProviderInitialized() {
    _isProviderInitialized = true;
    OnNativeModuleInitialized();
    SetInitialized();
    if (_showBannerAfterInit) {
        // Moved to a local and cleared before the call, so the running function is not the one
        // held in the member, which ShowBanner or HideBanner may assign.
        auto replay = std::move(_showBannerAfterInit);
        _showBannerAfterInit = nullptr;
        replay();
    }
}

void AdsManager::RequireInitialized() const {
    if (!_isProviderInitialized) throw std::logic_error(NotInitializedMessage);
}

void AdsManager::SetIsBannerEnable(bool value) {
    RequireInitialized();
    _banner.SetEnabled(value);
}
void AdsManager::SetIsInterstitialEnable(bool value) {
    RequireInitialized();
    _interstitial.SetEnabled(value);
}
void AdsManager::SetIsRewardedEnable(bool value) {
    RequireInitialized();
    _rewarded.SetEnabled(value);
}
void AdsManager::SetIsCrossPromoEnable(bool value) {
    RequireInitialized();
    _crossPromo.SetEnabled(value);
}

void AdsManager::OnAdsStatusChanged(const std::string& json) {
    // With exceptions turned off, unreadable text gives a discarded value that is not an object,
    // so the flags keep their false defaults. That differs from having no status at all, which the
    // constructor's lambdas read as enabled.
    auto parsed = nlohmann::json::parse(json, nullptr, false);
    NativeAdsStatus status;
    if (parsed.is_object()) {
        status.banner_enabled = ReadFlag(parsed, "banner_enabled");
        status.interstitial_enabled = ReadFlag(parsed, "interstitial_enabled");
        status.rewarded_enabled = ReadFlag(parsed, "rewarded_enabled");
    }
    // Stored before the handlers are notified, since their lambdas read this member.
    _nativeAdsStatus = status;
    _banner.OnNativeStatusChanged();
    _interstitial.OnNativeStatusChanged();
    _rewarded.OnNativeStatusChanged();
    _crossPromo.OnNativeStatusChanged();
}

// --- banner -------------------------------------------------------------------

void AdsManager::SetSafeAreaBannerEnabled(bool value) {
    if (_provider) _provider->SetSafeAreaBannerEnabledValue(value);
}

// Unlike the safe-area setter, which ignores an early call, this one throws when the provider does
// not exist yet.
void AdsManager::SetBannerNormalizedRect(Engine::Rect rect, bool force) {
    if (!_provider) throw std::logic_error("SetBannerNormalizedRect before the ads facade started");
    _provider->SetBannerNormalizedRect(rect, force);
}

std::int32_t AdsManager::GetBannerHeight() {
    return _provider ? _provider->GetBannerHeight() : 0;
}

bool AdsManager::PrepareBannerShow(QuillBannerPosition position, const std::string& placement) {
    // One request is kept at most: a later ShowBanner before initialization replaces the earlier
    // one, with its own position and placement.
    if (!IsInitialized()) {
        // A replay always goes through the two-argument form: the provider
        // then computes the inset itself.
        _showBannerAfterInit = _lifetime.Guard([this, position, placement] { ShowBanner(position, placement); });
        return false;
    }
    // A request for a disabled banner is dropped, not kept. A replay passes this test too, so a
    // banner that is disabled by then does not appear.
    if (!IsBannerEnable()) return false;
    _isBannerShown = true;
    return true;
}

void AdsManager::ShowBanner(QuillBannerPosition position, const std::string& placement) {
    if (PrepareBannerShow(position, placement)) _provider->ShowBanner(position, placement);
}

void AdsManager::ShowBanner(QuillBannerPosition position, const std::string& placement, std::int32_t insetPx) {
    if (PrepareBannerShow(position, placement)) _provider->ShowBanner(position, placement, insetPx);
}

void AdsManager::HideBanner() {
    _isBannerShown = false;
    if (IsInitialized()) {
        _provider->HideBanner();
    } else {
        // Cancels the waiting replay, so ShowBanner followed by HideBanner before initialization
        // shows nothing.
        _showBannerAfterInit = nullptr;
    }
}

void AdsManager::OnBannerShowHideCall(bool show) {
    _bannerShowHideCall.Raise(show);
}

Engine::Rect AdsManager::GetNativeAdPos(const Engine::UI::RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    // Both searches start at corner 1. For corners (100,200), (100,500), (980,500), (980,200),
    // first stays (100,500), the top left, while second moves to (100,200) and then to (980,200),
    // the bottom right.
    Engine::Vector3 first = corners[1];
    Engine::Vector3 second = corners[1];
    for (const auto& c : corners) {
        if (c.x <= first.x && c.y >= first.y) first = c;
        if (c.x >= second.x && c.y <= second.y) second = c;
    }
    Engine::Vector2 a{first.x, first.y};
    Engine::Vector2 b{second.x, second.y};
    auto canvas = rect.GetGameObject().GetComponentInParent<Engine::UI::Canvas>();
    // Corners are projected through the camera just for a canvas that is not an overlay and has
    // one; otherwise their x and y are taken as screen pixels as they stand.
    if (canvas && canvas->renderMode != Engine::UI::RenderMode::ScreenSpaceOverlay && canvas->worldCamera) {
        a = canvas->worldCamera->WorldToScreenPoint(first);
        b = canvas->worldCamera->WorldToScreenPoint(second);
    }
    const auto w = static_cast<float>(Engine::Screen::Width());
    const auto h = static_cast<float>(Engine::Screen::Height());
    Engine::Rect out;
    // On a 1080 x 1920 screen, a = (100,500) and b = (980,200) give x 0.093, y 0.740, width 0.815
    // and height 0.156. The y is subtracted from 1 because the result counts from the top edge
    // while the input grows upward.
    out.x = a.x / w;
    if (out.x > 0.5f) out.x = 0;
    out.y = 1 - a.y / h;
    out.width = std::fabs(b.x - a.x) / w;
    if (out.width < 0.5f) out.width = 1;
    out.height = std::fabs(b.y - a.y) / h;
    return out;
}

// --- interstitial and rewarded ------------------------------------------------

bool AdsManager::IsInterstitialReady(const std::string& placement) {
    // Ready() stands before the provider call because _provider may still be null; it turns true
    // only after the provider has reported its initialization.
    return IsInterstitialEnable() && Ready() && _provider->IsInterstitialReady(placement);
}

bool AdsManager::IsRewardedReady(const std::string& placement) {
    return IsRewardedEnable() && Ready() && _provider->IsRewardedReady(placement);
}

bool AdsManager::ShowInterstitial(const std::string& placement) {
    return StartShow(
        IsInterstitialEnable(), [&] { return _provider->ShowInterstitial(placement); },
        [this] { OnInterstitialStateChanged(AdState::showing); });
}

bool AdsManager::ShowRewardedVideo(const std::string& placement) {
    return StartShow(
        IsRewardedEnable(), [&] { return _provider->ShowRewardedVideo(placement); },
        [this] { OnRewardedStateChanged(AdState::showing); });
}

// Runs the common steps of a full-screen show. On success, started() reports the showing state
// synchronously, before this returns true, so event listeners run inside the caller's show call.
bool AdsManager::StartShow(bool enabled, const std::function<bool()>& show, const std::function<void()>& started) {
    if (!enabled || !Ready()) return false;
    // The rotator is told before the outcome is known, so it must expect a BeforeShowCall that no
    // showing state follows when show() returns false.
    if (_screenRotator) _screenRotator->BeforeShowCall();
    if (!show()) return false;
    started();
    return true;
}

// Answers noAds at once when the slot is taken, the facade is not ready or the show fails. With a
// taken slot the earlier callback stays in place, and show() is not tried.
template <typename TState, typename THandler>
void AdsManager::ShowWithCallback(THandler& slot, THandler callback, const std::function<bool()>& show, TState noAds) {
    bool started = false;
    if (!slot && Ready()) {
        // Filled before show(), because a successful show reports its showing state from inside
        // that call and the callback has to hear it.
        slot = callback;
        started = show();
        if (!started) slot = nullptr;
    }
    if (!started && callback) callback(noAds);
}

void AdsManager::ShowInterstitial(const std::string& placement, AdStateEventHandler callback) {
    ShowWithCallback(
        _currentAdsCallback, std::move(callback), [&] { return ShowInterstitial(placement); }, AdState::noads);
}

void AdsManager::ShowRewardedVideo(const std::string& placement, AdStateEventHandler callback) {
    ShowWithCallback(
        _currentAdsCallback, std::move(callback), [&] { return ShowRewardedVideo(placement); }, AdState::noads);
}

void AdsManager::OnAdStateChanged(AdState state, Core::Event<AdState>& event, bool& shown) {
    if (_screenRotator) _screenRotator->OnAdsStateChanged(state);
    // Copied before closed clears the slot, so the callback still receives closed itself. Clearing
    // before the event is raised lets a listener start the next show with a callback of its own.
    // States such as clicked or completed change neither the shown flag nor the slot.
    auto callback = _currentAdsCallback;
    if (state == AdState::showing || state == AdState::shown) {
        shown = true;
    } else if (state == AdState::closed) {
        shown = false;
        _currentAdsCallback = nullptr;
    }
    event.Raise(state);
    if (callback) callback(state);
}

void AdsManager::OnInterstitialStateChanged(AdState state) {
    OnAdStateChanged(state, _interstitialStateChanged, _isInterstitialShown);
}

void AdsManager::OnRewardedStateChanged(AdState state) {
    OnAdStateChanged(state, _rewardedStateChanged, _isRewardedShown);
}

// --- cross-promotion ----------------------------------------------------------

bool AdsManager::ShowCrossPromo() {
    return StartShow(
        IsCrossPromoEnable(), [this] { return _provider->ShowCrossPromo(); },
        [this] { OnCrossPromoStateChanged(CrossPromoState::showing); });
}

// Uses its own slot, so a cross-promotion callback can be outstanding alongside an interstitial's
// or a rewarded video's.
void AdsManager::ShowCrossPromo(CrossPromoEventHandler callback) {
    ShowWithCallback(
        _currentCrossPromoCallback, std::move(callback), [this] { return ShowCrossPromo(); }, CrossPromoState::noAds);
}

void AdsManager::OnCrossPromoStateChanged(CrossPromoState state) {
    // Same order as in OnAdStateChanged: copy, update the flag and slot, raise the event, then
    // call the copy.
    auto callback = _currentCrossPromoCallback;
    if (state == CrossPromoState::showing || state == CrossPromoState::shown) {
        _isCrossPromoShown = true;
    } else if (state == CrossPromoState::closed) {
        _isCrossPromoShown = false;
        _currentCrossPromoCallback = nullptr;
    }
    _crossPromoStateChanged.Raise(state);
    if (callback) callback(state);
}

// --- pass-through -------------------------------------------------------------

void AdsManager::SetLevelAttempt(std::int32_t levelAttempt) {
    // A call made before the provider exists is dropped, not queued, so a level attempt set too
    // early has to be sent again. The two calls below behave the same way.
    if (_provider) _provider->SetLevelAttempt(levelAttempt);
}
void AdsManager::TrackUserAction() {
    if (_provider) _provider->TrackUserAction();
}
void AdsManager::ShowMaxMediationDebugger() {
    if (_provider) _provider->ShowMaxMediationDebugger();
}

}  // namespace Quillfern::Ads
