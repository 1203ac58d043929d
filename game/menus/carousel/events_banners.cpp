/*
 * Gives live events slots in the carousel strip and reports each slot's focus to whoever listens.
 * The adapter passes the host a factory; when the host calls it, a copy of the template is placed
 * under the strip's content, given its event, added to the carousel and tied to the scroller. From
 * then on the slot measures its visible share on scrolling and once after a show, and raises an
 * event only when the focus changes. A static map shared by the holders remembers shown event ids,
 * so a later slot for the same event can skip its animation.
 */
#include "game/menus/carousel/events_banners.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/core/deferred.h"
#include "game/menus/carousel/banners_controller.h"
#include "game/menus/carousel/banners_scroll.h"
#include "game/menus/common/handed_services.h"
#include "game/menus/main/menu_feature_services.h"

namespace Harrowdeck::Menus {

namespace {
// The share of `inner`'s area that lies inside `outer` (world rectangles).
float ShareInside(const Engine::UI::RectTransform& inner, const Engine::UI::RectTransform& outer) {
    // Corner 0 is taken as the lower left and corner 2 as the upper right, so both rectangles must
    // be unrotated. An inner one 100 wide with 80 of it inside and its full height covered gives
    // 0.8.
    const auto a = inner.GetWorldCorners();
    const auto b = outer.GetWorldCorners();
    const float area = (a[2].x - a[0].x) * (a[2].y - a[0].y);
    // Written as a negation so that a NaN area also ends here, which area <= 0 would let through.
    if (!(area > 0)) return 0;
    const float w = std::min(a[2].x, b[2].x) - std::max(a[0].x, b[0].x);
    const float h = std::min(a[2].y, b[2].y) - std::max(a[0].y, b[0].y);
    // Tested before multiplying: two negative spans, for rectangles apart on both axes, would give
    // a positive product.
    if (w <= 0 || h <= 0) return 0;
    return w * h / area;
}
}  // namespace

// ---- the holder --------------------------------------------------------------------

std::map<std::uint32_t, bool>& EventsBannerHolder::ShownEvents() {
    static std::map<std::uint32_t, bool> shown;
    return shown;
}

// Only the template orders are taken over. The event, scroll token, listeners and flags start
// fresh, so a copy never removes another slot's scroll listener.
EventsBannerHolder::EventsBannerHolder(const EventsBannerHolder& other)
    : BannerController(other),
      _preparationEventOrder(other._preparationEventOrder),
      _brambleOrder(other._brambleOrder),
      _storyBookOrder(other._storyBookOrder) {}

// The scroll listener captures this, so it must be gone before the holder is.
EventsBannerHolder::~EventsBannerHolder() {
    SetScroller(nullptr);
}

void EventsBannerHolder::SetEventDate(std::uint32_t eventType, std::uint32_t eventId, std::uint32_t /*startDate*/) {
    _eventType = eventType;
    _eventId = eventId;
    // An id already in the map keeps its value, so a second slot for a shown event still counts as
    // shown.
    ShownEvents().try_emplace(eventId, false);
    UpdateOrder();
}

void EventsBannerHolder::UpdateOrder() {
    switch (_eventType) {
        case PreparationEventType:
            SetOrder(_preparationEventOrder);
            break;
        case StoryBookEventType:
            SetOrder(_storyBookOrder);
            break;
        case BrambleEventType:
            SetOrder(_brambleOrder);
            break;
        default:
            break;
    }
}

void EventsBannerHolder::SetScroller(BannersScroll* scroller) {
    // Token 0 means not listening. The same scroller is taken again if its view was missing the
    // last time.
    if (scroller && scroller == _scroller && _scrollToken) return;
    if (_scroller && _scrollToken)
        if (auto* view = _scroller->ScrollView()) view->onValueChanged.Remove(_scrollToken);
    _scrollToken = 0;
    _scroller = scroller;
    if (_scroller)
        if (auto* view = _scroller->ScrollView())
            _scrollToken = view->onValueChanged.Add([this](Engine::Vector2) { CheckFocus(); });
}

float EventsBannerHolder::VisibleShare() const {
    auto* content = ContentParent();
    auto* viewport = _scroller ? _scroller->Viewport() : nullptr;
    if (!content || !viewport || IsDestroyed()) return 0;
    return ShareInside(*content, *viewport);
}

bool EventsBannerHolder::IsFocus() const {
    // A share of 0.95 is 0.05 off full and has focus; 0.85 is 0.15 off and has not.
    return std::abs(VisibleShare() - 1.0f) < 0.1f;
}

void EventsBannerHolder::CheckFocus() {
    SetFocus(IsFocus());
}

void EventsBannerHolder::SetFocus(bool focus) {
    if (focus == _isFocusLast) return;
    _isFocusLast = focus;
    _onFocusChanged.Raise(focus);
}

bool EventsBannerHolder::ShouldAnimate() const {
    const auto it = ShownEvents().find(_eventId);
    // An id that was never entered counts as not shown, so it animates.
    return it == ShownEvents().end() || !it->second;
}

void EventsBannerHolder::DoAnimationShow(bool isFirstShow, std::function<void()> done) {
    _isFirstShow = isFirstShow;
    // A first show animates even when the map says the event was shown before.
    Show(isFirstShow || ShouldAnimate(), std::move(done));
}

void EventsBannerHolder::DoAnimationHide(std::function<void()> done) {
    Hide(true, std::move(done));
}

void EventsBannerHolder::OnShown() {
    if (auto it = ShownEvents().find(_eventId); it != ShownEvents().end()) it->second = true;
    // A repeated show restarts the wait instead of leaving two checks pending.
    _pendingCheck.Stop();
    // The carousel tells a slot it is shown before its show animation brings the slot up: a
    // routine cannot run on it yet, so the wait starts when the slot is up.
    _focusCheckDue = !IsActiveAndEnabled();
    if (!_focusCheckDue) StartFocusCheck();
}

void EventsBannerHolder::OnEnable() {
    // Enabling for other reasons starts no check; only a show that came too early leaves one due.
    if (!_focusCheckDue) return;
    _focusCheckDue = false;
    StartFocusCheck();
}

void EventsBannerHolder::StartFocusCheck() {
    _pendingCheck = Utils::Deferred::DoInSeconds(
        CheckFocusDelay, [this] { CheckFocus(); }, Engine::Handle<Engine::Behaviour>(*this));
}

void EventsBannerHolder::OnHidden() {
    // The check after the show is for a slot that is up.
    _pendingCheck.Stop();
    _focusCheckDue = false;
    // A slot that had no focus reports nothing when hidden.
    if (!_isFocusLast) return;
    _isFocusLast = false;
    _onFocusChanged.Raise(false);
}

void EventsBannerHolder::DoDestroy() {
    if (_destroyed) return;
    // Set before any event is raised, so a listener that calls back into DoDestroy returns at
    // once.
    _destroyed = true;
    // Must come before Dispose, because DisposeInternal clears the listeners that need to hear of
    // the lost focus.
    if (_isFocusLast) SetFocus(false);
    // Hidden at once (where an unanimated hide ends), then out of the strip:
    // the carousel keeps no request or place of a banner that is gone.
    ResetVisualsState(false);
    Dispose();
    Engine::Destroy(GetGameObject());
    if (OnDestroyed) OnDestroyed(*this);
}

void EventsBannerHolder::DisposeInternal() {
    _pendingCheck.Stop();
    _focusCheckDue = false;
    SetScroller(nullptr);
    _onFocusChanged.Clear();
}

// ---- the adapter -------------------------------------------------------------------

EventsBannersAdapter::EventsBannersAdapter(const EventsBannersAdapter& other)
    : Engine::Behaviour(other), HolderTemplate(other.HolderTemplate) {}

EventsBannersAdapter::~EventsBannersAdapter() = default;

void EventsBannersAdapter::Init(BannersController& carousel) {
    _carousel = &carousel;
    _host = HandedDown<MenuFeatureServices>(*this)->EventsBanners;
    if (!_host) return;
    InitHost();
}

void EventsBannersAdapter::InitHost() {
    _host->Initialize([this](std::uint32_t type, std::uint32_t id, std::uint32_t date) {
        return BannerHolderProvider(type, id, date);
    });
    _bannerShown = _host->OnBannerShown().Subscribe([](std::uint32_t, std::uint32_t, std::uint32_t, IBannerHolder*) {});
}

void EventsBannersAdapter::Subscribe() {
    // Remembered as well as passed on, so that Refresh can repeat it to the host.
    _subscribed = true;
    if (_host) _host->OnSubscribe();
}

void EventsBannersAdapter::Unsubscribe() {
    _subscribed = false;
    if (_host) _host->OnUnsubscribe();
}

void EventsBannersAdapter::Show() {
    _shown = true;
    if (_host) _host->OnShow();
}

void EventsBannersAdapter::Hide() {
    _shown = false;
    if (_host) _host->OnHide();
}

void EventsBannersAdapter::Refresh() {
    if (!_host || !_carousel) return;
    // The host takes the framework's root as it is now; a host that is
    // shown already ignores the repeated show and subscription.
    _bannerShown.Reset();
    InitHost();
    // A hidden window only hands over the factory again; the subscription is repeated only while
    // shown, and after the show.
    if (!_shown) return;
    _host->OnShow();
    if (_subscribed) _host->OnSubscribe();
}

IBannerHolder* EventsBannersAdapter::BannerHolderProvider(std::uint32_t eventType, std::uint32_t eventId,
                                                          std::uint32_t startDate) {
    auto* scroll = _carousel ? _carousel->Scroll() : nullptr;
    auto* container = scroll ? scroll->Content() : nullptr;
    if (!HolderTemplate || !container) return nullptr;
    // Destroyed slots are dropped only here, so Holders() may still list some until the next event
    // asks for a slot.
    std::erase_if(_holders, [](const auto& o) { return o->IsDestroyPending(); });
    auto object = Engine::Instantiate(*HolderTemplate, container);
    object->SetName("EventBanner" + std::to_string(eventId));
    // The template is inactive, so its copy has to be switched on.
    object->SetActive(true);
    auto holder = object->GetComponent<EventsBannerHolder>();
    if (!holder) {
        Engine::Destroy(*object);
        return nullptr;
    }
    // Sets the strip order from the event type before the carousel receives the banner.
    holder->SetEventDate(eventType, eventId, startDate);
    _carousel->AddBanner(*holder);
    holder->SetScroller(scroll);
    holder->OnDestroyed = [this](EventsBannerHolder& gone) {
        if (_carousel) _carousel->RemoveBanner(gone);
    };
    // The list shares ownership of the object, while the host gets only a plain pointer to its
    // holder.
    _holders.push_back(object);
    return holder.get();
}

}  // namespace Harrowdeck::Menus
