#pragma once
// TournamentsWidgetController: the win screen's tournament widget. It shows
// what the game did for the current tournament on one of three faces: the
// calibration text, the place rows, or (widgets of the newer kind) the mini
// leaderboard with the move of the player's row. It follows the
// tournament's updates while shown, sizes itself after its face and opens
// the tournament screens from its see-all button. It reaches the module
// only through the host in its TournamentsWidgetControllerData.

#include <functional>
#include <memory>

#include "engine/core/callback_list.h"
#include "sdk/core/event.h"
#include "sdk/core/subscription.h"
#include "sdk/tournaments/integration/tournaments_enums.h"
#include "sdk/ui/widgets/abstract_widget_controller.h"

namespace Engine::UI {
class Button;
class LayoutElement;
class Text;
}  // namespace Engine::UI

namespace Quillfern::Tournaments {

class ITournamentsWidgetHost;
class ITournamentsWidgetState;
class TournamentEvent;
class WidgetActiveState;
class WidgetAnimationState;
class WidgetCalibrationState;
struct TournamentsWidgetControllerData;

// The scroll hint for the host: bring the widget into view for the move,
// for the no-internet group, or not at all.
enum class TournamentsWidgetScrollState { Animation = 0, NoInternet = 1, NoScroll = 2 };

class TournamentsWidgetController final : public Ui::Widgets::AbstractWidgetController {
public:
    // The template's choices.
    struct TemplateValues {
        bool IsNewWidget = false;
        bool IsPlayAnimation = false;
        LeaderboardType Type = LeaderboardType::None;
    };

    TournamentsWidgetController() = default;
    TournamentsWidgetController(const TournamentsWidgetController& other)
        : AbstractWidgetController(other), _values(other._values) {}
    ~TournamentsWidgetController() override;

    void SetTemplateValues(TemplateValues values) { _values = values; }
    [[nodiscard]] const TemplateValues& Values() const { return _values; }

    [[nodiscard]] Engine::UI::CanvasGroup* Group() override;
    [[nodiscard]] Engine::UI::RectTransform* ContentParent() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void Show() override;
    void Hide() override;
    // Takes TournamentsWidgetControllerData; other data leaves the widget
    // without a module (it hides on Show).
    void Initialize(const std::shared_ptr<Ui::Widgets::QuillAbstractWidgetControllerData>& data) override;
    void OnOrientationChanged() override {}
    void OnWidgetTerminationRequest(const Ui::Widgets::QuillWidgetId& /*id*/) override {}
    void LaunchAnimation(std::function<void()> onComplete) override;
    [[nodiscard]] bool GetWidgetStateOnShow() const override;

    [[nodiscard]] bool IsManagerEnabled() const;
    [[nodiscard]] bool IsLoadedDataTournament() const { return _isLoadedDataTournament; }
    [[nodiscard]] TournamentsWidgetScrollState WidgetScrollState() const { return _widgetScrollState; }
    // The rank-change move of the mini leaderboard, when the template has it. Nothing here
    // calls it: a host that wants the move calls it once the widget is in view.
    void TryPlayAnimation();
    // The face shown last, for tests and hosts.
    [[nodiscard]] ITournamentsWidgetState* ActiveFace() const { return _activeFace; }
    [[nodiscard]] WidgetAnimationState* AnimationFace() const { return _animStateContainer; }

    Core::Event<> OnWidgetStateChanged;
    Core::Event<bool> OnAnimatingStateChanged;
    Core::Event<TournamentsWidgetScrollState> OnTournamentDataLoaded;
    Core::Event<bool> OnEndStateChanged;

protected:
    void OnDestroy() override;

private:
    void FindParts();
    void SetFixedTexts();
    void UpdateTournamentStats();
    void SetTitle(const TournamentEvent& tournament);
    void ChooseFace(TournamentEvent& tournament);
    void UpdateHeight();
    void SetLoadedDataState();
    void OnSeeAllClick();
    // The mini leaderboard's notices, passed on to the host.
    void OnAnimatingStateChange(bool isAnimate);
    void OnEndStateChange(bool needScroll);
    void StopFollowing();
    [[nodiscard]] ITournamentsWidgetHost* Host() const;

    TemplateValues _values;
    Engine::UI::CanvasGroup* _rootBannerCanvasGroup = nullptr;
    Engine::UI::RectTransform* _rootRectTransform = nullptr;
    Engine::UI::RectTransform* _rootBannerRectTransform = nullptr;
    Engine::UI::LayoutElement* _layoutElement = nullptr;
    Engine::UI::Button* _seeAllButton = nullptr;
    Engine::UI::Text* _titleText = nullptr;
    Engine::UI::Text* _retryText = nullptr;
    Engine::UI::LayoutElement* _baseLayoutElements[1] = {nullptr};
    WidgetCalibrationState* _calibrationStateContainer = nullptr;
    WidgetActiveState* _activeStateContainer = nullptr;
    WidgetAnimationState* _animStateContainer = nullptr;
    ITournamentsWidgetState* _activeFace = nullptr;
    std::shared_ptr<TournamentsWidgetControllerData> _data;
    bool _isSubscribedForTournamentUpdate = false;
    bool _isLoadedDataTournament = false;
    bool _partsFound = false;
    TournamentsWidgetScrollState _widgetScrollState = TournamentsWidgetScrollState::NoScroll;
    Engine::CallbackList<>::Token _seeAllToken = 0;
    Core::Subscription _tournamentUpdated;
    Core::Subscription _faceAnimating;
    Core::Subscription _faceEnd;
};

}  // namespace Quillfern::Tournaments
