/*
 * Decides whether the current game qualifies for the high-score panel tour and, if so, builds the
 * overlay and hands it everything it works with. The panel supplies the elements to point at,
 * while the window supplies texts, analytics, banner hooks and the table's deal state, mostly as
 * callbacks. Init comes last, because it takes both bundles by move.
 */
#include "game/screen/variables_tour.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/rules/model/tutorial_provider.h"
#include "game/screen/find_in.h"
#include "game/screen/game_screen_template.h"
#include "game/screen/game_screen_vc.h"
#include "game/screen/stats_panels.h"
#include "game/screen/tutorial/tutorial_variables2_template.h"
#include "game/screen/tutorial/tutorial_vc_variables2.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "game/table/controller/game_controller.h"

namespace Harrowdeck::GameScreen {

bool ShouldShowVariables2Tutorial(const GameScreenServices& s) {
    return s.Tutorials && !s.Tutorials->IsVariables2TutorialCompleted() &&
           s.CurrentGameMode == Core::GameMode::HighScore && s.CachedAllTimeHighScore > 0 && !s.GameWasStarted &&
           s.HighScoreStage == 1;
}

TutorialVcVariables2* TryShowVariables2Tutorial(GameScreenVc& window) {
    const auto& s = window.Services();
    if (!ShouldShowVariables2Tutorial(s)) return nullptr;
    // The overlay goes under the safe area when the window has one, otherwise directly under the
    // window's own object.
    auto* safe = FindIn<Engine::UI::RectTransform>(window.GetGameObject(), GameScreenTemplates::Safe);
    auto& parent = safe ? safe->GetGameObject() : window.GetGameObject();
    auto tour = TutorialVariables2Template::Build(parent, s.IsTablet, GameScreenLayout::For(s.IsTablet).StatsHeight);

    // The high-score panel's elements in the tour's order; none without that panel.
    std::vector<TourElement> elements;
    if (auto* panel = dynamic_cast<StatsNHSVariables2*>(window.Stats())) {
        for (const auto& bottom : panel->BottomElements()) {
            // The cast is unchecked, so each bottom element's transform has to be a RectTransform.
            auto* text = static_cast<Engine::UI::RectTransform*>(bottom.Transform());
            TourElement element;
            element.Text = text;
            // Captures the element by value, since the loop's reference ends with its iteration.
            element.Highlight = [bottom] { return bottom.GetHighlightTuple(); };
            elements.push_back(std::move(element));
        }
    }
    Variables2TourServices t;
    t.Text = [&window](const std::string& key) { return window.Text(key); };
    // ShouldShowVariables2Tutorial has already ruled out null here. The callback keeps the pointer
    // itself and not the reference to the services.
    auto* tutorials = s.Tutorials;
    t.FinishVariables2Tutorial = [tutorials] { tutorials->FinishVariables2Tutorial(); };
    if (auto analytics = window.Menu().analytics) {
        // Copied once, so the display and finish events carry the same placement even if the
        // services change in between.
        const std::string placement = s.StartPlacement;
        t.SendDisplay = [analytics, placement] { analytics->SendTutorialVariables2Display(placement); };
        t.SendFinish = [analytics, placement] { analytics->SendTutorialVariables2Finish(placement); };
    }
    t.HideBanner = window.Hooks().HideBanner;
    t.ShowBottomBanner = window.Hooks().ShowBottomBanner;
    // Without a table both deal members keep their defaults.
    if (auto* table = s.Table) {
        t.CardsDealFinished = &table->CardsDealFinished;
        t.IsDealt = [table] { return table->CardDealt(); };
    }
    tour.Overlay->Init(std::move(t), std::move(elements));
    return tour.Overlay;
}

}  // namespace Harrowdeck::GameScreen
