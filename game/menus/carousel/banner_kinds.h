#pragma once
// The carousel's banner kinds for the daily challenge, the live-ops event
// and the tournaments. Each shows only while its feature's view is bound.
//
// Daily challenge: shown at every show of the main window, animated until
// its first show in this run of the app, never a first show.
// Live-ops: shown while an event runs; a first show when the event differs
// from the one stored under "live_ops_banner_id"; animated when it differs
// from the one shown in this run.
// Tournaments: shown while its view allows it; first show and animation as
// for live-ops, by the tournament id stored under "tournament_banner_id";
// the view hears of the banner's focus at scroll stops and after each
// batch of the carousel's animations.

#include <memory>

#include "game/menus/carousel/banner_controller.h"
#include "game/menus/carousel/shown_banner_ids.h"
#include "game/menus/common/menu_services.h"
#include "sdk/core/subscription.h"

namespace Harrowdeck::Menus {

class IDailyChallengeBannerView;
class ILiveOpsBannerView;
class ITournamentsBannerView;

class DCBannerController : public BannerController {
public:
    static constexpr const char* ScreenId = "main_screen";
    // Whether the banner showed during this run of the app.
    static bool& FirstShown();

    [[nodiscard]] bool ShouldShow() const override { return _dcBanner != nullptr; }
    [[nodiscard]] bool ShouldAnimate() const override { return !FirstShown(); }
    void OnShown() override { FirstShown() = true; }
    void OnMainScreenShowing() override;
    void OnMainScreenHiding() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void OnBannerClick(bool);

protected:
    void InitInternal() override;

private:
    std::shared_ptr<IDailyChallengeBannerView> _dcBanner;
    MenuServices _services;
    Quillfern::Core::Subscription _click;
};

class LiveOpsBannerController : public BannerController {
public:
    static constexpr const char* StoredIdKey = "live_ops_banner_id";
    static constexpr int NoStoredId = ShownBannerIds::NoStoredId;
    // The id shown last during this run (0 at app start).
    static int& LiveOpsIdShown();

    [[nodiscard]] int CurrentLiveOpsEventId() const;
    [[nodiscard]] bool ShouldShow() const override;
    [[nodiscard]] bool FirstShow() const override;
    [[nodiscard]] bool ShouldAnimate() const override;
    void OnShown() override;
    void OnHidden() override;
    void Subscribe() override { UpdateFocusChanged(); }
    void OnBannersAnimationsCompleted() override { UpdateFocusChanged(); }
    void OnScrollStopped() override { UpdateFocusChanged(); }
    void OnMainScreenShowing() override;
    void OnMainScreenHiding() override;
    void UpdateFocusChanged();

protected:
    void InitInternal() override;
    void DisposeInternal() override;

private:
    std::shared_ptr<ILiveOpsBannerView> _liveOpsBanner;
    ShownBannerIds _ids{StoredIdKey, &LiveOpsIdShown()};
};

class TournamentsBannerController : public BannerController {
public:
    static constexpr const char* StoredIdKey = "tournament_banner_id";
    // The id shown last during this run (0 at app start).
    static int& TournamentIdShown();

    // The current tournament's id, -1 without one.
    [[nodiscard]] int CurrentTournamentId() const;
    [[nodiscard]] bool ShouldShow() const override;
    [[nodiscard]] bool FirstShow() const override;
    [[nodiscard]] bool ShouldAnimate() const override;
    void OnShown() override;
    void OnHidden() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void OnBannersAnimationsCompleted() override { UpdateFocusChanged(); }
    void OnScrollStopped() override { UpdateFocusChanged(); }
    void OnMainScreenShowing() override;
    void OnMainScreenHiding() override;
    void UpdateFocusChanged();

protected:
    void InitInternal() override;
    void DisposeInternal() override;

private:
    // A tournament that comes in while the main screen shows (its resources load after the
    // screen came up) is shown then.
    void OnCanShowChanged();

    std::shared_ptr<ITournamentsBannerView> _view;
    ShownBannerIds _ids{StoredIdKey, &TournamentIdShown()};
    bool _mainScreenShown = false, _showAsked = false;
};

}  // namespace Harrowdeck::Menus
