/*
 * Queues a banner's show and hide requests and keeps the visual state they return to. Show and
 * Hide build a request and Enqueue it; ProcessRequests hands the front one to the carousel's
 * callback and is called again when that request completes. Init must run first, since it stores
 * those callbacks and the default slot size that ResetVisualsState restores. Dispose ends the
 * queue for good without running the listeners still waiting.
 */
#include "game/menus/carousel/banner_controller.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"

namespace Harrowdeck::Menus {

BannerAnimationRequest::BannerAnimationRequest(BannerController* banner, State state, bool animate, bool firstShow,
                                               std::function<void()> callback)
    : Animate(animate), FirstShow(firstShow), TargetState(state), Banner(banner) {
    if (callback) OnFinished.Add(std::move(callback));
}

void BannerAnimationRequest::Complete() {
    if (_completed) return;
    _completed = true;
    // A listener may let go of the request (a live event's slot takes its banner out of the carousel
    // once hidden, which ends the animation holding it): the listeners run from a list of their own.
    const auto listeners = std::move(OnFinished);
    // A moved-from list is not guaranteed to be empty, so it is cleared explicitly.
    OnFinished.Clear();
    listeners.Raise();
}

// A Complete that arrives later finds the flag set and does nothing, so an animation still holding
// the request can finish quietly.
void BannerAnimationRequest::Dispose() {
    OnFinished.Clear();
    _completed = true;
}

// A copy finds its own parts and starts without requests.
BannerController::BannerController(const BannerController& other)
    : Engine::Behaviour(other), _priority(other._priority), _order(other._order) {}

BannerController::~BannerController() = default;

// Looks only for parts not found yet, so repeated calls are cheap. A banner may lack any of them,
// which is why users test for null.
void BannerController::FindParts() {
    if (!_bannerContent) {
        if (auto* content = Engine::FindDescendant(GetTransform(), "Content"))
            _bannerContent = dynamic_cast<Engine::UI::RectTransform*>(content);
    }
    if (!_canvasGroup) _canvasGroup = GetComponent<Engine::UI::CanvasGroup>().get();
    if (!_layoutElement) _layoutElement = GetComponent<Engine::UI::LayoutElement>().get();
}

BannerController& BannerController::Init(RequestCallback onShowRequest, RequestCallback onHideRequest,
                                         Visibility isFullyVisible, int priority) {
    FindParts();
    _isFullyVisible = std::move(isFullyVisible);
    _requests.clear();
    // A negative priority keeps the template's value.
    if (priority >= 0) _priority = priority;
    _onShowRequest = std::move(onShowRequest);
    _onHideRequest = std::move(onHideRequest);
    InitInternal();
    // Remembered once the kind has set up its view: a kind may size its slot
    // to its view there (the daily challenge's card is wider than a slot).
    if (_layoutElement) {
        _defaultMinWidth = _layoutElement->MinWidth();
        _defaultMinHeight = _layoutElement->MinHeight();
    }
    // Has to follow the lines that store the defaults, because it writes them back to the slot;
    // run earlier on a new banner, it would set the minimum size to 0.
    ResetVisualsState(false);
    return *this;
}

void BannerController::ResetVisualsState(bool enable) {
    FindParts();
    GetTransform().SetLocalScale({1, 1, 1});
    if (_bannerContent) {
        _bannerContent->SetLocalScale({1, 1, 1});
        _bannerContent->SetLocalPosition({0, 0, 0});
    }
    if (_canvasGroup) _canvasGroup->alpha = 1;
    if (_layoutElement) {
        _layoutElement->SetMinWidth(_defaultMinWidth);
        _layoutElement->SetMinHeight(_defaultMinHeight);
    }
    GetGameObject().SetActive(enable);
    if (_bannerContent) _bannerContent->GetGameObject().SetActive(enable);
}

// Tests the own flags of the banner and its content, not those of their parents. A banner without
// content counts as inactive.
bool BannerController::IsActive() const {
    return GetGameObject().ActiveSelf() && _bannerContent && _bannerContent->GetGameObject().ActiveSelf();
}

void BannerController::Show(bool /*animated*/, std::function<void()> callback) {
    if (_disposed || !ShouldShow()) return;
    const bool first = FirstShow();
    auto request = std::make_shared<BannerAnimationRequest>(this, BannerAnimationRequest::State::Shown,
                                                            ShouldAnimate() || first, first, std::move(callback));
    // Clicks are switched when the request is made, not when its animation ends, so a banner
    // waiting to be hidden already ignores them. A first show is animated even if ShouldAnimate
    // says no.
    if (_canvasGroup) _canvasGroup->blocksRaycasts = true;
    Enqueue(std::move(request));
}

void BannerController::Hide(bool animated, std::function<void()> callback) {
    if (_disposed) return;
    auto request = std::make_shared<BannerAnimationRequest>(this, BannerAnimationRequest::State::Hidden, animated,
                                                            false, std::move(callback));
    if (_canvasGroup) _canvasGroup->blocksRaycasts = false;
    Enqueue(std::move(request));
}

void BannerController::Enqueue(RequestPtr request) {
    _requests.push_back(std::move(request));
    ProcessRequests();
}

void BannerController::ProcessRequests() {
    if (_disposed) return;
    // One request at a time: while the current one runs, a new one just waits in the queue.
    if (_currentRequest && !_currentRequest->Completed()) return;
    if (_requests.empty()) {
        _currentRequest = nullptr;
        return;
    }
    _currentRequest = _requests.front();
    _requests.pop_front();
    // Added before the hand-over, because an instant animation can complete the request inside
    // that call.
    _currentRequest->OnFinished.Add([this] { ProcessRequests(); });
    const auto& handOver =
        _currentRequest->TargetState == BannerAnimationRequest::State::Shown ? _onShowRequest : _onHideRequest;
    if (handOver) handOver(_currentRequest);
}

void BannerController::Dispose() {
    if (_disposed) return;
    // Set first, so that a second call, such as OnDestroy after an explicit Dispose, returns early
    // and nothing below can queue or start a request.
    _disposed = true;
    _onShowRequest = nullptr;
    _onHideRequest = nullptr;
    if (_currentRequest) _currentRequest->Dispose();
    for (const auto& request : _requests) request->Dispose();
    _requests.clear();
    _currentRequest = nullptr;
    Unsubscribe();
    DisposeInternal();
}

}  // namespace Harrowdeck::Menus
