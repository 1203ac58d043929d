#pragma once
// DailyChallengeCupImage: a month's cup picture, delivered by the awards
// service through the cups provider. While it loads a placeholder shows a
// sliding loader, or an offline icon while the device is offline (with an
// offline toast asked of the owner); five loader passes without a picture
// ask for an error toast. A failed load retries by itself: when the network
// comes back (tested once a second), when the month's content arrives, or
// when the awards catalog has been updated. Main thread only; the awards
// service's failure is handed to the main thread through the dispatcher.

#include <memory>
#include <optional>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/core/date_time.h"
#include "engine/core/routine.h"
#include "engine/net/network_reachability.h"
#include "engine/render/color.h"
#include "engine/ui/rect_transform.h"
#include "sdk/awards/core/art/award_resource_type.h"
#include "sdk/core/event.h"
#include "sdk/core/subscription.h"
#include "sdk/dailychallenge/analytics/daily_challenge_analytics_types.h"
#include "sdk/dailychallenge/ui/layout/serialized_values.h"

namespace Engine {
class Sprite;
}
namespace Engine::UI {
class Image;
}

namespace Quillfern::DailyChallenge {

class DailyChallengeCupsProvider;
class DailyChallengeResourceManager;

class DailyChallengeCupImage : public Engine::Behaviour, public Engine::UI::IRectDimensionsListener {
public:
    static constexpr float WaitInternetDeltaSeconds = 1;
    static constexpr float PlaceholderToCupTransitionDuration = 0.3f;
    static constexpr float PlaceholderShowDuration = 0.3f;
    static constexpr float ToastRequestWithoutInternetShowDelay = 0.3f;
    static constexpr float PlaceholderMoveDistance = 375;
    static constexpr float PlaceholderMoveDuration = 1.2f;
    static constexpr int PlaceholderAnimationIterationCount = 5;

    Awards::AwardResourceType _resourceType = Awards::AwardResourceType::Thumbnail;
    std::shared_ptr<Engine::UI::Image> _image;
    std::shared_ptr<Engine::UI::Image> _cupPlaceholder;
    std::shared_ptr<Engine::UI::Image> _cupPlaceholderLoader;
    std::shared_ptr<Engine::UI::Image> _offlineIcon;
    std::shared_ptr<SerializedRectTransformComponent> _cupRectTransformComponent;
    float _cupDefaultHeight = 130;
    bool _skipFadeAnimations = false;

    // The owner shows the toast.
    Core::Event<DailyChallengeToastType> ToastRequest;
    // (picture shown, immediate); immediate is always false.
    Core::Event<bool, bool> CupImageStateChanged;

    // Shows the cup of that date's month; nothing when it is shown already.
    void LoadCupSprite(const Engine::DateTime& date);
    // Loads again for the current month; nothing while a request runs.
    void LoadCupSprite();
    void SetColor(Engine::Color color);
    void SetCupObjectActive(bool isActive);
    void ClearCupSprite();
    void Purge();
    void Unload() { Purge(); }
    void StopAnimations();

    [[nodiscard]] bool IsLoading() const { return _loading; }
    [[nodiscard]] bool IsShowingPicture() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

public:
    void OnRectTransformDimensionsChange() override;

private:
    void Request();
    void OnSuccess(const std::shared_ptr<Engine::Sprite>& sprite, const Engine::DateTime& date);
    void OnFailed(bool awardKnown);
    void OnCatalogUpdated(bool result);
    void SetupSprite(const std::shared_ptr<Engine::Sprite>& sprite);
    void SetLoadingCupState(bool loading);
    void UpdateInternetReachbilityUi(Engine::Reachability reachability, bool animated);
    void SetOffilneCupPlaceholderState(bool animated);
    void StopWaitingForInternetRoutine();
    void StopWaitingForContentUpdatedToLoadCup();
    void AdjustForSmallPhones();
    static void StopAndComplete(std::optional<Engine::Anim::Sequence>& sequence);
    [[nodiscard]] Engine::Anim::Sequence NewSequence() const;

    std::shared_ptr<DailyChallengeResourceManager> _resourceManager;
    std::shared_ptr<DailyChallengeCupsProvider> _cupsProvider;
    std::shared_ptr<Engine::Sprite> _sprite;
    Engine::DateTime _dateTime;
    bool _loading = false;
    bool _destroyed = false;
    bool _previousState = false;
    float _stateChangeTimer = 0;
    Engine::Reachability _actualReachbility = Engine::Reachability::NotReachable;
    Core::Subscription _catalogUpdated, _contentUpdated;
    bool _isWaitingForContentUpdatedToLoadCup = false;
    std::optional<Engine::RoutineHandle> _waitingInternetConnectionToLoadCupRoutine;
    std::optional<Engine::Anim::Sequence> _changeStateSequence, _placeholderToCupFade;
    std::optional<Engine::Anim::Tween> _loaderMovingTween;
    float _height = -1;
};

}  // namespace Quillfern::DailyChallenge
