/*
 * Plays the strip's show and hide requests as batches. Banners push requests through the callbacks
 * handed out in InitBanner; HideStep and ShowStep turn them into animations, which stay in
 * _animations until LateUpdate finds them finished. _shownBanners records what stands on the
 * strip, and both the choice of slide animation and the scroll to the top-priority banner read it.
 * Init has to run before AddBanner, because a banner joins the strip only once the scroll part is
 * found. Show and Hide work through the queues directly, without the checks that hold LateUpdate
 * back.
 */
#include "game/menus/carousel/banners_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/ui/rect_transform.h"
#include "game/core/deferred.h"
#include "game/menus/carousel/banners_scroll.h"
#include "game/menus/carousel/events_banners.h"

namespace Harrowdeck::Menus {

using Engine::Anim::Ease;

// A copy takes over the show configuration alone. The banner lists, requests and scroll pointer
// belong to the other strip's objects, so the copy starts empty and needs its own Init.
BannersController::BannersController(const BannersController& other)
    : Engine::Behaviour(other), _basicShowConfig(other._basicShowConfig) {}

BannersController::~BannersController() = default;

void BannersController::Init(Engine::Behaviour* mainWindow, bool tablet) {
    _mainWindow = mainWindow;
    _scroll = Engine::FindPart<BannersScroll>(*this, "Scroll");
    if (_scroll) _scroll->Init(this, tablet);
    _eventCoreBanners = GetComponent<EventsBannersAdapter>().get();
    if (_eventCoreBanners) _eventCoreBanners->Init(*this);
}

// The callbacks capture this controller by raw pointer, so a banner must not use them after the
// controller is gone.
void BannersController::InitBanner(BannerController& banner) {
    banner.Init([this](const RequestPtr& r) { RequestBannerShow(r); },
                [this](const RequestPtr& r) { RequestBannerHide(r); },
                [this](const BannerController& b) { return IsBannerFullyVisible(b); }, -1);
}

// A request made during Init is merely queued, so the banner has joined the strip by the time it
// plays.
void BannersController::AddBanner(BannerController& banner) {
    _banners.push_back(&banner);
    InitBanner(banner);
    if (_scroll) _scroll->AddBanner(banner);
}

// Running animations are ended first, those of other banners included, since they work on requests
// that point at their banner. Other banners' queued requests keep their order.
void BannersController::RemoveBanner(BannerController& banner) {
    DisposeAnimations();
    const auto drop = [&banner](std::vector<RequestPtr>& requests) {
        std::erase_if(requests, [&banner](const RequestPtr& r) {
            if (r->Banner != &banner) return false;
            r->Dispose();
            return true;
        });
    };
    drop(_showRequests);
    drop(_hideRequests);
    std::erase(_banners, &banner);
    std::erase(_shownBanners, &banner);
    if (_scroll) _scroll->RemoveBanner(banner);
}

bool BannersController::IsBannerFullyVisible(const BannerController& banner) const {
    return _scroll && _scroll->IsFullyVisible(banner);
}

// Decides whether LateUpdate may do anything this frame. With no animations in the list the last
// test is true, so an idle strip passes.
bool BannersController::AnimationsAllowed() const {
    if (!_allowShowAnimations || !_subscribed) return false;
    if (!_mainWindow || !_mainWindow->IsActiveAndEnabled()) return false;
    if (_scroll && _scroll->IsAnimating) return false;
    return std::none_of(_animations.begin(), _animations.end(), [](const auto& a) { return a->IsAnimating(); });
}

float BannersController::ViewportWidth() const {
    const auto* viewport = _scroll ? _scroll->Viewport() : nullptr;
    return viewport ? viewport->Size().x : 0;
}

// A width of 0 means nothing was measured yet and never counts as a resize. From 400, a change to
// 400.4 stays within the tolerance, while 401 is a resize.
bool BannersController::ViewportResized() const {
    return _viewportWidth > 0 && std::fabs(ViewportWidth() - _viewportWidth) > ViewportWidthTolerance;
}

void BannersController::LateUpdate() {
    if (_disposed || !AnimationsAllowed()) return;
    // The content's place means nothing in a viewport of another width (a window resized, a tablet
    // turned): it may cut off the first card or stop the strip mid-way. It is placed again as the
    // strip opens, on its most important banner.
    if (ViewportResized() && !_shownBanners.empty()) ScrollToPriorityBanner();
    // Measured in each frame that gets this far, so a resize during an animation is noticed once
    // the animation has ended.
    _viewportWidth = ViewportWidth();
    // Finished animations still in the list mark a batch that has just ended; the clear below
    // makes this run once per batch. It waits for both queues to be empty, so several batches in a
    // row are reported as one.
    if (!_animations.empty() && _showRequests.empty() && _hideRequests.empty()) {
        _isAnimating = false;
        for (auto* banner : _banners) banner->OnBannersAnimationsCompleted();
        _onAnimationsCompleted.Raise();
        // New banners slide in where the strip shows them, which leaves it scrolled away from its
        // start; once they are all in, it glides back to its most important banner.
        if (_arrivalMovedStrip) {
            _arrivalMovedStrip = false;
            ScrollToPriorityBanner(ArrivalsSettleTime);
        }
    }
    _animations.clear();
    // Requests queued by the callbacks above are picked up in this same frame. A played hide
    // short-circuits the show, so shows wait until the queued hides are through.
    if (HideStep() || ShowStep()) _isAnimating = true;
}

// The raw pointer stays valid after the move, as the vector takes over ownership of the same
// object. A banner shown again is not listed twice, which keeps the count compared in
// UpdateScrollPosition right.
void BannersController::Started(std::unique_ptr<IBannerSimpleAnimation> animation, BannerController& banner) {
    auto* played = animation.get();
    _animations.push_back(std::move(animation));
    if (std::find(_shownBanners.begin(), _shownBanners.end(), &banner) == _shownBanners.end())
        _shownBanners.push_back(&banner);
    banner.OnShown();
    played->Play();
}

bool BannersController::HideStep() {
    if (_hideRequests.empty() || !_scroll) return false;
    // Copied before the erase, so the request outlives its place in the queue.
    auto request = _hideRequests.front();
    _hideRequests.erase(_hideRequests.begin());
    auto animation = std::make_unique<BasicBannerHideAnimation>(request, *_scroll);
    auto* played = animation.get();
    _animations.push_back(std::move(animation));
    std::erase(_shownBanners, request->Banner);
    played->Play();
    request->Banner->OnHidden();
    return true;
}

void BannersController::ShowBasic(const RequestPtr& request) {
    Started(std::make_unique<BasicBannerShowAnimation>(request, *_scroll, _basicShowConfig), *request->Banner);
}

// Plays one batch and returns whether it started anything. Unanimated requests go first and
// together: with A and C unanimated and B animated, A and C show now and B stays queued for a
// later batch.
bool BannersController::ShowStep() {
    if (_showRequests.empty() || !_scroll) return false;
    const bool someUnanimated =
        std::any_of(_showRequests.begin(), _showRequests.end(), [](const RequestPtr& r) { return !r->Animate; });
    if (someUnanimated) {
        std::vector<RequestPtr> rest;
        for (const auto& request : _showRequests) {
            if (request->Animate)
                rest.push_back(request);
            else
                ShowBasic(request);
        }
        _showRequests = std::move(rest);
        return true;
    }
    if (_scroll->ActiveBannersCount() > 0) {
        auto request = _showRequests.front();
        _showRequests.erase(_showRequests.begin());
        auto* banner = request->Banner;
        const auto index = banner->GetTransform().GetSiblingIndex();
        // An active banner further right means the new one has to open a gap between others. With
        // banners at sibling indices 0 and 2, a new one at 1 goes in between, while one at 3
        // slides in at the end.
        const bool shownToTheRight = std::any_of(_shownBanners.begin(), _shownBanners.end(), [&](auto* b) {
            return b->IsActive() && b->GetTransform().GetSiblingIndex() > index;
        });
        // A banner not in view yet slides in and moves the strip (one in view shows at once).
        if (!banner->IsActive()) _arrivalMovedStrip = true;
        if (shownToTheRight)
            Started(std::make_unique<InBetweenBannerShowAnimation>(request, *_scroll), *banner);
        else
            Started(std::make_unique<SlideBannerShowAnimation>(request, *_scroll), *banner);
        return true;
    }
    // No banner is active yet: the first shows wait for one; the others show
    // in place. With only first shows left, the first of them slides in by
    // itself, so that a strip without an always-shown banner never stalls.
    std::vector<RequestPtr> firstShows;
    for (const auto& request : _showRequests) {
        if (request->FirstShow)
            firstShows.push_back(request);
        else
            ShowBasic(request);
    }
    // Has to be worked out before the queue is replaced. With first shows F1 and F2 and a plain P
    // queued, P shows and both wait; with F1 and F2 alone, F1 slides in and F2 waits.
    const bool showedSome = firstShows.size() != _showRequests.size();
    _showRequests = std::move(firstShows);
    if (!showedSome && !_showRequests.empty()) {
        auto request = _showRequests.front();
        _showRequests.erase(_showRequests.begin());
        if (!request->Banner->IsActive()) _arrivalMovedStrip = true;
        Started(std::make_unique<SlideBannerShowAnimation>(request, *_scroll), *request->Banner);
    }
    return true;
}

// The first ShowStep runs here without the delay, and it fills _shownBanners, which
// UpdateScrollPosition reads right after.
void BannersController::Show() {
    _allowAnimations.Stop();
    if (_eventCoreBanners) _eventCoreBanners->Show();
    for (auto* banner : _banners) banner->OnMainScreenShowing();
    if (ShowStep()) _isAnimating = true;
    UpdateScrollPosition();
}

void BannersController::Subscribe() {
    _allowAnimations.Stop();
    _subscribed = true;
    _allowAnimations = Utils::Deferred::DoInSeconds(
        AllowAnimationsDelay, [this] { _allowShowAnimations = true; }, Engine::Handle<Engine::Behaviour>(*this));
    if (_eventCoreBanners) _eventCoreBanners->Subscribe();
    for (auto* banner : _banners) banner->Subscribe();
}

// The timer is stopped first, or it could allow animations again after the flag is cleared. Queued
// requests are kept.
void BannersController::Unsubscribe() {
    _allowAnimations.Stop();
    DisposeAnimations();
    if (_eventCoreBanners) _eventCoreBanners->Unsubscribe();
    for (auto* banner : _banners) banner->Unsubscribe();
    _allowShowAnimations = false;
    _subscribed = false;
}

void BannersController::Hide() {
    // Place and count are taken before the hides below empty _shownBanners; the next Show compares
    // against them.
    if (_scroll && _scroll->Content()) _scrollCachedPos = _scroll->Content()->AnchoredPosition();
    _shownBannersCount = _shownBanners.size();
    for (auto* banner : _banners) banner->OnMainScreenHiding();
    if (_eventCoreBanners) _eventCoreBanners->Hide();
    // Plays the queued hides in one go instead of one per batch. Each step takes a request off the
    // queue, and without a scroll part the loop ends at once.
    while (HideStep()) {
    }
}

void BannersController::HideAll() {
    for (auto* banner : _shownBanners)
        RequestBannerHide(
            std::make_shared<BannerAnimationRequest>(banner, BannerAnimationRequest::State::Hidden, true));
}

void BannersController::OnOrientationChanged() {
    DisposeAnimations();
}

void BannersController::DisposeAnimations() {
    // The list is moved out first, so that an animation's Dispose that reaches back into the
    // controller cannot disturb this loop.
    auto animations = std::move(_animations);
    _animations.clear();
    for (auto& animation : animations) animation->Dispose();
}

void BannersController::OnScrollStopped() {
    for (auto* banner : _banners) banner->OnScrollStopped();
}

void BannersController::UpdateScrollPosition() {
    if (!_scroll) return;
    _scroll->UpdateScrollEnabled();
    if (_shownBanners.empty()) return;
    // The old place is restored only if as many banners show as at the last Hide, a priority
    // scroll was already scheduled once, and the viewport kept its width. With 3 banners before
    // and 4 now, the strip scrolls anew.
    if (_shownBanners.size() == _shownBannersCount && _hsScrolledToPriorityBanner && !ViewportResized()) {
        if (auto* content = _scroll->Content())
            content->SetAnchoredPosition(_scroll->ScrollEnabled() ? _scrollCachedPos : Engine::Vector2{0, 0});
        return;
    }
    _priorityScroll.Stop();
    // Leaves the flag below unset while inactive, so a later Show tries the priority scroll again.
    if (!IsActiveAndEnabled()) return;
    _priorityScroll = Utils::Deferred::DoInFrames(
        PriorityScrollFrames, [this] { ScrollToPriorityBanner(); }, Engine::Handle<Engine::Behaviour>(*this));
    _hsScrolledToPriorityBanner = true;
}

void BannersController::ScrollToPriorityBanner(float time) {
    if (!_scroll || _shownBanners.empty()) return;
    BannerController* best = nullptr;
    // The highest priority wins, and on a tie the lower order. Of priority 5 at order 2, priority
    // 5 at order 1 and priority 3, the one at order 1 is chosen.
    for (auto* banner : _shownBanners) {
        if (!best || banner->Priority() > best->Priority() ||
            (banner->Priority() == best->Priority() && banner->Order() < best->Order()))
            best = banner;
    }
    auto* left = _scroll->GetBannerToTheLeft(*best);
    auto* right = _scroll->GetBannerToTheRight(*best);
    // Picks the side so that the more important neighbour gets the free room: with priority 2 on
    // the left and 4 on the right, the banner goes left and the right one comes into view. Equal
    // neighbours favour the left one.
    Focus focus = Focus::Right;
    if (!left)
        focus = Focus::Left;
    else if (right)
        focus = left->Priority() < right->Priority() ? Focus::Left : Focus::Right;
    _scroll->RebuildLayout();
    // Recorded with the placement, so that LateUpdate does not take the width it was made for as a
    // resize.
    _viewportWidth = ViewportWidth();
    auto move = _scroll->FocusBanner(best, focus, time, Ease::OutQuad);
    // For a time of 0 FocusBanner has already moved the content, and there is nothing to play.
    if (time > 0) move.Play();
}

// May be called by the owner and again from OnDestroy; the flag makes the second call do nothing.
// The queues are cleared after the banners are disposed, which also drops requests made while
// disposing.
void BannersController::Dispose() {
    if (_disposed) return;
    Unsubscribe();
    _allowAnimations.Stop();
    _priorityScroll.Stop();
    _disposed = true;
    for (auto* banner : _banners) banner->Dispose();
    for (const auto& request : _showRequests) request->Dispose();
    for (const auto& request : _hideRequests) request->Dispose();
    _showRequests.clear();
    _hideRequests.clear();
}

}  // namespace Harrowdeck::Menus
