#pragma once
// ScoreViewFollower: keeps the game screen's current-score view on the
// score keeper's running total, from the moment it is made. It must not
// outlive the keeper; the view may go first.

#include "engine/core/handle.h"
#include "game/session/views/score_views.h"
#include "sdk/core/event.h"

namespace Harrowdeck::Core::Score {
class IScoreProvider;
}

namespace Harrowdeck::Session::Views {

class ScoreViewFollower {
public:
    ScoreViewFollower(Core::Score::IScoreProvider& keeper, CurrentScoreView& view, bool isHighScore);
    ScoreViewFollower(const ScoreViewFollower&) = delete;
    ScoreViewFollower& operator=(const ScoreViewFollower&) = delete;

private:
    void Show(int total);

    Core::Score::IScoreProvider& _keeper;
    Engine::Handle<CurrentScoreView> _view;
    bool _isHighScore;
    Quillfern::Core::Subscription _token;
};

}  // namespace Harrowdeck::Session::Views
