#pragma once
// NMMStageAnimation: the no-more-moves stage animation that ends a lost
// high-score stage. The backdrop shows, the stage text grows from nothing
// over half the duration and punches once over the other half, an interval
// follows (2.0 s in all with the defaults); then text and backdrop hide, the
// lost level is reported and the table opens the stage's end screen.

#include <functional>

#include "engine/anim/tween.h"
#include "game/screen/animations/game_screen_animation.h"

namespace Harrowdeck::GameScreen {

class NoMoreMovesView;

struct NMMStageServices {
    std::function<void()> PlaySound;      // HighscoreNoMoreMoves
    std::function<void()> ReportLoss;     // the events module's level adapter, when it exists
    std::function<void()> ShowWinScreen;  // the table's end screen
};

class NMMStageAnimation final : public GameScreenAnimation {
public:
    static constexpr int StageOrder = 1;

    // Set by the template: the backdrop and the text of the no-more-moves view. With a view, the
    // text is the view's text of the current script, taken (and written) as the stage ends.
    Engine::GameObject* Backdrop = nullptr;
    Engine::GameObject* Text = nullptr;
    NoMoreMovesView* View = nullptr;
    float _duration = 1.0f;
    float _intervalDuration = 1.0f;
    float _punch = 1.5f;

    void Setup(NMMStageServices services) { _s = std::move(services); }
    [[nodiscard]] bool IsPlaying() const override { return _sequence.IsPlaying(); }
    [[nodiscard]] int Order() const override { return StageOrder; }
    void Play() override;
    void PlayInstant() override;
    void Dispose() override;

private:
    void Run(bool instant);

    NMMStageServices _s;
    Engine::Anim::Tween _sequence;
};

}  // namespace Harrowdeck::GameScreen
