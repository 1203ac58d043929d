/*
 * Runs the event screen from opening to teardown. Open binds the parts to the event, and ShowLogic
 * draws the earlier progress when a new step is pending or the current progress otherwise. A
 * pending step then passes through a chain of delayed routines and callbacks: optional tutorial,
 * scroll move, chest and reward on a win, and finally OnAnimationsDone, which unlocks the buttons.
 * The flag _hasStepToShow spans that whole chain, while _isWaitTutorial holds back the button
 * links. Callbacks handed to other objects carry a handle or weak pointer, so they do nothing once
 * their target is gone.
 */
#include "sdk/events/types/quest/ui/screen/bramblerun_event_screen_vc.h"

#include <exception>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/random.h"
#include "engine/core/template_parts.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "sdk/events/core/analytics/events_core_analytics.h"
#include "sdk/events/types/quest/analytics/bramblerun_analytics.h"
#include "sdk/events/types/quest/analytics/bramblerun_event_onboarding_controller.h"
#include "sdk/events/types/quest/controller/bramblerun_controller.h"
#include "sdk/events/types/quest/controller/bramblerun_event.h"
#include "sdk/events/types/quest/progress/bramblerun_progress_utils.h"
#include "sdk/events/types/quest/texts/sub_controller_sounds.h"
#include "sdk/events/types/quest/ui/screen/bramblerun_event_screen_constants.h"
#include "sdk/events/types/quest/ui/screen/bramblerun_event_screen_parts.h"
#include "sdk/events/ui/common/common_events_localized_rich_text.h"
#include "sdk/events/ui/common/common_events_themed_lists.h"

