#pragma once
// BramblerunEventScreenVc: the quest event's main window
// ("bramble_run_event_screen"). Title, countdown, progress panel (levels
// finished, players still in), play, info and back buttons over the scene
// of the scroll content. Opened after a level whose step was not shown yet,
// it draws the state before that level and animates the step: the group
// jumps, eliminated runners fall, the view follows; the last level opens
// the finish chest and then the rewards popup; a loss returns to the start
// screen; the pre-win variant closes itself after its animation.
//
// Parts by name: "BackButton", "InfoButton", "PlayButton" (with a
// BramblerunEventScreenElementWidthConfigurator), "Timer"
// (BramblerunEventScreenTimer), "ProgressPanel", "Scroll"
// (BramblerunEventScreenScrollContent), "Fader" and "Templates" (the
// scene's object templates: "Lurker", "Player", "Chest", "DynamicIsland",
// "DynamicIslandTablet").

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/ui/controls.h"
#include "sdk/events/types/quest/controller/bramblerun_event_screens.h"
#include "sdk/events/types/quest/data/bramblerun_event_data.h"
#include "sdk/events/types/quest/ui/bramblerun_event_screen_settings.h"
#include "sdk/events/types/quest/ui/screen/bramblerun_event_screen_scroll_content.h"
#include "sdk/ui/elements/button_links.h"
#include "sdk/ui/windows/abstract_window_view_controller.h"

namespace Quillfern::Events::Bramblerun {

class BramblerunController;
class BramblerunEventScreenFader;
class BramblerunEventScreenProgressPanel;
class BramblerunEventScreenTimer;
class BramblerunEventScreenElementWidthConfigurator;

// Opens the event's tutorial at a page; false when it cannot open.
using BramblerunTutorialOpener =
    std::function<bool(BramblerunEvent&, int page, std::function<void()> onClosed, bool animated)>;
// Shows the event's rewards popup; false when there is none to show.
using BramblerunRewardsPopupOpener = std::function<bool(BramblerunEvent&, std::function<void()> onClosed)>;

// What the window opens with: the sub-controller's settings (the event's
// settings asset among them) and the popups it hands over to.
struct BramblerunEventScreenArgs : BramblerunEventScreenSettings {
    BramblerunTutorialOpener OpenTutorial;
    BramblerunRewardsPopupOpener ShowRewardsPopup;
};

class BramblerunEventScreenVc : public UI::AbstractWindowViewController, public UI::IOpen<BramblerunEventScreenArgs> {
public:
    // Template field: the parts switched off in the pre-win variant.
    std::vector<std::string> _disabledForPreWinScreen{"BackButton", "InfoButton", "PlayButton"};

    BramblerunEventScreenVc() = default;
    BramblerunEventScreenVc(const BramblerunEventScreenVc& other)
        : UI::AbstractWindowViewController(other), _disabledForPreWinScreen(other._disabledForPreWinScreen) {}
    BramblerunEventScreenVc& operator=(const BramblerunEventScreenVc&) = delete;

    [[nodiscard]] std::string ScreenId() const override;
    void Open(const BramblerunEventScreenArgs& settings) override;

    [[nodiscard]] BramblerunEventScreenScrollContent* ScrollContent() const { return _scroll; }
    [[nodiscard]] BramblerunEventScreenTimer* Timer() const { return _timer; }
    [[nodiscard]] BramblerunEventScreenProgressPanel* ProgressPanel() const { return _progressPanel; }
    [[nodiscard]] BramblerunEventScreenFader* Fader() const { return _fader; }
    [[nodiscard]] Engine::UI::Button* PlayButton() const { return _playButton; }
    [[nodiscard]] Engine::UI::Button* InfoButton() const { return _infoButton; }
    [[nodiscard]] Engine::UI::Button* BackButton() const { return _backButton; }
    // The rect kept for the debug overlay (null without one in the template).
    [[nodiscard]] Engine::UI::RectTransform* DebugRoot() const { return _debugRoot; }
    [[nodiscard]] bool IsWaitingForTutorial() const { return _isWaitTutorial; }
    [[nodiscard]] bool IsAnimating() const;

protected:
    void OnInit() override;
    void OnOrientationChanged(UI::QuillScreenOrientation orientation) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void ShowLogic(UI::Callback onComplete) override;
    void HideLogic(UI::Callback onComplete) override;
    void OnDestroyed() override;

private:
    [[nodiscard]] BramblerunEvent* Ev() const { return _settings ? _settings->Ev.get() : nullptr; }
    [[nodiscard]] BramblerunEventScreenTemplates Templates() const;
    [[nodiscard]] const BramblerunEventScreenScrollSettings& ScrollSettings() const;
    void SetProgressTexts(const BramblerunEventTotalProgressData& progress);
    void FitWidths();
    void StartTutorialCheck();
    void SetButtonsInteractable(bool interactable);
    void ShowNextMove();
    void OnMoveCompleted();
    void ShowRewardPopup();
    void StartAnimationDone();
    void OnAnimationsDone();
    void OnBack();
    void OnInfo();
    void OnPlay();
    void OnTutorialClosed() { _wasTutorialClosed = true; }
    void PlayEventSound(const std::string& soundId) const;
    void SoundClick() const;
    void SendAction(const char* action) const;
    void StopRoutines();

    Engine::Routine TutorialDelayed();
    Engine::Routine DelayedRotation();
    Engine::Routine DelayedAnimation();
    Engine::Routine DelayedAnimationAfterTutorial();
    Engine::Routine DelayedAnimationDone();

    BramblerunController* _controller = nullptr;
    std::optional<BramblerunEventScreenArgs> _settings;
    BramblerunEventScreenSettingsScriptable _defaults;
    bool _isWaitTutorial = false;
    bool _isPreWinScreenWait = false;
    bool _wasTutorialClosed = false;
    bool _isDestroyed = false;
    bool _hasStepToShow = false;
    Engine::RoutineHandle _tutorialDelayedCo, _delayedRotationCo, _delayedAnimationCo, _delayedAnimationAfterTutorialCo,
        _delayedAnimationDoneCo;

    Engine::UI::Button* _backButton = nullptr;
    Engine::UI::Button* _infoButton = nullptr;
    Engine::UI::Button* _playButton = nullptr;
    BramblerunEventScreenElementWidthConfigurator* _playWidth = nullptr;
    BramblerunEventScreenTimer* _timer = nullptr;
    BramblerunEventScreenProgressPanel* _progressPanel = nullptr;
    BramblerunEventScreenScrollContent* _scroll = nullptr;
    BramblerunEventScreenFader* _fader = nullptr;
    Engine::UI::RectTransform* _debugRoot = nullptr;
    UI::ButtonLinks _links;
};

}  // namespace Quillfern::Events::Bramblerun
