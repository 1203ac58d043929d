/*
 * Shows the cup picture of one month, with a placeholder while the picture loads or the device is
 * offline. LoadCupSprite records the month, clears the old picture and asks the cups provider; the
 * answer comes back to OnSuccess or OnFailed, and the date it carries decides whether it is still
 * wanted. A failed load is tried again after a catalog update, a restored connection or a content
 * update. Two sequences and a loader tween drive the visuals, and each is stopped before its
 * replacement starts. Delayed callbacks hold a Handle and check it, because the image may be gone
 * by then.
 */
#include "sdk/dailychallenge/ui/cup_image/daily_challenge_cup_image.h"

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "sdk/core/app/application_utils.h"
#include "sdk/core/hosts/routine_manager.h"
#include "sdk/core/main_thread_dispatcher.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/dailychallenge/cups/daily_challenge_cups_provider.h"
#include "sdk/dailychallenge/resources/daily_challenge_resource_manager.h"
#include "sdk/dailychallenge/root/daily_challenge_services.h"

namespace Quillfern::DailyChallenge {
namespace {

namespace Tw = Engine::UI::Tweens;

// Changes only the alpha, so a tint set through SetColor survives the fades.
void SetAlpha(Engine::UI::Image& image, float alpha) {
    auto c = image.GetColor();
    c.a = alpha;
    image.SetColor(c);
}

// Waits until the device has a network connection, testing at once and then every second.
Engine::Routine WaitUntilInternetAvailable(std::function<void()> callback) {
    // The callback is taken by value, so the coroutine owns it through all the waits. With a
    // connection already present it runs without waiting.
    while (!Core::ApplicationUtils::IsInternetConnection()) {
        co_await Engine::Wait::Seconds(DailyChallengeCupImage::WaitInternetDeltaSeconds);
    }
    callback();
}

}  // namespace

// The field is emptied before the sequence is completed, because the completion callbacks reset or
// reuse the same field. The local copy keeps the sequence reachable meanwhile.
void DailyChallengeCupImage::StopAndComplete(std::optional<Engine::Anim::Sequence>& sequence) {
    if (!sequence) return;
    auto running = *sequence;
    sequence.reset();
    if (running.IsActive()) running.CompleteNow();
}

Engine::Anim::Sequence DailyChallengeCupImage::NewSequence() const {
    auto sequence = Engine::Anim::Sequence::Create();
    // Links the sequence to this game object, so that it does not outlive it.
    sequence.SetLink(GetGameObject());
    return sequence;
}

bool DailyChallengeCupImage::IsShowingPicture() const {
    return _image && _image->Sprite() != nullptr;
}

// Fetches the services that OnEnable and the loading code depend on. The first reachability is
// stored so that Update reacts only to later changes.
void DailyChallengeCupImage::Awake() {
    const auto services = DailyChallengeServicesOf(*this);
    _resourceManager = services->Resources;
    _cupsProvider = services->Cups;
    _actualReachbility = Engine::NetworkReachability::Current();
}

void DailyChallengeCupImage::OnEnable() {
    // Subscribes only when no subscription is held; OnDisable drops it, so each enabling makes one
    // and they never pile up.
    if (!_catalogUpdated && _cupsProvider) {
        Engine::Handle<DailyChallengeCupImage> self(*this);
        _catalogUpdated = _cupsProvider->CatalogUpdated().Subscribe([self](bool result) {
            if (auto image = self.Get()) image->OnCatalogUpdated(result);
        });
    }
    if (_cupRectTransformComponent) {
        _cupRectTransformComponent->Initialize();
        _cupRectTransformComponent->Apply();
        AdjustForSmallPhones();
    }
}

// Ends the catalog subscription and the animations only. A running request and the waits for
// network or content go on, so a picture can still arrive while the image is disabled.
void DailyChallengeCupImage::OnDisable() {
    _catalogUpdated.Reset();
    StopAnimations();
}

void DailyChallengeCupImage::OnRectTransformDimensionsChange() {
    if (!_image) return;
    const float height =
        static_cast<Engine::UI::RectTransform&>(_image->GetGameObject().GetTransform()).GetRect().height;
    // Only a new height matters. It is stored before the adjustment, so if resizing raises this
    // event again with the same height, the nested call stops here.
    if (height == _height) return;
    _height = height;
    AdjustForSmallPhones();
}

void DailyChallengeCupImage::AdjustForSmallPhones() {
    if (!_cupRectTransformComponent || !_image || Core::ScreenUtils::IsTablet()) return;
    auto& rect = static_cast<Engine::UI::RectTransform&>(_image->GetGameObject().GetTransform());
    // Applies only on non-tablets, when the picture's rect is lower than _cupDefaultHeight.
    if (rect.GetRect().height < _cupDefaultHeight) rect.SetSizeDelta({0, 0});
}

// Polls for a reachability change, so the placeholder is switched once per change and not every
// frame. The timer counts the seconds since the last SetLoadingCupState, which uses it to choose
// the fade time.
void DailyChallengeCupImage::Update() {
    const auto now = Engine::NetworkReachability::Current();
    if (now != _actualReachbility) {
        _actualReachbility = now;
        UpdateInternetReachbilityUi(now, true);
    }
    _stateChangeTimer += Engine::Time::DeltaTime();
}

void DailyChallengeCupImage::LoadCupSprite(const Engine::DateTime& date) {
    // The same month is loaded again if its picture is not showing, for instance after a failure.
    if (date == _dateTime && IsShowingPicture()) return;
    // Without this, a request still running for another month would make the call below return at
    // once. The older answer is recognised by its date in OnSuccess.
    _loading = false;
    _dateTime = date;
    LoadCupSprite();
}

void DailyChallengeCupImage::LoadCupSprite() {
    if (_loading) return;
    // Purge also clears _loading and the pending retries, so the flag has to be set after it.
    Purge();
    _loading = true;
    SetLoadingCupState(true);
    Request();
}

// Sends the request without touching the placeholder or _loading, which lets OnCatalogUpdated ask
// again without restarting the visuals.
void DailyChallengeCupImage::Request() {
    if (_destroyed || !_cupsProvider) return;
    Engine::Handle<DailyChallengeCupImage> self(*this);
    _cupsProvider->LoadCupSprite(
        _dateTime,
        [self](const std::shared_ptr<Engine::Sprite>& sprite, const Engine::DateTime& date) {
            if (auto image = self.Get()) image->OnSuccess(sprite, date);
        },
        [self](bool awardKnown) {
            if (auto image = self.Get()) image->OnFailed(awardKnown);
        },
        _resourceType);
}

void DailyChallengeCupImage::OnSuccess(const std::shared_ptr<Engine::Sprite>& sprite, const Engine::DateTime& date) {
    if (_destroyed) return;
    _loading = false;
    // If April is requested while March is loading, March's answer fails this test: its sprite
    // goes back to the provider and April is requested.
    if (date == _dateTime) {
        SetupSprite(sprite);
        SetLoadingCupState(false);
        return;
    }
    // The answer belongs to a month no longer wanted.
    _cupsProvider->UnloadSprite(sprite);
    // _loading was cleared above, so this call is not turned away.
    LoadCupSprite();
}

void DailyChallengeCupImage::OnFailed(bool awardKnown) {
    _loading = false;
    // A successful refresh reaches OnCatalogUpdated, which asks for the picture again.
    if (_cupsProvider) _cupsProvider->UpdateAwardsCatalog();
    Engine::Handle<DailyChallengeCupImage> self(*this);
    // Two ways to retry: a known award waits for the network, while an unknown one waits for new
    // content.
    if (awardKnown) {
        Core::MainThreadDispatcher::EnqueueStatic([self] {
            auto image = self.Get();
            if (!image || image->_destroyed) return;
            // The check runs later through the dispatcher, so the state is read afresh. An
            // existing connection needs no wait, and a held routine means that one is already
            // running.
            if (Core::ApplicationUtils::IsInternetConnection() || image->_waitingInternetConnectionToLoadCupRoutine) {
                return;
            }
            image->_waitingInternetConnectionToLoadCupRoutine =
                Core::RoutineManager::Instance()->StartCor(WaitUntilInternetAvailable([self] {
                    if (auto again = self.Get()) {
                        // Cleared before the load, so Purge does not try to stop the routine that
                        // is calling it and a new failure can start another wait.
                        again->_waitingInternetConnectionToLoadCupRoutine.reset();
                        again->LoadCupSprite();
                    }
                }));
        });
        return;
    }
    // The flag allows one subscription at a time. The load it triggers ends it through Purge.
    if (_isWaitingForContentUpdatedToLoadCup || !_resourceManager) return;
    _isWaitingForContentUpdatedToLoadCup = true;
    _contentUpdated = _resourceManager->OnContentUpdated.Subscribe([self] {
        if (auto image = self.Get()) image->LoadCupSprite();
    });
}

void DailyChallengeCupImage::OnCatalogUpdated(bool result) {
    // A default date means that no month has been requested yet, so there is nothing to fetch.
    if (_destroyed || !result || IsShowingPicture() || _dateTime == Engine::DateTime()) return;
    Request();
}

void DailyChallengeCupImage::SetupSprite(const std::shared_ptr<Engine::Sprite>& sprite) {
    _sprite = sprite;
    if (_image) _image->SetSprite(sprite);
}

void DailyChallengeCupImage::SetColor(Engine::Color color) {
    if (_image) _image->SetColor(color);
}

void DailyChallengeCupImage::SetCupObjectActive(bool isActive) {
    if (_image) _image->GetGameObject().SetActive(isActive);
}

// Takes the sprite off the image before giving it back to the provider, so the image never holds
// an unloaded one. The object is hidden here, and SetLoadingCupState turns it on again.
void DailyChallengeCupImage::ClearCupSprite() {
    if (!IsShowingPicture() || !_cupsProvider) return;
    _image->SetSprite(nullptr);
    if (_cupsProvider) _cupsProvider->UnloadSprite(_sprite);
    _sprite.reset();
    _image->GetGameObject().SetActive(false);
}

// Emptying the field is what lets OnFailed start a new wait.
void DailyChallengeCupImage::StopWaitingForInternetRoutine() {
    if (_waitingInternetConnectionToLoadCupRoutine) {
        Core::RoutineManager::Instance()->StopCor(*_waitingInternetConnectionToLoadCupRoutine);
    }
    _waitingInternetConnectionToLoadCupRoutine.reset();
}

void DailyChallengeCupImage::StopWaitingForContentUpdatedToLoadCup() {
    _contentUpdated.Reset();
    _isWaitingForContentUpdatedToLoadCup = false;
}

// Returns to a state with no picture, no pending retry and no load marked as running. It does not
// cancel a request already sent to the provider; such an answer is sorted out by its date.
void DailyChallengeCupImage::Purge() {
    ClearCupSprite();
    StopWaitingForInternetRoutine();
    StopWaitingForContentUpdatedToLoadCup();
    _loading = false;
    if (_placeholderToCupFade) _placeholderToCupFade->Kill();
    _placeholderToCupFade.reset();
}

void DailyChallengeCupImage::OnDestroy() {
    // Set first, so that Request, OnSuccess and SetLoadingCupState do nothing from here on.
    _destroyed = true;
    if (_placeholderToCupFade) _placeholderToCupFade->Kill();
    _placeholderToCupFade.reset();
    _catalogUpdated.Reset();
    Purge();
}

// The two sequences are brought to their end state, while the loader tween is killed: completing
// it would raise the error toast as if the load had timed out.
void DailyChallengeCupImage::StopAnimations() {
    StopAndComplete(_placeholderToCupFade);
    StopAndComplete(_changeStateSequence);
    if (_loaderMovingTween) _loaderMovingTween->Kill();
    _loaderMovingTween.reset();
}

void DailyChallengeCupImage::SetLoadingCupState(bool loading) {
    if (_destroyed) return;
    if (_placeholderToCupFade) _placeholderToCupFade->Kill();
    _placeholderToCupFade.reset();
    if (_image && !_image->GetGameObject().ActiveSelf()) _image->GetGameObject().SetActive(true);
    if (loading) {
        if (_cupPlaceholder) {
            _cupPlaceholder->GetGameObject().SetActive(true);
            SetAlpha(*_cupPlaceholder, 1);
        }
        // Only the component is disabled; the object stays active under the placeholder.
        if (_image) _image->SetEnabled(false);
        // Must follow the activation of the placeholder, because the call returns early while it
        // is inactive.
        UpdateInternetReachbilityUi(_actualReachbility, true);
    } else {
        // A quick answer skips the fade: when _previousState is set and the last change is more
        // recent than the transition duration, d is 0 and the picture appears at once.
        const float d = _previousState && _stateChangeTimer < PlaceholderToCupTransitionDuration
                            ? 0
                            : PlaceholderToCupTransitionDuration;
        StopAnimations();
        if (_image) _image->SetEnabled(true);
        Engine::Handle<DailyChallengeCupImage> self(*this);
        auto finish = [self] {
            if (auto image = self.Get()) {
                image->_placeholderToCupFade.reset();
                if (image->_cupPlaceholder) image->_cupPlaceholder->GetGameObject().SetActive(false);
            }
        };
        auto sequence = NewSequence();
        // Without a fade the sequence gets no tweens but still carries finish, which hides the
        // placeholder.
        if (_skipFadeAnimations || !_cupPlaceholder || !_image) {
            if (_image) SetAlpha(*_image, 1);
        } else {
            SetAlpha(*_image, 0);
            // The two fades run one after the other, so the full transition takes twice d.
            sequence.Append(Tw::Fade(*_cupPlaceholder, 0, d));
            sequence.Append(Tw::Fade(*_image, 1, d));
        }
        sequence.OnComplete(finish);
        _placeholderToCupFade = sequence;
    }
    _previousState = loading;
    _stateChangeTimer = 0;
    // Raised after the state is recorded; the first argument is true when the picture has replaced
    // the placeholder.
    CupImageStateChanged.Raise(!loading, false);
}

void DailyChallengeCupImage::UpdateInternetReachbilityUi(Engine::Reachability reachability, bool animated) {
    // Stops the earlier state change first, including a pending toast sequence and a running
    // loader. If the placeholder is hidden, nothing new is started.
    StopAnimations();
    if (!_cupPlaceholder || !_cupPlaceholder->GetGameObject().ActiveSelf()) return;
    Engine::Handle<DailyChallengeCupImage> self(*this);
    _changeStateSequence = NewSequence();
    if (reachability == Engine::Reachability::NotReachable) {
        SetOffilneCupPlaceholderState(animated);
        if (_changeStateSequence) {
            // Appended behind the offline fades, so the toast comes after them and the extra
            // delay. A connection change meanwhile replaces the sequence.
            _changeStateSequence->AppendInterval(ToastRequestWithoutInternetShowDelay).AppendCallback([self] {
                if (auto image = self.Get()) {
                    image->_changeStateSequence.reset();
                    image->ToastRequest.Raise(DailyChallengeToastType::offline);
                }
            });
        }
        return;
    }
    const float d = animated ? PlaceholderShowDuration : 0;
    auto& sequence = *_changeStateSequence;
    // Appended, so the offline icon is gone before the loader fades in.
    if (_offlineIcon) sequence.Append(Tw::Fade(*_offlineIcon, 0, d));
    if (_cupPlaceholderLoader) {
        sequence.Append(Tw::Fade(*_cupPlaceholderLoader, 1, d));
    }
    sequence.AppendCallback([self] {
        if (auto image = self.Get()) {
            if (image->_cupPlaceholderLoader) image->_cupPlaceholderLoader->GetGameObject().SetActive(true);
            if (image->_offlineIcon) image->_offlineIcon->GetGameObject().SetActive(false);
            image->_changeStateSequence.reset();
        }
    });
    if (!_cupPlaceholderLoader) return;
    auto& loader = static_cast<Engine::UI::RectTransform&>(_cupPlaceholderLoader->GetGameObject().GetTransform());
    loader.SetAnchoredPosition({0, 0});
    // The loader slides from 0 to PlaceholderMoveDistance and jumps back on each loop. The loop
    // count also serves as a time limit: loops times PlaceholderMoveDuration. When it runs out,
    // the error toast is raised and the offline look appears, but the request is not cancelled, so
    // a late picture can still be shown.
    _loaderMovingTween =
        Tw::AnchorPos(loader, {PlaceholderMoveDistance, 0}, PlaceholderMoveDuration)
            .SetLoops(PlaceholderAnimationIterationCount, Engine::Anim::LoopType::Restart)
            .OnComplete([self] {
                auto image = self.Get();
                if (!image) return;
                image->_loaderMovingTween.reset();
                static_cast<Engine::UI::RectTransform&>(image->_cupPlaceholderLoader->GetGameObject().GetTransform())
                    .SetAnchoredPosition({0, 0});
                image->ToastRequest.Raise(DailyChallengeToastType::error);
                image->SetOffilneCupPlaceholderState(true);
            });
}

void DailyChallengeCupImage::SetOffilneCupPlaceholderState(bool animated) {
    if (_offlineIcon) _offlineIcon->GetGameObject().SetActive(true);
    // The offline branch has already made a sequence; after the loader's time limit there may be
    // none, so one is made here.
    if (!_changeStateSequence) _changeStateSequence = NewSequence();
    auto& sequence = *_changeStateSequence;
    const float d = animated ? PlaceholderShowDuration : 0;
    // Both fades are inserted at 0 and run together, so the icon and loader cross-fade over d
    // seconds.
    if (_cupPlaceholderLoader) sequence.Insert(0, Tw::Fade(*_cupPlaceholderLoader, 0, d));
    if (_offlineIcon) sequence.Insert(0, Tw::Fade(*_offlineIcon, 1, d));
    Engine::Handle<DailyChallengeCupImage> self(*this);
    // Placed at d, when the fade ends, so the loader is not hidden while still visible.
    sequence.InsertCallback(d, [self] {
        if (auto image = self.Get()) {
            if (image->_cupPlaceholderLoader) image->_cupPlaceholderLoader->GetGameObject().SetActive(false);
        }
    });
}

}  // namespace Quillfern::DailyChallenge
