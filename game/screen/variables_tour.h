#pragma once
// The high-score panel tour on the game screen: shown once, in a new
// high-score game at stage 1, when the player already holds an all-time
// record and has not taken the tour yet. It points at the panel's stage,
// time, moves and score.

namespace Harrowdeck::GameScreen {

class GameScreenVc;
class TutorialVcVariables2;
struct GameScreenServices;

[[nodiscard]] bool ShouldShowVariables2Tutorial(const GameScreenServices& services);
// Opens the tour over the window's panel when the game qualifies; the tour, or null.
TutorialVcVariables2* TryShowVariables2Tutorial(GameScreenVc& window);

}  // namespace Harrowdeck::GameScreen
