#pragma once
// BannersController: the main menu's carousel. Banners queue show and hide
// requests; each frame, once animations are allowed (0.2 s after the main
// window subscribed), with no focus tween and no banner animation running,
// it plays one hide, or else the shows (unanimated ones at once, then one
// animated show), and tells everyone when a batch has settled. After a show
// of the main window it restores the strip's place, or scrolls to the banner
// of highest priority.
// Parts: "Scroll" (BannersScroll); banners are added by the kinds' owners.
// An EventsBannersAdapter on the same object (optional) hears the same
// show, hide and subscription as the banners.

#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/routine.h"
#include "game/menus/carousel/banner_animations.h"
#include "game/menus/carousel/banner_controller.h"
#include "game/menus/main/forced_popup_sources.h"
#include "sdk/core/event.h"

namespace Harrowdeck::Menus {

class BannersScroll;
class EventsBannersAdapter;

class BannersController : public Engine::Behaviour, public IBannersSettling {
public:
    static constexpr float AllowAnimationsDelay = 0.2f;
    static constexpr int PriorityScrollFrames = 2;
    // How long the strip takes to glide back to its most important banner after arrivals.
    static constexpr float ArrivalsSettleTime = 0.35f;
    // Canvas units by which the viewport's width may change without the strip being placed again.
    static constexpr float ViewportWidthTolerance = 0.5f;
    BasicBannerShowAnimationConfig _basicShowConfig;

    BannersController() = default;
    BannersController(const BannersController& other);
    ~BannersController() override;

    // `mainWindow` is the behaviour whose activity allows the animations.
    void Init(Engine::Behaviour* mainWindow, bool tablet);
    void AddBanner(BannerController& banner);
    // A banner's requests, queued for the next frame's batch.
    void RequestBannerShow(const RequestPtr& request) { _showRequests.push_back(request); }
    void RequestBannerHide(const RequestPtr& request) { _hideRequests.push_back(request); }
    // Takes a banner that goes away out of the carousel: its requests are
    // dropped, running animations complete at once.
    void RemoveBanner(BannerController& banner);
    void Subscribe();
    void Unsubscribe();
    void Show();
    void Hide();
    void OnOrientationChanged();
    void Dispose();
    void HideAll();
    [[nodiscard]] bool IsBannerFullyVisible(const BannerController& banner) const;
    void OnScrollStopped();

    [[nodiscard]] bool IsAnimating() const override { return _isAnimating; }
    Quillfern::Core::Event<>& AnimationsCompleted() override { return _onAnimationsCompleted; }
    [[nodiscard]] BannersScroll* Scroll() const { return _scroll; }
    [[nodiscard]] const std::vector<BannerController*>& ShownBanners() const { return _shownBanners; }

protected:
    void LateUpdate() override;
    void OnDestroy() override { Dispose(); }

private:
    void InitBanner(BannerController& banner);
    [[nodiscard]] bool AnimationsAllowed() const;
    bool HideStep();
    bool ShowStep();
    void ShowBasic(const RequestPtr& request);
    void Started(std::unique_ptr<IBannerSimpleAnimation> animation, BannerController& banner);
    void DisposeAnimations();
    void UpdateScrollPosition();
    [[nodiscard]] float ViewportWidth() const;
    // The strip's viewport is no longer as wide as when its content was last placed.
    [[nodiscard]] bool ViewportResized() const;
    // Focuses the most important shown banner, over `time` seconds (at once for 0).
    void ScrollToPriorityBanner(float time = 0);

    BannersScroll* _scroll = nullptr;
    EventsBannersAdapter* _eventCoreBanners = nullptr;
    Engine::Behaviour* _mainWindow = nullptr;
    std::vector<BannerController*> _banners;
    std::vector<BannerController*> _shownBanners;
    std::vector<RequestPtr> _showRequests, _hideRequests;
    std::vector<std::unique_ptr<IBannerSimpleAnimation>> _animations;
    Quillfern::Core::Event<> _onAnimationsCompleted;
    Engine::RoutineHandle _allowAnimations, _priorityScroll;
    Engine::Vector2 _scrollCachedPos{};
    // The viewport's width when the content was last placed (0: not yet).
    float _viewportWidth = 0;
    std::size_t _shownBannersCount = 0;
    bool _hsScrolledToPriorityBanner = false;
    // A banner arrived by sliding in during the running batch: the strip moved to show it.
    bool _arrivalMovedStrip = false;
    bool _allowShowAnimations = false;
    bool _isAnimating = false;
    bool _subscribed = false;
    bool _disposed = false;
};

}  // namespace Harrowdeck::Menus
