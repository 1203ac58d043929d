/*
 * Joins the tournaments module to the game's windows, sounds and awards. The UI adapter follows
 * the current windows manager and, as each window opens, puts tournament windows on their own
 * sorting layer. The awards bridge holds the awards only weakly and drops calls once they are
 * gone.
 */
#include "game/adapters/tournaments/tournaments_host_adapters.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/anim/particle_system.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/canvas.h"
#include "sdk/ui/standard/loading_screens.h"
#include "sdk/ui/windows/i_windows_manager.h"

#include "game/adapters/awards/harrowdeck_awards_manager.h"
#include "game/save/services/audio_manager.h"
#include "sdk/awards/core/manager/awards_manager.h"
#include "sdk/awards/core/manager/claim_award_model.h"
#include "sdk/tournaments/controller/tournaments_controller.h"

namespace Harrowdeck::Adapters::Tournaments {

// The flag is cleared first and set again only when a tournament exists but the game cannot show a
// popup now, or gave no check for it. A request without a tournament is therefore forgotten, along
// with any earlier one.
void TournamentsUiAdapter::RequestShowPopUp() {
    _needShowPopup = false;
    if (!_controller.CurrentTournament()) return;
    if (_canShowPopUp && _canShowPopUp()) {
        _controller.TryShowPendingPopUp({});
    } else {
        _needShowPopup = true;
    }
}

namespace {

// Only the object's name is lowered, so the part must be passed in lower case: "confetti" matches
// "ConfettiLeft", while "Confetti" would match nothing.
bool NameHas(const Engine::GameObject& object, const char* part) {
    std::string name = object.Name();
    // The unsigned char matters: tolower is undefined for the negative values a plain char can
    // hold.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name.find(part) != std::string::npos;
}

// Takes a handle rather than a reference, because the window may be destroyed during the frame's
// wait; the handle then yields nothing and the step is skipped.
Engine::Routine LayerNextFrame(Engine::Handle<Engine::GameObject> view) {
    co_await Engine::Wait::NextFrame();
    if (const auto live = view.Get()) TournamentsUiAdapter::LayerTournamentWindow(*live);
}

}  // namespace

Quillfern::UI::IWindowsManager* TournamentsUiAdapter::GetWindowsManager() {
    if (_currentWindows) {
        // Compares on each call, so a manager replaced by a scene change is picked up here,
        // including a change to null.
        if (auto* now = _currentWindows(); now != _windowsManager) SetWindowsManager(now);
    }
    return _windowsManager;
}

void TournamentsUiAdapter::SetWindowsManager(Quillfern::UI::IWindowsManager* manager) {
    // The old subscription ends before the pointer changes, so the previous manager can no longer
    // report windows here, and passing the same manager twice does not double the calls.
    _openWindow.Reset();
    _windowsManager = manager;
    if (manager) {
        // Runs before the subscription below, so a window opened inside this callback is not seen
        // by OnOpenWindow.
        if (_windowsReady) _windowsReady(manager);
        _openWindow =
            manager->OpenWindow().Subscribe([this](Quillfern::UI::IWindowController* window) { OnOpenWindow(window); });
    }
}

void TournamentsUiAdapter::OnOpenWindow(Quillfern::UI::IWindowController* window) {
    auto* view = window ? window->GetView() : nullptr;
    if (!view) return;
    const auto canvas = view->GetComponent<Engine::UI::Canvas>();
    if (!canvas) return;
    if (NameHas(*view, "tournament")) {
        // The window lays itself out in the frame it opens; its layers are
        // set after that. A window that is not a behaviour gets them now.
        auto* host = dynamic_cast<Engine::Behaviour*>(window);
        // An inactive behaviour is layered at once too, as it cannot be relied on to run a
        // routine.
        if (host && host->IsActiveAndEnabled()) {
            host->StartRoutine(LayerNextFrame(Engine::Handle<Engine::GameObject>(*view)));
        } else {
            LayerTournamentWindow(*view);
        }
    } else if (dynamic_cast<Quillfern::UI::LoadingScreen*>(window)) {
        // A loading screen only starts sorting on its own; its layer name stays as it was.
        canvas->overrideSorting = true;
    }
}

void TournamentsUiAdapter::LayerTournamentWindow(const Engine::GameObject& view) {
    if (const auto canvas = view.GetComponent<Engine::UI::Canvas>()) {
        // A nested canvas takes its parent's layer: the window sorts on its
        // own, so that it takes the taps it is drawn for, not the window below.
        canvas->overrideSorting = true;
        canvas->sortingLayerName = TournamentsSortingLayer;
    }
    // Inactive effects are included, since one switched on later would otherwise still draw on its
    // old layer.
    for (const auto& particles :
         view.GetComponentsInChildren<Engine::Anim::ParticleSystem>(Engine::IncludeInactive::Yes)) {
        particles->SetSortingLayerName(TournamentsSortingLayer);
        auto& object = particles->GetGameObject();
        // The scale is set, not multiplied, so layering the same window again leaves it at 3.
        if (NameHas(object, "confetti")) object.GetTransform().SetLocalScale({3, 3, 3});
    }
}

void TournamentsSoundsAdapter::SoundRequested(QT::TournamnetsSoundPlacement placement) {
    // Click is the one placement with a sound in the game; the others pass silently.
    if (_audio && placement == QT::TournamnetsSoundPlacement::click) {
        _audio->PlaySound(Core::Data::SoundType::ButtonClick);
    }
}

void TournamentsAwardsBridge::ClaimAward(const QT::TournamentsClaimAwardModel& claim) {
    const auto awards = _awards.lock();
    if (!awards) return;
    // The award type is carried over by its number, so both enums must keep matching values.
    awards->Manager().ClaimAward(Quillfern::Awards::ClaimAwardModel(
        claim.AwardId, static_cast<Quillfern::Awards::DataTypes::AwardType>(claim.AwardType), claim.SyncRequired,
        claim.Parameters));
}

namespace {

Quillfern::Awards::AwardResourceType ArtKind(QT::TournamentsAwardResourceType type) {
    // Whatever is not Fullscreen is requested as a thumbnail.
    return type == QT::TournamentsAwardResourceType::Fullscreen ? Quillfern::Awards::AwardResourceType::Fullscreen
                                                                : Quillfern::Awards::AwardResourceType::Thumbnail;
}

}  // namespace

void TournamentsAwardsBridge::CacheSprite(std::uint32_t awardId, QT::TournamentsAwardResourceType type) {
    if (const auto awards = _awards.lock()) awards->Manager().CacheSprite(awardId, ArtKind(type));
}

void TournamentsAwardsBridge::ProvideSprite(std::uint32_t awardId, QT::TournamentsAwardResourceType type,
                                            std::function<void(std::shared_ptr<Engine::Sprite>)> loaded) {
    const auto awards = _awards.lock();
    // The callback is not called in this case, so a caller must not depend on it to finish its
    // work.
    if (!awards) return;
    awards->Manager().ProvideSprite(
        awardId, ArtKind(type),
        [loaded = std::move(loaded)](const std::shared_ptr<Engine::Sprite>& sprite) {
            if (loaded) loaded(sprite);
        },
        nullptr);
}

void TournamentsAwardsBridge::ReleaseSprite(const std::shared_ptr<Engine::Sprite>& sprite) {
    if (const auto awards = _awards.lock()) awards->Manager().ReleaseSprite(sprite);
}

}  // namespace Harrowdeck::Adapters::Tournaments
