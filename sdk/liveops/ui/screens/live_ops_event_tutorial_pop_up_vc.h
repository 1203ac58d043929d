#pragma once
// LiveOpsEventTutorialPopUpVc: the event type's tutorial in a few pages from
// the event's resource pack, on the shared slider. The first opening per
// event type counts as the tutorial: it is recorded as completed at once and
// the onboarding steps of the pages the player reaches are sent ("3", then
// "3.<page>"). The last page's button goes back to the window below (opened
// without settings) or opens the event screen.
//
// Parts: those of LiveOpsSliderPopupBase, the "Slides" row carrying a
// LiveOpsTutorialPagesViewer, and the LiveOpsTutorialPopupDynamicConfigurator
// on the window's object.

#include <optional>
#include <string>

#include "sdk/liveops/ui/popups/live_ops_slider_popup_base.h"
#include "sdk/liveops/ui/screens/event_screen_settings.h"

namespace LiveOps {

class LiveOpsTutorialPagesViewer;
class LiveOpsTutorialPopupDynamicConfigurator;

class LiveOpsEventTutorialPopUpVc : public LiveOpsSliderPopupBase, public Quillfern::UI::IOpen<EventScreenSettings> {
public:
    [[nodiscard]] std::string ScreenId() const override { return "event_tutorial_popup"; }
    void Open(const EventScreenSettings& settings) override;
    // Opened without settings: the last page only closes the popup.
    void OpenWithoutSettings();

protected:
    void OnInit() override;
    void AfterHide() override;
    void ShowLogic(Quillfern::UI::Callback onComplete) override;
    [[nodiscard]] float PageWidth() const override;
    void OnLastPageButton() override;
    void OnPageReached(int page) override { SendOnBoardingStep(page + 1); }

private:
    void Prepare();
    void SendOnBoardingStep(int stepNumber);

    std::optional<EventScreenSettings> _uiScreenSettings;
    bool _isTutorialCompleted = true;
    LiveOpsTutorialPopupDynamicConfigurator* _dynamicConfigurator = nullptr;
    LiveOpsTutorialPagesViewer* _pagesViewer = nullptr;
};

}  // namespace LiveOps
