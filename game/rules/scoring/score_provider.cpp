/*
 * Applies points to the game and the running total together. ChangeScore settles the final amount,
 * Apply writes it to both, remembers it when undoable and raises the event last, so listeners see
 * finished state. UndoMove sends the negated entry back through the virtual ChangeScore, so each
 * keeper's own limits hold for reversals too.
 */
#include "game/rules/scoring/score_provider.h"

namespace Harrowdeck::Core::Score {

void ScoreProvider::Init() {
    if (_initialized) return;
    _initialized = true;
    InitInternal();
}

// The old subscription is dropped first, so the previous game can no longer call this keeper.
void ScoreProvider::OnCurrentGameChanged(GameBase* game) {
    _stateToken.Reset();
    _game = game;
    if (_game != nullptr)
        _stateToken = _game->SubscribeGameStateChanged([this](GameState s) { OnGameStateChanged(s); });
    LoadScore();
}

void ScoreProvider::SetTotalScore(int value) {
    if (value == _session.TotalScore()) return;
    _session.SetTotalScore(value);
    _session.SaveData();
}

void ScoreProvider::LoadScore() {
    _session.SetTotalScore(_game != nullptr ? _game->Stats.Score : 0);
    _session.SaveData();
    InvokeOnTotalScoreChanged();
}

void ScoreProvider::Reset() {
    _session.SetTotalScore(0);
    _session.SaveData();
}

void ScoreProvider::Apply(int d, bool undoable) {
    SetTotalScore(TotalScore() + d);
    if (_game != nullptr) {
        _game->Stats.Score += d;
        if (undoable) _game->AppliedScores.push_back(d);
    }
    InvokeOnTotalScoreChanged();
}

void ScoreProvider::ChangeScore(int d, bool undoable) {
    if (d == 0 && !undoable) return;
    const int current = _game != nullptr ? _game->Stats.Score : 0;
    // With 30 points, -100 becomes -30, and that is what Apply remembers. Without a game the score
    // counts as 0, so a loss becomes 0.
    if (current + d < 0) d = -current;
    Apply(d, undoable);
}

int ScoreProvider::UndoMove() {
    int last = 0;
    if (_game != nullptr && !_game->AppliedScores.empty()) {
        last = _game->AppliedScores.back();
        _game->AppliedScores.pop_back();
    }
    ChangeScore(-last, false);
    return last;
}

void VegasScoreProvider::ChangeScore(int d, bool undoable) {
    if (d == 0 && !undoable) return;
    Apply(d, undoable);
}

// The cumulative keeper inherits this: VegasTotalScore is left alone.
void VegasScoreProvider::Reset() {
    if (_game != nullptr) _game->Stats.Score = 0;
    _session.SetTotalScore(0);
    _session.SaveData();
}

void VegasCumulativeScoreProvider::SetTotalScore(int value) {
    if (value == _session.VegasTotalScore()) return;
    _session.SetVegasTotalScore(value);
    _session.SaveData();
}

// Runs the other way from the base: the carried total overwrites the game's score.
void VegasCumulativeScoreProvider::LoadScore() {
    if (_game != nullptr && _game->ScoreMode == ETypeScore::Vegas) _game->Stats.Score = TotalScore();
}

void VegasCumulativeScoreProvider::ChangeScore(int d, bool undoable) {
    if (d == 0 && !undoable) return;
    VegasScoreProvider::ChangeScore(d, undoable);
}

}  // namespace Harrowdeck::Core::Score
