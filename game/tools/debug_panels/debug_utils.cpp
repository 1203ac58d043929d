/*
 * Applies preset scores and a packaged save to the running application on request. The current
 * score goes to the keeper set on the component, while the high-score provider and the resources
 * loader are looked up in the project context at each call. A missing score service makes a
 * request do nothing; a failed save load is logged and its reason kept.
 */
#include "game/tools/debug_panels/debug_utils.h"

#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "game/app/utils/resources_loader.h"
#include "game/rules/scoring/score_provider.h"
#include "game/session/stages/high_score_provider.h"
#include "game/tools/hint_saves/hint_save_installer.h"
#include "game/tools/hint_saves/hint_save_sources.h"
#include "sdk/core/project_context.h"
#include "sdk/core/q_debug.h"

namespace Harrowdeck::Tools {

using Quillfern::Core::ProjectContext;

void ScoreDebugSettings::SetCurrentScore(Core::Score::IScoreProvider& score) const {
    // The keeper takes a difference, not a total: with 60 on the board and a target of 100 it
    // receives +40.
    score.ChangeScore(_currentScore - score.TotalScore(), true);
}

void ScoreDebugSettings::SetHighScores(Session::HighScoreProvider& highScores) const {
    highScores.DebugSetNewHighScore(_dayHighScore, Session::HighScorePeriod::Day);
    highScores.DebugSetNewHighScore(_weekHighScore, Session::HighScorePeriod::Week);
    highScores.DebugSetNewHighScore(_monthHighScore, Session::HighScorePeriod::Month);
    highScores.DebugSetNewHighScore(_allTimeHighScore, Session::HighScorePeriod::AllTime);
}

void DebugUtils::Awake() {
    Quillfern::Core::QDebug::LogWarning("DebugUtils enabled");
    Engine::DontDestroyOnLoad(GetGameObject());
}

void DebugUtils::SetCurrentScore() {
    if (scoreProvider) _scoreDebugSettings.SetCurrentScore(*scoreProvider);
}

void DebugUtils::SetHighScores() {
    if (auto highScores = ProjectContext::GetInstance<Session::HighScoreProvider>())
        _scoreDebugSettings.SetHighScores(*highScores);
}

void DebugUtils::LoadSave() {
    // Returns before touching _lastError, so the reason of an earlier failure stays readable.
    if (_save.empty()) return;
    auto loader = ProjectContext::GetInstance<Utils::ResourcesLoader>();
    auto asset =
        loader ? loader->LoadAsset<Engine::Assets::TextAsset>(std::string(HintSavesFolder) + "/" + _save) : nullptr;
    // Both failures, no asset and a refused install, fall through to the one log call at the end;
    // success clears the old reason and returns before it.
    if (!asset) {
        _lastError = "no packaged save '" + _save + "'";
    } else if (InstallHintSave(HintSaveServices::Find(), asset->text, _lastError)) {
        _lastError.clear();
        return;
    }
    Quillfern::Core::QDebug::LogError("[debug utils] " + _lastError);
}

}  // namespace Harrowdeck::Tools
