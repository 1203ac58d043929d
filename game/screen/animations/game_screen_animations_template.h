#pragma once
// The game screen's queued animations built in code under the window: the
// no-more-moves stage view (a dimming backdrop and the title text) with its
// NMMStageAnimation, and the high-score panel's celebration label with its
// NewHighScoreAnimation. Both views start hidden; the animations show them.

#include <functional>
#include <string>

namespace Engine {
class GameObject;
}

namespace Harrowdeck::GameScreen {

class NMMStageAnimation;
class NewHighScoreAnimation;
class NoMoreMovesView;

struct GameScreenAnimationViews {
    NMMStageAnimation* NoMoreMovesStage = nullptr;
    NoMoreMovesView* NoMoreMoves = nullptr;
    NewHighScoreAnimation* NewHighScore = nullptr;  // only when asked for
};

struct GameScreenAnimationsTemplate {
    static constexpr const char* StageRoot = "NoMoreMovesStage";
    static constexpr const char* StageText = "NoMoreMovesText";
    static constexpr const char* StageTextAsian = "NoMoreMovesTextAsian";
    static constexpr const char* CelebrationRoot = "NewHighScore";
    // The title of the no-more-moves stage.
    static constexpr const char* StageTitleKey = "second_chance_popup_title";

    // Builds the views under `parent` (stretched over it); `text` localizes the stage title,
    // `fontSize` is the screen's value font size.
    static GameScreenAnimationViews Build(Engine::GameObject& parent, bool withCelebration,
                                          const std::function<std::string(const std::string&)>& text, float fontSize);
};

}  // namespace Harrowdeck::GameScreen