namespace Quillfern::Events::Bramblerun {

namespace C = ScreenConstants;

std::string BramblerunEventScreenVc::ScreenId() const {
    return C::Ui::ScreenNameEvent;
}

// True for the whole step, not just while a routine runs. During the scroll move, the chest
// animation and the reward popup no routine is active, so _hasStepToShow covers those gaps until
// OnAnimationsDone clears it.
bool BramblerunEventScreenVc::IsAnimating() const {
    return _delayedAnimationCo.IsRunning() || _delayedAnimationAfterTutorialCo.IsRunning() ||
           _delayedAnimationDoneCo.IsRunning() || _hasStepToShow;
}

// Looks parts up by object name, so renaming one in the layout leaves its pointer null. Later code
// checks most of these pointers before use and skips what is absent.
void BramblerunEventScreenVc::OnInit() {
    _controller = BramblerunController::Instance();
    _backButton = Engine::FindPart<Engine::UI::Button>(*this, "BackButton");
    _infoButton = Engine::FindPart<Engine::UI::Button>(*this, "InfoButton");
    _playButton = Engine::FindPart<Engine::UI::Button>(*this, "PlayButton");
    // Same object name as the button above, but a different component on it: this one handles the
    // width.
    _playWidth = Engine::FindPart<BramblerunEventScreenElementWidthConfigurator>(*this, "PlayButton");
    _timer = Engine::FindPart<BramblerunEventScreenTimer>(*this, "Timer");
    _progressPanel = Engine::FindPart<BramblerunEventScreenProgressPanel>(*this, "ProgressPanel");
    _scroll = Engine::FindPart<BramblerunEventScreenScrollContent>(*this, "Scroll");
    _fader = Engine::FindPart<BramblerunEventScreenFader>(*this, "Fader");
    if (auto* debug = Engine::FindPartObject(*this, "DebugRoot"))
        _debugRoot = dynamic_cast<Engine::UI::RectTransform*>(&debug->GetTransform());
    // The templates are hidden as a group; Templates() later hands the single objects to the
    // scroll as sources.
    if (auto* templates = Engine::FindPartObject(*this, "Templates")) templates->SetActive(false);
}

// Collects the template objects by name. Without a "Templates" root the result stays default
// constructed, and a single missing child gives a null entry, so the receiver has to cope with
// nulls.
BramblerunEventScreenTemplates BramblerunEventScreenVc::Templates() const {
    BramblerunEventScreenTemplates out;
    auto* templates = Engine::FindPartObject(*this, "Templates");
    if (templates == nullptr) return out;
    const auto find = [templates](std::string_view name) -> const Engine::GameObject* {
        auto* part = Engine::FindDescendant(templates->GetTransform(), name);
        return part != nullptr ? &part->GetGameObject() : nullptr;
    };
    out.Lurker = find("Lurker");
    out.Player = find("Player");
    out.Chest = find("Chest");
    out.DynamicIsland = find("DynamicIsland");
    out.DynamicIslandTablet = find("DynamicIslandTablet");
    return out;
}

// Returns a reference, either into the scriptable object held by the settings or into _defaults.
// Don't keep it beyond the immediate call, since _settings is reset in OnDestroyed.
const BramblerunEventScreenScrollSettings& BramblerunEventScreenVc::ScrollSettings() const {
    if (_settings && _settings->Scriptable) return _settings->Scriptable->ScrollSettings;
    return _defaults.ScrollSettings;
}

// Prepares the window before it is shown. The canvas order is applied even when there is no event;
// everything after that needs one and is skipped without it.
void BramblerunEventScreenVc::Open(const BramblerunEventScreenArgs& settings) {
    _settings = settings;
    auto* ev = Ev();
    if (auto canvas = GetGameObject().GetComponent<Engine::UI::Canvas>()) {
        canvas->overrideSorting = settings.IsOverrideSorting;
        // The order is written only together with the override flag; otherwise the canvas keeps
        // its own value.
        if (settings.IsOverrideSorting) canvas->sortingOrder = settings.SortingIndex;
    }
    if (ev == nullptr) return;
    ev->StateController().SetOpenState(true);
    const auto type = Constants::Common::EventTypeId;
    const auto id = ev->EventId();
    if (_timer != nullptr) _timer->Initialize(settings.Ev, _controller);
    // Inactive children are included so that parts switched on later already carry this event's
    // theme and texts.
    const auto all = Engine::IncludeInactive::Yes;
    for (const auto& colors : GetGameObject().GetComponentsInChildren<Core::CommonEventsThemedColorList>(all)) {
        colors->Initialize(type, id);
        colors->SetEnabled(true);
    }
    for (const auto& states : GetGameObject().GetComponentsInChildren<Core::CommonEventsThemedSpriteList>(all)) {
        states->Initialize(type, id);
        states->SetEnabled(true);
    }
    for (const auto& text : GetGameObject().GetComponentsInChildren<Core::CommonEventsLocalizedRichText>(all))
        text->Initialize(type, id);
    if (_progressPanel != nullptr) _progressPanel->Initialize(type, id);
    // Runs after the theming above, so the listed parts are themed first and then switched off.
    // Names not found are ignored.
    if (settings.IsPreWinScreen) {
        for (const auto& name : _disabledForPreWinScreen)
            if (auto* part = Engine::FindPartObject(*this, name)) part->SetActive(false);
    }
    // Keeps the window invisible between Open and ShowLogic, which sets alpha back to 1 as it
    // prepares the fader.
    if (settings.WithFade)
        if (auto group = GetGameObject().GetComponent<Engine::UI::CanvasGroup>()) group->alpha = 0;
}

// Shows the window and starts the pending step, if there is one. onComplete fires once the setup
// is done, not when the step's animation ends; use IsAnimating for that.
void BramblerunEventScreenVc::ShowLogic(UI::Callback onComplete) {
    auto* ev = Ev();
    if (ev == nullptr || _controller == nullptr) {
        UI::AbstractWindowViewController::ShowLogic(std::move(onComplete));
        return;
    }
    const bool withFade = _settings->WithFade;
    if (withFade)
        if (auto group = GetGameObject().GetComponent<Engine::UI::CanvasGroup>()) group->alpha = 1;
    if (_fader != nullptr) _fader->PrepareToHide(withFade);

    auto& data = ev->DataProvider();
    // A short-lived helper: it starts from the stored onboarding value and writes changes back
    // through the callback. Capturing data by reference relies on the helper not outliving this
    // call.
    BramblerunEventOnboardingController onboarding(ev->AnalyticsEventMeta(), data.Data().Onboarding,
                                                   [&data](std::uint32_t value) { data.SetOnboarding(value); });
    onboarding.OpenEventScreen();
    if (const auto* meta = ev->MetaData())
        BramblerunAnalytics::OnScreenShow(*meta, ScreenType::ge_screen, _settings->Placement);

    // The base class gets no callback here because onComplete is called at the end of this method;
    // passing it on as well could fire it twice.
    UI::AbstractWindowViewController::ShowLogic(nullptr);
    if (_localization != nullptr) ApplyLocalization(_localization->GetLanguageCode());
    if (_timer != nullptr) _timer->OnShow();
    FitWidths();

    auto& progress = ev->Progress();
    const auto userName = _controller->Localization.GetPlayerName(ev->EventId()).value_or("");
    _hasStepToShow = progress.HasProgressToShowOnScreen();
    // With a pending step the old state is drawn first, so the move has a starting point. If 2
    // levels were finished before and 3 now, the screen opens at 2 and OnMoveCompleted later
    // writes 3.
    const auto shown = _hasStepToShow ? progress.ProgressPrevious() : progress.ProgressActual();
    const auto enemies = shown.EnemiesAlive.value_or(std::map<std::uint32_t, std::string>{});
    // Weak, so the scroll's sound callback does not extend the event's life; after the event is
    // gone the sound is skipped.
    std::weak_ptr<BramblerunEvent> weakEv = _settings->Ev;
    if (_scroll != nullptr)
        _scroll->Show(
            ScrollSettings(), progress.LevelsTotal(), shown.LevelsFinished, enemies, userName,
            [weakEv](const std::string& soundId) {
                if (auto e = weakEv.lock()) SubControllerSounds::PlaySound(e->EventId(), soundId);
            },
            Templates());
    SetProgressTexts(shown);

    // The flag is saved only on the first show, which spares later shows a write.
    if (auto* meta = ev->MetaData(); meta != nullptr && !meta->HasFlag(BramblerunEventFlags::ScreenShown)) {
        meta->SetFlag(BramblerunEventFlags::ScreenShown, true);
        _controller->CommonData().SaveCommon();
    }
    if (withFade && _fader != nullptr) _fader->LaunchHide(nullptr);
    // Must come before the branch below, because it sets _isWaitTutorial, which decides whether
    // the step waits for a delay or for the tutorial to close.
    StartTutorialCheck();
    if (_hasStepToShow) {
        SetButtonsInteractable(false);
        if (_isWaitTutorial) {
            _delayedAnimationAfterTutorialCo = StartRoutine(DelayedAnimationAfterTutorial());
        } else {
            _delayedAnimationCo = StartRoutine(DelayedAnimation());
        }
    }
    if (onComplete) onComplete();
}

// Counts come from the given snapshot, totals from the live progress. That lets ShowLogic pass the
// previous state: 3 finished levels of 7 reach the text builder as (id, 3, 7).
void BramblerunEventScreenVc::SetProgressTexts(const BramblerunEventTotalProgressData& progress) {
    auto* ev = Ev();
    if (ev == nullptr || _controller == nullptr || _progressPanel == nullptr) return;
    const auto id = ev->EventId();
    auto& totals = ev->Progress();
    _progressPanel->SetData(
        _controller->Localization.GetScreenProgressText(id, progress.LevelsFinished, totals.LevelsTotal()),
        _controller->Localization.GetScreenProgressText(id, progress.PlayersAliveCount, totals.PlayersTotal()));
}

void BramblerunEventScreenVc::FitWidths() {
    if (_progressPanel != nullptr) _progressPanel->Show();
    if (_playWidth != nullptr) _playWidth->Configure();
}

// Starts the automatic tutorial unless this is a pre-win screen or the shared flag says it was
// shown already. _isWaitTutorial is raised at once, so OnSubscribe adds no button links during the
// delay.
void BramblerunEventScreenVc::StartTutorialCheck() {
    if (_settings->IsPreWinScreen || _controller->CommonData().HasFlag(BramblerunCommonFlags::TutorialShown)) return;
    _isWaitTutorial = true;
    _tutorialDelayedCo = StartRoutine(TutorialDelayed());
}

Engine::Routine BramblerunEventScreenVc::TutorialDelayed() {
    co_await Engine::Wait::Seconds(C::Animations::AutoTutorialDelay);
    // Has to be cleared before OnSubscribe is called below, which returns early while it is set.
    _isWaitTutorial = false;
    _tutorialDelayedCo = {};
    auto& common = _controller->CommonData();
    // The new flag is OR-ed into the current set, so flags already present survive. It is saved
    // before the tutorial is requested, so an attempt that fails to open is not repeated next
    // time.
    common.SetFlagsEnum(
        static_cast<BramblerunCommonFlags>(static_cast<std::uint64_t>(common.FlagsEnum()) |
                                           static_cast<std::uint64_t>(BramblerunCommonFlags::TutorialShown)));
    common.SaveCommon();
    Engine::Handle<BramblerunEventScreenVc> self(*this);
    // False when there is no opener, no event, or the opener declines. In those cases the links
    // are added here, since no close callback can be expected.
    const bool opened = _settings->OpenTutorial && Ev() != nullptr &&
                        _settings->OpenTutorial(
                            *Ev(), 0,
                            [self] {
                                if (auto vc = self.Get()) vc->OnTutorialClosed();
                            },
                            true);
    if (!opened) {
        OnSubscribe();
        // No tutorial will report its close: a waiting step goes on now.
        _wasTutorialClosed = true;
    }
}

Engine::Routine BramblerunEventScreenVc::DelayedAnimation() {
    co_await Engine::Wait::Seconds(C::Animations::AutoProgressDelay);
    _delayedAnimationCo = {};
    ShowNextMove();
}

// Polls _wasTutorialClosed instead of using a fixed delay, because the player decides how long the
// tutorial stays open.
Engine::Routine BramblerunEventScreenVc::DelayedAnimationAfterTutorial() {
    co_await Engine::Wait::Until([this] { return _wasTutorialClosed; });
    _delayedAnimationAfterTutorialCo = {};
    ShowNextMove();
}

// The back button is left out on purpose of the lock: only play and info are disabled while a step
// is animated.
void BramblerunEventScreenVc::SetButtonsInteractable(bool interactable) {
    if (_playButton != nullptr) _playButton->SetInteractable(interactable);
    if (_infoButton != nullptr) _infoButton->SetInteractable(interactable);
}

// Starts the move from the drawn state to the current one. The buttons stay locked until the chain
// that begins here reaches OnAnimationsDone.
void BramblerunEventScreenVc::ShowNextMove() {
    auto* ev = Ev();
    if (ev == nullptr) return;
    auto& progress = ev->Progress();
    const auto failed = progress.FailedEnemies();
    const auto realFailed = progress.GetRealFailedEnemiesCount();
    const bool userFailed = progress.IsUserFailed();
    Engine::Handle<BramblerunEventScreenVc> self(*this);
    // Passed as a function so that the scroll can ask for as many random names as it needs.
    const GetRandomNamesDelegate names = [](std::uint32_t count) {
        return BramblerunEnemiesUtils::GenerateNames(count, Engine::Random::Shared());
    };
    if (_scroll != nullptr) {
        _scroll->MoveToNextPoint(userFailed, &failed, realFailed, names, [self] {
            if (auto vc = self.Get()) vc->OnMoveCompleted();
        });
    }
    // The step counts as shown once it starts: closing the window now does not replay it.
    progress.SetProgressShownOnScreen();
    // With no scroll there is nothing to report the end of the move, so the chain is continued
    // directly.
    if (_scroll == nullptr) OnMoveCompleted();
}

void BramblerunEventScreenVc::OnMoveCompleted() {
    auto* ev = Ev();
    if (ev == nullptr) return;
    auto& progress = ev->Progress();
    SetProgressTexts(progress.ProgressActual());
    // Failure is tested before completion, so a failed user gets no chest even if the level counts
    // match. For a user still in play, 7 of 7 levels leads to the chest and reward, while 4 of 7
    // goes straight to the closing delay.
    if (progress.IsUserFailed()) {
        PlayEventSound(C::Sounds::UserFail);
    } else if (progress.LevelsFinished() == progress.LevelsTotal()) {
        PlayEventSound(C::Sounds::Finish);
        Engine::Handle<BramblerunEventScreenVc> self(*this);
        _scroll->ShowChestAnimation([self] {
            if (auto vc = self.Get()) vc->ShowRewardPopup();
        });
        // StartAnimationDone is not called on this path yet; ShowRewardPopup takes care of it
        // after the chest.
        return;
    }
    StartAnimationDone();
}

void BramblerunEventScreenVc::ShowRewardPopup() {
    Engine::Handle<BramblerunEventScreenVc> self(*this);
    auto closed = [self] {
        if (auto vc = self.Get()) vc->StartAnimationDone();
    };
    // A true result means the popup has taken over and is expected to call closed itself.
    // Otherwise closed runs right away, so the chain does not stall.
    if (_settings->ShowRewardsPopup && Ev() != nullptr && _settings->ShowRewardsPopup(*Ev(), closed)) return;
    closed();
}

// Stopping the earlier routine first means repeated calls restart the delay rather than finishing
// twice.
void BramblerunEventScreenVc::StartAnimationDone() {
    _delayedAnimationDoneCo.Stop();
    _delayedAnimationDoneCo = StartRoutine(DelayedAnimationDone());
}

Engine::Routine BramblerunEventScreenVc::DelayedAnimationDone() {
    co_await Engine::Wait::Seconds(C::Animations::AnimationDoneDelay);
    _delayedAnimationDoneCo = {};
    OnAnimationsDone();
}

// End of the chain: ends the animating state, unlocks the buttons and picks where to go. A pre-win
// screen closes itself, even for a failed user; a normal screen sends a failed user to the start
// screen and otherwise stays open.
void BramblerunEventScreenVc::OnAnimationsDone() {
    if (_isDestroyed || !_settings) return;
    _hasStepToShow = false;
    SetButtonsInteractable(true);
    if (_settings->IsPreWinScreen) {
        // Must be set before the close request, because OnDestroyed reads it to decide whether to
        // call OnAnimationDone.
        _isPreWinScreenWait = true;
        if (_manager != nullptr) _manager->CloseTopmost(false);
        return;
    }
    auto* ev = Ev();
    if (ev != nullptr && ev->Progress().IsUserFailed() && _controller != nullptr) _controller->Ui.OpenStartScreen();
}

// Does nothing while the tutorial delay runs; TutorialDelayed calls it again if no tutorial opens.
// Clearing first keeps a repeated call from linking a button twice.
void BramblerunEventScreenVc::OnSubscribe() {
    if (_isWaitTutorial || !_settings) return;
    _links.Clear();
    _links.Add(_backButton, [this] { OnBack(); });
    _links.Add(_infoButton, [this] { OnInfo(); });
    _links.Add(_playButton, [this] { OnPlay(); });
    if (_manager != nullptr) _manager->SetOnEscape([this] { OnBack(); });
}

void BramblerunEventScreenVc::OnUnsubscribe() {
    _links.Clear();
    // The escape handler captures this, so it has to be removed along with the links.
    if (_manager != nullptr) _manager->SetOnEscape(nullptr);
}

void BramblerunEventScreenVc::SoundClick() const {
    if (_controller != nullptr) _controller->Sounds.SoundClick();
}

void BramblerunEventScreenVc::PlayEventSound(const std::string& soundId) const {
    if (auto* ev = Ev()) SubControllerSounds::PlaySound(ev->EventId(), soundId);
}

void BramblerunEventScreenVc::SendAction(const char* action) const {
    auto* ev = Ev();
    const auto* meta = ev != nullptr ? ev->MetaData() : nullptr;
    if (meta != nullptr) BramblerunAnalytics::OnScreenAction(*meta, ScreenType::ge_screen, action);
}

void BramblerunEventScreenVc::OnBack() {
    if (_isDestroyed || !_settings || _controller == nullptr) return;
    SoundClick();
    SendAction("back");
    // Back returns to where the player came from: the win screen if it opened this one, the start
    // screen otherwise.
    if (_settings->IsOpenFromWinScreen) {
        _controller->Ui.ReturnToWinScreen();
    } else {
        _controller->Ui.OpenStartScreen();
    }
}

void BramblerunEventScreenVc::OnInfo() {
    auto* ev = Ev();
    if (ev == nullptr) return;
    SoundClick();
    SendAction("tutorial");
    // No close callback is given, unlike the automatic tutorial, since no step is waiting for this
    // one.
    if (_settings->OpenTutorial) _settings->OpenTutorial(*ev, 0, nullptr, true);
}

void BramblerunEventScreenVc::OnPlay() {
    auto* ev = Ev();
    if (ev == nullptr) return;
    SoundClick();
    SendAction("play");
    auto& data = ev->DataProvider();
    BramblerunEventOnboardingController onboarding(ev->AnalyticsEventMeta(), data.Data().Onboarding,
                                                   [&data](std::uint32_t value) { data.SetOnboarding(value); });
    onboarding.ClickPlay();
    // Stays default constructed when there is no play button, and the request is still sent.
    Engine::Rect rect;
    if (_playButton != nullptr) {
        const auto c = static_cast<Engine::UI::RectTransform&>(_playButton->GetTransform()).GetWorldCorners();
        // Built from two opposite corners. Corners (100, 50) and (300, 110) give x 100, y 50,
        // width 200 and height 60.
        rect = Engine::Rect{c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
    }
    // Keep the event alive: a finished event's request may close this window.
    const auto keep = _settings->Ev;
    keep->RequestStartLevel(rect);
}

void BramblerunEventScreenVc::OnOrientationChanged(UI::QuillScreenOrientation orientation) {
    UI::AbstractWindowViewController::OnOrientationChanged(orientation);
    // A second rotation within the waiting frames restarts the wait, so the layout is refitted
    // once, for the latest orientation.
    _delayedRotationCo.Stop();
    _delayedRotationCo = StartRoutine(DelayedRotation());
}

Engine::Routine BramblerunEventScreenVc::DelayedRotation() {
    co_await Engine::Wait::Frames(3);
    if (_scroll != nullptr) _scroll->OnOrientationChanged(ScrollSettings());
    if (_progressPanel != nullptr) _progressPanel->OnOrientationChanged();
    if (_playWidth != nullptr) _playWidth->Configure();
    _delayedRotationCo = {};
}

// Marks the event as closed first, then hides at once or after the fader has run. onComplete is
// moved into just one of the two paths. Standard exceptions are reported to analytics and not
// passed on to the caller.
void BramblerunEventScreenVc::HideLogic(UI::Callback onComplete) {
    try {
        if (!_isDestroyed && _timer != nullptr) _timer->OnHide();
        if (auto* ev = Ev()) ev->StateController().SetOpenState(false);
        if (_isDestroyed || _fader == nullptr || !_settings || !_settings->WithFade) {
            UI::AbstractWindowViewController::HideLogic(std::move(onComplete));
            return;
        }
        Engine::Handle<BramblerunEventScreenVc> self(*this);
        // The lambda is mutable because it moves onComplete out when it runs.
        _fader->LaunchShow([self, onComplete = std::move(onComplete)]() mutable {
            if (auto vc = self.Get()) {
                // The qualified name calls the base version directly; a plain virtual call would
                // enter this override again and start another fade.
                vc->UI::AbstractWindowViewController::HideLogic(std::move(onComplete));
            } else if (onComplete) {
                // The window was destroyed during the fade, so the caller is told here that hiding
                // is over.
                onComplete();
            }
        });
    } catch (const std::exception& e) {
        Core::EventsCoreAnalytics::GameHandledException(BramblerunAnalytics::Module, BramblerunAnalytics::ModuleVersion,
                                                        "", "exception", "BramblerunEventScreenVc",
                                                        std::string("exception:") + e.what() + " stack_trace:");
    }
}

// Stops each delayed routine and drops its handle. Their bodies use this, so none may resume after
// the window is gone.
void BramblerunEventScreenVc::StopRoutines() {
    for (auto* routine : {&_tutorialDelayedCo, &_delayedRotationCo, &_delayedAnimationCo,
                          &_delayedAnimationAfterTutorialCo, &_delayedAnimationDoneCo}) {
        routine->Stop();
        *routine = {};
    }
}

void BramblerunEventScreenVc::OnDestroyed() {
    // Copied out before _settings is reset, since the reset destroys the stored callback.
    std::function<void()> preWinCallback;
    if (_isPreWinScreenWait && _settings) preWinCallback = _settings->OnAnimationDone;
    // Repeats what HideLogic does, which covers a window destroyed without being hidden first.
    if (auto* ev = Ev()) ev->StateController().SetOpenState(false);
    _settings.reset();
    StopRoutines();
    UI::AbstractWindowViewController::OnDestroyed();
    // Called after the settings, routines and base class are torn down, so the callback finds this
    // screen's step already over.
    if (preWinCallback) preWinCallback();
    _isDestroyed = true;
}

}  // namespace Quillfern::Events::Bramblerun
