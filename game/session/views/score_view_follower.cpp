/*
 * Subscribes to the keeper's total and then shows the present total once, since the event reports
 * only changes. Updates go through a handle, so a view that is gone is skipped.
 */
#include "game/session/views/score_view_follower.h"

#include "game/rules/scoring/score_provider.h"

namespace Harrowdeck::Session::Views {

ScoreViewFollower::ScoreViewFollower(Core::Score::IScoreProvider& keeper, CurrentScoreView& view, bool isHighScore)
    : _keeper(keeper), _view(view), _isHighScore(isHighScore) {
    _token = _keeper.OnTotalScoreChanged.Subscribe([this](int total) { Show(total); });
    Show(_keeper.TotalScore());
}

void ScoreViewFollower::Show(int total) {
    if (auto view = _view.Get()) view->SetValues(total, _isHighScore);
}

}  // namespace Harrowdeck::Session::Views
