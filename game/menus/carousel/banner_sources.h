#pragma once
// What the carousel's banner kinds ask of their features: the daily
// challenge's banner view, the live-ops event's banner view with its
// current event and the tournaments' banner view. The menu scene hands each feature's view down to
// the banners (MenuFeatureServices) when the feature is in the app; without it its banner never shows.

#include <functional>
#include <optional>

#include "sdk/core/event.h"

namespace Engine {
class GameObject;
}

namespace Harrowdeck::Menus {

class IDailyChallengeBannerView {
public:
    virtual ~IDailyChallengeBannerView() = default;
    // The view's object, put into the banner's content.
    [[nodiscard]] virtual Engine::GameObject* ViewObject() = 0;
    virtual void OnInitialize() = 0;
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Raised on a tap of the banner.
    virtual Quillfern::Core::Event<bool>& Clicked() = 0;
};

class ILiveOpsBannerView {
public:
    virtual ~ILiveOpsBannerView() = default;
    [[nodiscard]] virtual Engine::GameObject* ViewObject() = 0;
    // The id of the current live-ops event, none without one.
    [[nodiscard]] virtual std::optional<int> CurrentEventId() const = 0;
    // The view decides on its show and hide and calls back `show` or `hide`
    // (animated, done).
    virtual void Initialize(std::function<void(bool, std::function<void()>)> show,
                            std::function<void(bool, std::function<void()>)> hide) = 0;
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void FocusChanged(bool focused) = 0;
};

class ITournamentsBannerView {
public:
    virtual ~ITournamentsBannerView() = default;
    [[nodiscard]] virtual Engine::GameObject* ViewObject() = 0;
    // Whether the banner may show now (a running tournament the player sees).
    [[nodiscard]] virtual bool CanShow() const = 0;
    // The current tournament's id, none without one.
    [[nodiscard]] virtual std::optional<int> CurrentTournamentId() const = 0;
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Whether the banner stands fully in the strip's view.
    virtual void FocusChanged(bool focused) = 0;
    // `changed` runs whenever CanShow may have changed (a tournament that arrives late); null
    // stops it.
    virtual void OnCanShowChanged(std::function<void()> changed) = 0;
};

}  // namespace Harrowdeck::Menus
