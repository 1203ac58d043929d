/*
 * Collects the totals announced by the keeper and raises one event per scheduled flush, so that
 * totals of 50, 35 and 40 are reported as 35.
 */
#include "game/rules/scoring/score_accumulator.h"

#include <algorithm>
#include <limits>

namespace Harrowdeck::Core::Score {

void ScoreAccumulator::Init(IScoreProvider& keeper) {
    Detach();
    _keeper = &keeper;
    _values.clear();
    _token = keeper.OnTotalScoreChanged.Subscribe([this](int total) { OnTotalScoreChanged(total); });
}

void ScoreAccumulator::Detach() {
    _token.Reset();
    _keeper = nullptr;
}

void ScoreAccumulator::OnTotalScoreChanged(int total) {
    _values.push_back(total);
    if (_pending || !_schedule) return;
    _pending = true;
    _schedule(_lifetime.Guard([this] { Flush(); }));
}

void ScoreAccumulator::Flush() {
    int lowest = std::numeric_limits<int>::max();
    for (int v : _values) lowest = std::min(lowest, v);
    // The batch is closed before the event is raised, so a score change made by a subscriber
    // starts a new one.
    _values.clear();
    _pending = false;
    AccumulatedScoreChanged.Raise(lowest);
}

}  // namespace Harrowdeck::Core::Score
