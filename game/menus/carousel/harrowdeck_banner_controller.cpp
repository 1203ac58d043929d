/*
 * Reports a banner's state changes and show requests as events until it is disposed, and joins a
 * live-ops view to such a banner. Init leads to InitInternal, where the view receives callbacks
 * into the banner's Show and Hide. Show in turn calls the view, and a flag stops that circle after
 * one round.
 */
#include "game/menus/carousel/harrowdeck_banner_controller.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "game/menus/carousel/banner_sources.h"
#include "game/menus/common/handed_services.h"
#include "game/menus/main/menu_feature_services.h"

namespace Harrowdeck::Menus {

HarrowdeckBannerController::HarrowdeckBannerController(const HarrowdeckBannerController& other)
    : Engine::Behaviour(other), ShouldShow(other.ShouldShow), ShowPriority(other.ShowPriority) {}

HarrowdeckBannerController::~HarrowdeckBannerController() = default;

void HarrowdeckBannerController::Init(int priority) {
    ShowPriority = priority;
    InitInternal();
}

void HarrowdeckBannerController::SetCurrentState(State state) {
    // A new banner is already Hidden, so setting Hidden first reports nothing.
    if (state == _currentState) return;
    _currentState = state;
    _onStateChanged.Raise(state);
}

void HarrowdeckBannerController::Dispose() {
    if (_disposed) return;
    // Set before DisposeInternal, so a nested or later call, such as the one from OnDestroy, does
    // nothing.
    _disposed = true;
    _onStateChanged.Clear();
    _showRequested.Clear();
    DisposeInternal();
}

}  // namespace Harrowdeck::Menus

namespace Harrowdeck::Ui {

void LiveOpsBannerController::InitInternal() {
    _liveOpsBanner = Menus::HandedDown<Menus::MenuFeatureServices>(*this)->LiveOpsBanner;
    if (!_liveOpsBanner) return;
    if (auto* view = _liveOpsBanner->ViewObject()) {
        auto* root = Engine::FindPartObject(*this, "LiveOpsBannerRoot");
        view->GetTransform().SetParent(root ? &root->GetTransform() : &GetTransform(), Engine::WorldPositionStays::No);
    }
    _liveOpsBanner->Initialize([this](bool animated, std::function<void()> done) { Show(animated, std::move(done)); },
                               [this](bool animated, std::function<void()> done) { Hide(animated, std::move(done)); });
}

void LiveOpsBannerController::Show(bool /*animated*/, std::function<void()> callback) {
    // Reached when the view calls back from inside its own Show. The callback still runs, so the
    // view learns that the show is complete.
    if (_viewShowing) {
        if (callback) callback();
        return;
    }
    // Raised before the view check, so the owner hears the request even without a view.
    ShowRequested().Raise();
    if (!_liveOpsBanner) return;
    _viewShowing = true;
    _liveOpsBanner->Show();
    _viewShowing = false;
}

}  // namespace Harrowdeck::Ui
