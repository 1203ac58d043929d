#pragma once
// The leaderboards screen's host in the game: the module root's tournament
// and update event, the game's play and sound hooks, the "click" refresh,
// the UI controller's tutorial, fail and promotion popups, the server clock,
// the module's texts and the app's number format.

#include "game/adapters/tournaments/tournaments_ui_context.h"
#include "sdk/tournaments/ui/leaderboards/i_leaderboards_screen_host.h"

namespace Harrowdeck::Adapters::Tournaments {

class TournamentsLeaderboardsHost final : public Quillfern::Tournaments::ILeaderboardsScreenHost {
public:
    explicit TournamentsLeaderboardsHost(std::shared_ptr<const TournamentsUiContext> context)
        : _context(std::move(context)) {}
    ~TournamentsLeaderboardsHost() override;

    Quillfern::Core::Event<>& TournamentUpdated() override;
    [[nodiscard]] std::shared_ptr<Quillfern::Tournaments::TournamentEvent> CurrentTournament() const override;
    void OnLeaderboardsOpened() override;
    // Also ends the "on a tournaments screen" guard.
    void OnLeaderboardsClosed() override;
    void PlayLevelRequested(Engine::Rect buttonRect) override;
    void SoundClick() override { _context->SoundClick(); }
    // One answer or failure of the back end after the request decides;
    // a request dropped because another is in flight waits for that one's.
    void RequestTournamentInfo(std::function<void(bool)> done) override;
    [[nodiscard]] bool IsTutorialPopUpShown() const override;
    void ShowTutorialPopUp() override;
    void ShowUpdateFailPopUp() override;
    // The screen keeps its orientation while a page animates.
    void LockOrientation(bool locked) override;
    [[nodiscard]] std::int64_t Now() const override;
    [[nodiscard]] std::string FormatTimeLeft(std::int64_t seconds) const override;
    [[nodiscard]] std::string Text(const std::string& key) const override { return _context->Text(key); }
    [[nodiscard]] bool IsArabic() const override { return _context->IsArabic(); }
    [[nodiscard]] std::string FormatNumber(std::int32_t number) const override;
    [[nodiscard]] Quillfern::Tournaments::TournamentsAvatarController* AvatarController() const override {
        return nullptr;
    }
    [[nodiscard]] Quillfern::Tournaments::TournamentsAwardsController* AwardsController() const override;
    [[nodiscard]] bool UseStarIconForPlayerOnLeaderboard() const override;
    // The module's swipe setting, as the root's app info read it.
    [[nodiscard]] bool UseSwipeForLeaderboards() const override;
    void ShowPromotionPopup(Quillfern::Tournaments::LeaderboardType type,
                            const Quillfern::Tournaments::TournamentsAvatarInfo& avatar,
                            std::function<void()> onClose) override;

private:
    std::shared_ptr<const TournamentsUiContext> _context;
    Quillfern::Core::Subscription _answered;
    Quillfern::Core::Subscription _failed;
    std::function<void(bool)> _done;
};

}  // namespace Harrowdeck::Adapters::Tournaments
