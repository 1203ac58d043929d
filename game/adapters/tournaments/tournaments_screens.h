/*
 * Gives the UI controller one object for opening tournament windows and passes nearly every call
 * straight on to the finish screens. The leaderboards calls take the same path: the finish screens
 * were handed a pointer to the leaderboards screens at construction, so this class never calls
 * that member itself. The tutorial popup is the exception and opens its window directly. No state
 * is kept here beyond the two members, whose order of declaration matters.
 */
#pragma once
// The tournament windows the UI controller opens in the game: the
// calibration and finish popups, the leaderboards screens with the avatars
// promotion, and the tutorial popup, each bound to the game's hosts.

#include <memory>

#include "sdk/tournaments/ui/calibration/tournaments_finish_screens.h"
#include "sdk/tournaments/ui/leaderboards/tournaments_leaderboards_screens.h"

namespace Harrowdeck::Adapters::Tournaments {

namespace QT = Quillfern::Tournaments;

class TournamentsScreens final : public QT::ITournamentsScreens {
public:
    // The hosts and the settings outlive the screens.
    TournamentsScreens(QT::ICalibrationScreenHost& calibration, QT::ILeaderboardsScreenHost& leaderboards,
                       std::shared_ptr<const QT::TournamentsSettings> settings)
        : _leaderboards(leaderboards), _finish(calibration, std::move(settings), nullptr, &_leaderboards) {}

    void OpenCalibrationScreen(Quillfern::UI::WindowsManager& windows, const QT::TournamentUISettings& settings,
                               Transition transition) override {
        // The transition arrives by value and is moved on, so it is spent after this call and must
        // not be read again here.
        _finish.OpenCalibrationScreen(windows, settings, std::move(transition));
    }
    void OpenLeaderboardsScreen(Quillfern::UI::WindowsManager& windows, const QT::TournamentUISettings& settings,
                                Transition transition) override {
        // Goes through the finish screens rather than straight to _leaderboards, so that both
        // leaderboards variants and the finish flow share one entry point.
        _finish.OpenLeaderboardsScreen(windows, settings, std::move(transition));
    }
    void OpenLeaderboardsModalScreen(Quillfern::UI::WindowsManager& windows, const QT::TournamentUISettings& settings,
                                     bool asPopup, Transition transition) override {
        _finish.OpenLeaderboardsModalScreen(windows, settings, asPopup, std::move(transition));
    }
    bool TryProceedTournamentFinished(Quillfern::UI::WindowsManager& windows,
                                      std::function<void()> completion) override {
        // The result is the finish screens' own answer, and the completion goes to them whole:
        // nothing here calls it, whatever the result is.
        return _finish.TryProceedTournamentFinished(windows, std::move(completion));
    }
    void OpenCalibrationFinishedPopUp(Quillfern::UI::WindowsManager& windows,
                                      const QT::TournamentUISettings& settings) override {
        _finish.OpenCalibrationFinishedPopUp(windows, settings);
    }
    void OpenNextTimePopUp(Quillfern::UI::WindowsManager& windows, const QT::TournamentUISettings& settings) override {
        _finish.OpenNextTimePopUp(windows, settings);
    }
    void OpenMedalsPopUp(Quillfern::UI::WindowsManager& windows,
                         const QT::TournamentMedalsPopUpSettings& settings) override {
        _finish.OpenMedalsPopUp(windows, settings);
    }
    void OpenAvatarsPopUp(Quillfern::UI::WindowsManager& windows,
                          const QT::TournamentAvatarsPopUpSettings& settings) override {
        _finish.OpenAvatarsPopUp(windows, settings);
    }
    // The tutorial's slides come from the installed bundle.
    void OpenTutorialPopUp(Quillfern::UI::WindowsManager& windows,
                           const QT::TournamentWithStepsSettings& settings) override;
    void OpenAvatarsPromotionPopUp(Quillfern::UI::WindowsManager& windows, QT::LeaderboardType type,
                                   const QT::TournamentsAvatarInfo& avatar, const std::string& placement,
                                   std::function<void()> onClose) override {
        // Only the callback is moved; the avatar and the placement stay the caller's and are
        // passed by reference.
        _finish.OpenAvatarsPromotionPopUp(windows, type, avatar, placement, std::move(onClose));
    }
    [[nodiscard]] bool IsShowingPromotionPopup(const Quillfern::UI::WindowsManager& windows) const override {
        return _finish.IsShowingPromotionPopup(windows);
    }

private:
    // Must stay declared before _finish: members are built in this order and destroyed in reverse,
    // so the pointer that _finish receives refers to a finished object for as long as _finish
    // exists.
    QT::TournamentsLeaderboardsScreens _leaderboards;
    QT::TournamentsFinishScreens _finish;
};

}  // namespace Harrowdeck::Adapters::Tournaments
