/*
 * Connects three features, the daily challenge, live events and tournaments, to the carousel's
 * banner base. InitInternal takes the feature's banner from the handed-down services and places
 * its view in the content; the main screen hooks and the feature's own signals then lead to Show
 * and Hide. A missing feature leaves its pointer null, and the methods that use it then do
 * nothing. For live events and tournaments, _ids decides by event id whether a show is a first one
 * or is animated, and OnShown records the id.
 */
#include "game/menus/carousel/banner_kinds.h"

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/rect_transform.h"
#include "game/menus/carousel/banner_sources.h"
#include "game/menus/common/handed_services.h"
#include "game/menus/main/menu_feature_services.h"
#include "sdk/persistence/stores/i_data_provider.h"

namespace Harrowdeck::Menus {

namespace {
// Puts a feature's view into the banner's content.
void Adopt(BannerController& banner, Engine::GameObject* view) {
    if (view && banner.ContentParent())
        view->GetTransform().SetParent(banner.ContentParent(), Engine::WorldPositionStays::No);
}
}  // namespace

// ---- daily challenge ------------------------------------------------------------

bool& DCBannerController::FirstShown() {
    // One flag for the whole run, shared by all banners of this kind, so it outlives a rebuilt
    // menu.
    static bool shown = false;
    return shown;
}

void DCBannerController::InitInternal() {
    _services = *HandedDown<MenuServices>(*this);
    _dcBanner = HandedDown<MenuFeatureServices>(*this)->DailyBanner;
    if (!_dcBanner) return;
    // The view is adopted before OnInitialize, so the feature sets itself up with its view already
    // in the carousel. This also precedes the slot measurement in Init.
    Adopt(*this, _dcBanner->ViewObject());
    _dcBanner->OnInitialize();
}

void DCBannerController::Subscribe() {
    if (!_dcBanner) return;
    _dcBanner->Subscribe();
    _click = _dcBanner->Clicked().Subscribe([this](bool on) { OnBannerClick(on); });
}

void DCBannerController::Unsubscribe() {
    if (!_dcBanner) return;
    _dcBanner->Unsubscribe();
    _click.Reset();
}

void DCBannerController::OnMainScreenShowing() {
    if (!_dcBanner) return;
    // The feature's banner is told first, then the carousel request is queued. Hiding keeps the
    // same order but is not animated.
    _dcBanner->Show();
    Show(true, nullptr);
}

void DCBannerController::OnMainScreenHiding() {
    if (!_dcBanner) return;
    _dcBanner->Hide();
    Hide(false, nullptr);
}

void DCBannerController::OnBannerClick(bool) {
    _services.SetCurrentUIPlacement(ScreenId);
    _services.ScreenAction(ScreenId, "dc");
}

// ---- live-ops ---------------------------------------------------------------------

int& LiveOpsBannerController::LiveOpsIdShown() {
    static int shown = 0;
    return shown;
}

void LiveOpsBannerController::InitInternal() {
    const auto features = HandedDown<MenuFeatureServices>(*this);
    _liveOpsBanner = features->LiveOpsBanner;
    _ids.Load(features->ShownBanners);
    if (!_liveOpsBanner) return;
    Adopt(*this, _liveOpsBanner->ViewObject());
    // The feature decides when this banner appears: it gets Show and Hide as callbacks. That is
    // why the main screen hooks below pass the news on without queuing a request themselves.
    _liveOpsBanner->Initialize([this](bool animated, std::function<void()> done) { Show(animated, std::move(done)); },
                               [this](bool animated, std::function<void()> done) { Hide(animated, std::move(done)); });
    // Subscribed from initialization until DisposeInternal, so events are also heard while the
    // main screen is hidden.
    _liveOpsBanner->Subscribe();
}

void LiveOpsBannerController::DisposeInternal() {
    if (_liveOpsBanner) _liveOpsBanner->Unsubscribe();
}

// Gives -1 when there is no event, a value OnShown uses to tell that nothing is running.
int LiveOpsBannerController::CurrentLiveOpsEventId() const {
    const auto id = _liveOpsBanner ? _liveOpsBanner->CurrentEventId() : std::nullopt;
    return id ? *id : -1;
}

bool LiveOpsBannerController::ShouldShow() const {
    return _liveOpsBanner && _liveOpsBanner->CurrentEventId().has_value();
}

bool LiveOpsBannerController::FirstShow() const {
    // ShouldShow is tested first, so the -1 of a missing event is never looked up in _ids.
    return ShouldShow() && _ids.IsFirstShow(CurrentLiveOpsEventId());
}

bool LiveOpsBannerController::ShouldAnimate() const {
    return ShouldShow() && _ids.IsNewInThisRun(CurrentLiveOpsEventId());
}

void LiveOpsBannerController::OnShown() {
    const int id = CurrentLiveOpsEventId();
    // The event may have ended while its show was waiting or animating; then there is no id to
    // record.
    if (id < 0) return;
    _ids.Shown(id);
    UpdateFocusChanged();
}

void LiveOpsBannerController::OnHidden() {
    if (_liveOpsBanner) _liveOpsBanner->FocusChanged(false);
}

void LiveOpsBannerController::OnMainScreenShowing() {
    if (_liveOpsBanner) _liveOpsBanner->Show();
}

void LiveOpsBannerController::OnMainScreenHiding() {
    if (_liveOpsBanner) _liveOpsBanner->Hide();
}

void LiveOpsBannerController::UpdateFocusChanged() {
    if (!_liveOpsBanner) return;
    auto* view = _liveOpsBanner->ViewObject();
    // Focus needs the view active along with all its parents, and the banner wholly in sight by
    // the carousel's test.
    _liveOpsBanner->FocusChanged(view && view->ActiveInHierarchy() && IsFullyVisible());
}

// ---- tournaments -------------------------------------------------------------------

int& TournamentsBannerController::TournamentIdShown() {
    static int shown = 0;
    return shown;
}

void TournamentsBannerController::InitInternal() {
    const auto features = HandedDown<MenuFeatureServices>(*this);
    _view = features->TournamentsBanner;
    _ids.Load(features->ShownBanners);
    if (!_view) return;
    Adopt(*this, _view->ViewObject());
    // The view keeps this callback, so it holds a handle instead of this; once the banner is gone,
    // Get yields nothing and the call is skipped.
    _view->OnCanShowChanged([handle = Engine::Handle<TournamentsBannerController>(*this)] {
        if (auto self = handle.Get()) self->OnCanShowChanged();
    });
}

void TournamentsBannerController::DisposeInternal() {
    if (_view) _view->OnCanShowChanged(nullptr);
}

void TournamentsBannerController::OnCanShowChanged() {
    // Catches a tournament that becomes available after the main screen opened. If CanShow was
    // false then, _showAsked stayed false and Show queued nothing; the first change to true queues
    // one show, and later changes are ignored until the screen hides.
    if (!_mainScreenShown || _showAsked || !ShouldShow()) return;
    _showAsked = true;
    Show(true, nullptr);
}

int TournamentsBannerController::CurrentTournamentId() const {
    const auto id = _view ? _view->CurrentTournamentId() : std::nullopt;
    return id ? *id : -1;
}

bool TournamentsBannerController::ShouldShow() const {
    return _view && _view->CanShow();
}

bool TournamentsBannerController::FirstShow() const {
    return ShouldShow() && _ids.IsFirstShow(CurrentTournamentId());
}

bool TournamentsBannerController::ShouldAnimate() const {
    return ShouldShow() && _ids.IsNewInThisRun(CurrentTournamentId());
}

void TournamentsBannerController::OnShown() {
    _ids.Shown(CurrentTournamentId());
    UpdateFocusChanged();
}

void TournamentsBannerController::OnHidden() {
    if (_view) _view->FocusChanged(false);
}

void TournamentsBannerController::Subscribe() {
    if (!_view) return;
    _view->Subscribe();
    UpdateFocusChanged();
}

void TournamentsBannerController::Unsubscribe() {
    if (_view) _view->Unsubscribe();
}

void TournamentsBannerController::OnMainScreenShowing() {
    if (!_view) return;
    _mainScreenShown = true;
    _view->Show();
    // Notes whether the Show below will really queue a request, so that OnCanShowChanged neither
    // repeats it nor misses a later chance.
    _showAsked = ShouldShow();
    Show(true, nullptr);
}

void TournamentsBannerController::OnMainScreenHiding() {
    // Cleared before the null test, so the next opening of the screen starts afresh and a change
    // while it is hidden asks for no show.
    _mainScreenShown = _showAsked = false;
    if (!_view) return;
    _view->Hide();
    Hide(false, nullptr);
}

void TournamentsBannerController::UpdateFocusChanged() {
    if (!_view) return;
    auto* view = _view->ViewObject();
    // Also requires IsActive, so a banner that the carousel has switched off never reports focus.
    _view->FocusChanged(view && view->ActiveInHierarchy() && IsActive() && IsFullyVisible());
}

}  // namespace Harrowdeck::Menus
