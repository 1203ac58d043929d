#pragma once
// The tournaments tutorial popup: the bundle's tutorial slides, stepped
// through by the button, the back key (one slide back; never closes) or a
// drag; the button on the last slide closes it. Each step is reported as an
// onboarding screen and action of the tournament ("tr_onboarding<step>";
// continue / back / ok), and the click sound is asked through the root's host
// data. Without a tournament in the record the slides still page and close,
// with no reports and no fitting. Three frames after
// opening (or after showing, when it was opened while hidden) the body is
// fitted to the title's height.
//
// Parts: those of the paged popup ("ActiveButton" with "NextText" and
// "OkText", "SlidesContent", "DragArea", "ActiveDot"), plus "Content" (the
// body) and "Title" (a localized rich-text label).

#include <optional>

#include "engine/core/routine.h"
#include "sdk/tournaments/ui/popups/tournaments_ui_settings.h"
#include "sdk/ui/standard/slided_pop_up.h"

namespace Engine::UI {
class RectTransform;
class Text;
}  // namespace Engine::UI

namespace Quillfern::Localization {
class LocalizedRichTextField;
}

namespace Engine::Assets {
class ComponentRegistry;
}

namespace Quillfern::Tournaments {

// The paged popup with the record's canvas sorting, applied after the
// base's show step.
template <typename T>
class TournamentsSlidedPopUpVcBase : public UI::SlidedPopUpVc<T> {
protected:
    void ShowLogic(UI::Callback onComplete) override;
};

class TournamentsTutorialPopUpVc final : public TournamentsSlidedPopUpVcBase<TournamentWithStepsSettings> {
public:
    // Body height without the title (set in the template).
    float ContentHeightExceptHeader = 0;

    [[nodiscard]] std::string ScreenId() const override { return "tournaments_tutorial_popup"; }
    // A record with a tournament.
    [[nodiscard]] bool IsRecordValid() const;

protected:
    void OnInit() override;
    void OnOpen() override;
    void ShowLogic(UI::Callback onComplete) override;
    void ClosePopUp() override;
    void RequestButtonSound() override;
    void SendOnBoardingStep(int stepNumber, int fromPage) override;
    void OnDestroyed() override;

private:
    static Engine::Routine FitLayout(Engine::Handle<TournamentsTutorialPopUpVc> self);
    void StopLayout();
    void StartLayout();

    Engine::UI::RectTransform* _content = nullptr;
    Localization::LocalizedRichTextField* _titleLocalization = nullptr;
    Engine::UI::Text* _title = nullptr;
    std::optional<Engine::RoutineHandle> _layoutRoutine;
    // Opened while hidden (a popup shown before is opened again before the
    // windows manager shows it): the layout starts with the show step.
    bool _layoutOnShow = false;
};

// Registers the popup under its class name for bundle templates (once; field
// "contentHeightExceptHeader"), with the slides' text:
// "TutorialSlideTextConfigurator" ("_text", "key", "_slideIndex") and the
// picture slide "TutorialSlideConfigurator" ("_image", "_spriteStars",
// "_spriteCup", each sprite as {"Atlas": "ui", "Name": "star_unlocked"}). The
// game registers them in the shared registry before the bundle's slides are
// read.
void RegisterTournamentsTutorialComponents(Engine::Assets::ComponentRegistry& registry);

}  // namespace Quillfern::Tournaments
