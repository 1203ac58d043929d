/*
 * Builds the no-more-moves stage and, on request, the celebration label as object trees under the
 * window, then attaches the components that drive them. Build creates the visuals first, hides
 * them, and hands the components raw pointers into the same tree. The returned pointers own
 * nothing either, so they are good for as long as the objects under the parent live.
 */
#include "game/screen/animations/game_screen_animations_template.h"

#include "game/screen/animations/new_high_score_animation.h"
#include "game/screen/animations/nmm_stage_animation.h"
#include "game/screen/animations/no_more_moves_view.h"
#include "sdk/ui/standard/template_builder.h"

namespace Harrowdeck::GameScreen {

namespace T = Quillfern::UI::Templates;

namespace {

constexpr Engine::Color Dimming{0, 0, 0, 0.66f};
constexpr Engine::Color Title{1, 0.84f, 0.3f, 1};
constexpr Engine::Color LabelBack{0.12f, 0.1f, 0.25f, 0.92f};

// A text that takes no taps, so the table and the bar under it keep theirs.
Engine::UI::Text* Write(Engine::GameObject& o, const std::string& text, float size, Engine::Color color,
                        bool bold = false) {
    auto* label = T::Label(o, text, size, color);
    // This is a copy, so the changes take effect only through SetSettings below.
    auto settings = label->Settings();
    settings.wrap = false;
    settings.bold = bold;
    label->SetSettings(settings);
    label->raycastTarget = false;
    return label;
}

}  // namespace

GameScreenAnimationViews GameScreenAnimationsTemplate::Build(Engine::GameObject& parent, bool withCelebration,
                                                             const std::function<std::string(const std::string&)>& text,
                                                             float fontSize) {
    GameScreenAnimationViews views;
    auto stage = T::Stretched(parent, StageRoot);
    auto backdrop = T::Stretched(*stage, "Backdrop");
    // The backdrop takes the taps while the stage ends.
    T::Paint(*backdrop, Dimming);
    // The title in two styles: bold for European scripts, plain and a little smaller for Asian ones.
    auto title = T::Centered(*stage, StageText, {640, 90}, {0, 40});
    // Without a localizer the key itself is shown. At a fontSize of 20 this title is 40 high and
    // the Asian one 36.
    Write(*title, text ? text(StageTitleKey) : StageTitleKey, fontSize * 2, Title, true);
    auto asianTitle = T::Centered(*stage, StageTextAsian, {640, 90}, {0, 40});
    Write(*asianTitle, text ? text(StageTitleKey) : StageTitleKey, fontSize * 1.8f, Title);
    // The visuals are hidden one by one; the stage object that carries the components stays
    // active.
    backdrop->SetActive(false);
    title->SetActive(false);
    asianTitle->SetActive(false);
    auto view = stage->AddComponent<NoMoreMovesView>();
    view->_europeanText = title.get();
    view->_asianText = asianTitle.get();
    if (text) view->Localize = text;
    auto nmm = stage->AddComponent<NMMStageAnimation>();
    nmm->Backdrop = backdrop.get();
    nmm->Text = title.get();
    nmm->View = view.get();
    views.NoMoreMoves = view.get();
    views.NoMoreMovesStage = nmm.get();

    // When this is skipped, views.NewHighScore stays null, so callers must check it. The inner
    // view is the label object and hides the outer one of that name.
    if (withCelebration) {
        auto root = T::Stretched(parent, CelebrationRoot);
        auto view = T::Centered(*root, "Label", {300, 56}, {0, 120});
        auto* back = T::Paint(*view, LabelBack);
        // Off for the panel as well as for its text, so the celebration takes no taps from the
        // table.
        back->raycastTarget = false;
        auto* label = Write(*T::Stretched(*view, "Text"), "", fontSize * 1.3f, Title);
        view->SetActive(false);
        auto celebration = root->AddComponent<NewHighScoreAnimation>();
        celebration->View = view.get();
        celebration->Label = label;
        views.NewHighScore = celebration.get();
    }
    return views;
}

}  // namespace Harrowdeck::GameScreen
