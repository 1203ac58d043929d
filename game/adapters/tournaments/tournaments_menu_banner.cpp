/*
 * Builds the tournaments banner on demand and passes the carousel's calls on to it. Asking for the
 * view, subscribing and showing create the banner if needed; hiding, unsubscribing, focus changes
 * and the visibility check use one that already exists. State changes in the banner travel back
 * through a single callback that the carousel sets. The tournament id is read from the module root
 * instead, so it needs no banner.
 */
#include "game/adapters/tournaments/tournaments_menu_banner.h"

#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/adapters/tournaments/tournaments_wrapper.h"
#include "sdk/tournaments/controller/tournaments_controller.h"
#include "sdk/tournaments/event/tournaments_event_controller.h"
#include "sdk/tournaments/model/tournament_event.h"

namespace Harrowdeck::Adapters::Tournaments {

namespace QT = Quillfern::Tournaments;

TournamentsMenuBanner::TournamentsMenuBanner(std::weak_ptr<TournamentsWrapper> wrapper)
    : _wrapper(std::move(wrapper)) {}

// The banner's callback captures this object, so it is cleared first; nothing the teardown sets
// off can then call back into it. The banner is destroyed apart from the shelf because a carousel
// slot may have moved it elsewhere.
TournamentsMenuBanner::~TournamentsMenuBanner() {
    if (auto banner = _banner.Get()) {
        banner->StateChanged = nullptr;
        banner->Unsubscribe();
        Engine::Destroy(banner->GetGameObject());
    }
    if (_shelf && !_shelf->IsDestroyPending()) Engine::Destroy(*_shelf);
}

// Returns the living banner or makes a new one. Null means the wrapper is gone or has no banner
// host yet, and a later call tries again.
QT::TournamentsBanner* TournamentsMenuBanner::Make() {
    if (auto banner = _banner.Get(); banner && !banner->GetGameObject().IsDestroyPending()) return banner.get();
    const auto wrapper = _wrapper.lock();
    const auto parts = wrapper ? wrapper->UiParts() : nullptr;
    if (!parts || !parts->BannerHost()) return nullptr;
    // Made on a shelf of its own; the carousel's slot takes it into its content.
    if (!_shelf || _shelf->IsDestroyPending()) _shelf = Engine::UI::RectTransform::Create("TournamentsBannerShelf");
    auto object = Engine::UI::RectTransform::Create("TournamentsBanner", &_shelf->GetTransform());
    auto& rect = static_cast<Engine::UI::RectTransform&>(object->GetTransform());
    // Anchors at opposite corners with no extra size make the banner fill whatever parent it is
    // moved to.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    auto banner = object->AddComponent<QT::TournamentsBanner>();
    banner->_canvasGroup = object->AddComponent<Engine::UI::CanvasGroup>().get();
    banner->SetHost(parts->BannerHost());
    // Set before Initialize, so that a state change raised there is passed on. `_canShowChanged`
    // is looked up at each call, so a callback set or replaced later also serves a banner made
    // earlier.
    banner->StateChanged = [this] {
        if (_canShowChanged) _canShowChanged();
    };
    banner->Initialize();
    _banner = banner;
    return banner.get();
}

Engine::GameObject* TournamentsMenuBanner::ViewObject() {
    auto* banner = Make();
    return banner ? &banner->GetGameObject() : nullptr;
}

// Does not make a banner, so the answer is false until another call has made one.
bool TournamentsMenuBanner::CanShow() const {
    const auto banner = _banner.Get();
    if (!banner || !banner->IsBannerAllowed()) return false;
    const auto state = banner->State();
    return state == Quillfern::UI::BannerState::Active || state == Quillfern::UI::BannerState::ActiveStub;
}

// Each check guards the next step; the current tournament is dereferenced only after HasTournament
// confirms it.
std::optional<int> TournamentsMenuBanner::CurrentTournamentId() const {
    const auto wrapper = _wrapper.lock();
    if (!wrapper || !wrapper->IsInited()) return std::nullopt;
    const auto& root = wrapper->TournamentsController();
    const auto* events = root && root->IsEnabled() ? root->Events() : nullptr;
    if (!events || !events->HasTournament()) return std::nullopt;
    return IdNumber(events->CurrentTournament()->Id);
}

// The top bit is masked off to fit a non-negative int: "a" hashes to 0xE40C292C and gives
// 0x640C292C, or 1678518572. Changing the hash would break the match with stored numbers. Two
// different ids can, rarely, share a number.
int TournamentsMenuBanner::IdNumber(const std::string& id) {
    // FNV-1a, kept positive: the carousel stores the number across runs.
    std::uint32_t hash = 2166136261u;
    // Reading bytes as unsigned keeps non-ASCII characters from being sign-extended, which would
    // make the result depend on the platform.
    for (const unsigned char c : id) hash = (hash ^ c) * 16777619u;
    return static_cast<int>(hash & 0x7fffffffu);
}

void TournamentsMenuBanner::Subscribe() {
    if (auto* banner = Make()) banner->Subscribe();
}

void TournamentsMenuBanner::Unsubscribe() {
    if (auto banner = _banner.Get()) banner->Unsubscribe();
}

void TournamentsMenuBanner::Show() {
    if (auto* banner = Make()) {
        banner->SetIsBannerAllowed(true);
        banner->Show();
    }
}

// Mirrors Show in reverse: the banner hides while still allowed, then is disallowed. No banner is
// made just to be hidden.
void TournamentsMenuBanner::Hide() {
    if (auto banner = _banner.Get()) {
        banner->Hide();
        banner->SetIsBannerAllowed(false);
    }
}

// Holds one listener; a new one replaces the last, and an empty one stops the notices.
void TournamentsMenuBanner::OnCanShowChanged(std::function<void()> changed) {
    _canShowChanged = std::move(changed);
}

void TournamentsMenuBanner::FocusChanged(bool focused) {
    if (auto banner = _banner.Get()) banner->FocusChanged(focused);
}

}  // namespace Harrowdeck::Adapters::Tournaments
