/*
 * Shows the tutorial pages and records how far the player got. Both ways of opening end in
 * Prepare, which fits the width, marks the tutorial as completed and sends onboarding step "3";
 * ShowLogic then builds the pages. The settings decide the last button: with them it opens the
 * event screen, without them it goes back.
 */
#include "sdk/liveops/ui/screens/live_ops_event_tutorial_pop_up_vc.h"

#include <algorithm>

#include "engine/ui/text.h"
#include "sdk/liveops/core/analytics/live_ops_analytics.h"
#include "sdk/liveops/core/controller/live_ops_controller.h"
#include "sdk/liveops/ui/popups/live_ops_tutorial_pages.h"
#include "sdk/liveops/ui/screens/live_ops_event_screen_base.h"
#include "sdk/liveops/ui/sizing/live_ops_popup_configurators.h"
#include "sdk/liveops/ui/widgets/live_ops_localized_text.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/windows/windows_manager.h"

namespace LiveOps {

void LiveOpsEventTutorialPopUpVc::OnInit() {
    LiveOpsSliderPopupBase::OnInit();
    _pagesViewer = Quillfern::UI::FindPart<LiveOpsTutorialPagesViewer>(*this, "Slides");
    if (_pagesViewer) _pagesViewer->SetSlidesParent(_slidesContentLayoutRectTransform);
    _dynamicConfigurator = BindConfigurator<LiveOpsTutorialPopupDynamicConfigurator>();
}

void LiveOpsEventTutorialPopUpVc::Open(const EventScreenSettings& settings) {
    _uiScreenSettings = settings;
    Prepare();
}

void LiveOpsEventTutorialPopUpVc::OpenWithoutSettings() {
    // Clears settings left by an earlier Open, which would otherwise send the last button to the
    // event screen.
    _uiScreenSettings.reset();
    Prepare();
}

// _isTutorialCompleted keeps the state from before this opening, because it is read before
// CompleteTutorial is called. It stays false through the first viewing, which lets
// SendOnBoardingStep report that viewing's pages, and is true on later ones.
void LiveOpsEventTutorialPopUpVc::Prepare() {
    if (_dynamicConfigurator) _dynamicConfigurator->ConfigureWidth(_manager);
    const auto event = _controller ? _controller->CurrentEvent() : nullptr;
    // The default for the early return: without an event or common progress, no steps are sent.
    _isTutorialCompleted = true;
    if (!event || !_controller->CommonProgress) return;
    const auto type = static_cast<LiveOpsEventType>(event->EventType());
    _isTutorialCompleted = _controller->CommonProgress->IsTutorialCompleted(type);
    if (!_isTutorialCompleted) _controller->CommonProgress->CompleteTutorial(type);
    if (_uiScreenSettings && _uiScreenSettings->IsOnBoarding)
        event->SetCustomValue(LiveOpsEventProgress::Tutorial, std::nullopt);
    auto& steps = event->MutableProgress().CompletedOnBoardingSteps;
    if (!_isTutorialCompleted && std::find(steps.begin(), steps.end(), "3") == steps.end()) {
        LiveOpsAnalytics::LiveOpsOnBoarding(event->AnalyticsId(), event->Id(), "3", event->SegmentId());
        steps.emplace_back("3");
        event->SaveAndAnnounceProgress();
    }
}

// Sends a sub-step of "3" once per event and only during the first viewing. Step 2 becomes "3.2";
// turning back to that page finds it in the list and sends nothing.
void LiveOpsEventTutorialPopUpVc::SendOnBoardingStep(int stepNumber) {
    if (_isTutorialCompleted || !_controller) return;
    const auto event = _controller->CurrentEvent();
    if (!event) return;
    const std::string step = "3." + std::to_string(stepNumber);
    auto& steps = event->MutableProgress().CompletedOnBoardingSteps;
    if (std::find(steps.begin(), steps.end(), step) != steps.end()) return;
    LiveOpsAnalytics::LiveOpsOnBoarding(event->AnalyticsId(), event->Id(), step, event->SegmentId());
    steps.push_back(step);
    event->SaveAndAnnounceProgress();
}

float LiveOpsEventTutorialPopUpVc::PageWidth() const {
    return _dynamicConfigurator ? _dynamicConfigurator->Width : 327;
}

// The viewer must build the pages before StartPages, which needs their count, and before
// ConfigureHeight, which needs the height it returns. Without settings the slider starts at page
// 0.
void LiveOpsEventTutorialPopUpVc::ShowLogic(Quillfern::UI::Callback onComplete) {
    AbstractWindowViewController::ShowLogic(std::move(onComplete));
    if (!_controller || !_pagesViewer) return;
    const float height = _pagesViewer->ShowPages(*_controller, PageWidth());
    StartPages(_pagesViewer->PagesCount(), _uiScreenSettings ? _uiScreenSettings->TargetTutorialPage : 0);
    if (_titleText)
        if (auto title = _titleText->GetGameObject().GetComponent<LiveOpsLocalizedText>()) title->OnStarted();
    if (_dynamicConfigurator)
        _dynamicConfigurator->ConfigureHeight(_titleText ? _titleText->PreferredHeight() : 0, height);
}

// The pages are dropped on every hide, and the next ShowLogic builds them anew.
void LiveOpsEventTutorialPopUpVc::AfterHide() {
    if (_pagesViewer) _pagesViewer->ClearPages();
    LiveOpsSliderPopupBase::AfterHide();
}

// Without settings the popup just returns to the window it came from. With them it passes on
// CurrentPage and names the tutorial as the placement, which the event screen's CheckEventLost
// compares with the losing ones. Placement stays none, so that screen sends no popup-open
// analytics.
void LiveOpsEventTutorialPopUpVc::OnLastPageButton() {
    if (!_uiScreenSettings) {
        if (_manager) _manager->Back();
        return;
    }
    EventScreenSettings screen;
    screen.CurrentPage = _uiScreenSettings->CurrentPage;
    screen.OpenPlacement = static_cast<std::int32_t>(LiveOpsScreenPlacement::Tutorial);
    if (auto* windows = dynamic_cast<Quillfern::UI::WindowsManager*>(_manager))
        windows->Open<LiveOpsEventScreenBase>(screen);
}

}  // namespace LiveOps
