#pragma once
// TournamentsBanner: the tournaments tile of the host's banner carousel. It
// decides what the banner is from the current tournament: an Active,
// not silent tournament shows its countdown (animated in the first time),
// a Finished one whose banner was shown before shows the finished look, and
// anything else, or a banner the host does not allow, hides it and drops the
// view. A tournament that goes while the banner shows hides it with the
// animation, then releases the view and the tournament's resources. The
// view is made from the host's template, one per tournament; a tap opens
// the tournament (click sound, then OnBannerClicked), a new tournament id
// replaces the view, focus goes to the host, the state is checked again one
// frame after the app regains focus, and UserChanged drops the view.
//
// Bind a host (SetHost) before Initialize; without one the banner stays
// hidden.

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/routine.h"
#include "sdk/core/event.h"
#include "sdk/tournaments/ui/banner/tournaments_banner_view.h"
#include "sdk/ui/banners/banner.h"

namespace Quillfern::Tournaments {

class ITournamentsBannerHost;

class TournamentsBanner final : public UI::BaseBanner<TournamentsBannerView> {
public:
    void SetHost(ITournamentsBannerHost* host) { _controller = host; }
    [[nodiscard]] bool IsBannerAllowed() const { return _isBannerAllowed; }
    void SetIsBannerAllowed(bool allowed);
    [[nodiscard]] TournamentsBannerView* View() const { return _bannerView; }
    // The carousel reports whether the banner is fully visible.
    void FocusChanged(bool isFocus) override;
    // Called after every change of the banner's state (a tournament that arrives after the
    // host's screen showed, one that ends); null: nobody listens.
    std::function<void()> StateChanged;

protected:
    void OnStateUpdated() override;
    void OnInitialize() override;
    void OnBecomeVisible() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnFocused() override;
    void UpdateBannerState() override;
    void OnDestroy() override;

private:
    void Refresh();
    void ApplyState();
    void UpdateBadge();
    void UpdateDescription();
    bool ValidateBannerView();
    void DestroyView();
    void OnBannerClick();

    bool _isInitialized = false;
    ITournamentsBannerHost* _controller = nullptr;
    bool _isBannerAllowed = false;
    Core::Subscription _updated, _userChanged;
    std::shared_ptr<Engine::GameObject> _viewObject;
    std::optional<Engine::RoutineHandle> _focusCheck;
};

}  // namespace Quillfern::Tournaments
