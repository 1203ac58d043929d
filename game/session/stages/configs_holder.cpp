/*
 * Builds the scoring tables of the three score types and looks up points by type and coefficients
 * by stage. The standard table also serves as the fallback for a type that has no container. The
 * stage coefficients sit in a public map that the constructor fills and callers may edit, so the
 * lookup allows for missing entries.
 */
#include "game/session/stages/configs_holder.h"

#include <utility>

namespace Harrowdeck::Session {
namespace {

using enum Core::GameEventType;

ScoringConfigContainer Standard() {
    ScoringConfigs c;
    c.TypeScore = ETypeScore::Standard;
    c.ReduceTimerInSeconds = 10.0f;
    c.MaxDraw3FreeRecycleWasteCount = 3;
    c.ScoreValues = {{MoveFromWasteToTableau, 5}, {MoveFromWasteToFoundation, 10},    {MoveFromTableauToFoundation, 10},
                     {FlipTableauCard, 5},        {MoveFromFoundationToTableau, -15}, {MoveAceBoosterToFoundation, 10},
                     {RecycleWasteDraw1, -100},   {RecycleWasteDraw3, -20},           {ReduceAmount, -2}};
    return {ETypeScore::Standard, c};
}

// Each card on a foundation brings 5 against the 52 taken at the start, so 11 cards (55) pass the
// stake and all 52 come to 260 - 52 = 208. Taking a card back costs the same 5, so moving it down
// and up gains nothing.
ScoringConfigContainer Vegas() {
    ScoringConfigs c;
    c.TypeScore = ETypeScore::Vegas;
    c.ReduceTimerInSeconds = 0.0f;
    c.ScoreValues = {{StartGame, -52},
                     {MoveFromWasteToFoundation, 5},
                     {MoveFromTableauToFoundation, 5},
                     {MoveAceBoosterToFoundation, 5},
                     {MoveFromFoundationToTableau, -5}};
    return {ETypeScore::Vegas, c};
}

// Card moves score as in the standard table, without its recycle and timed deductions.
ScoringConfigContainer HighScore() {
    ScoringConfigs c;
    c.TypeScore = ETypeScore::HighScore;
    c.ReduceTimerInSeconds = 0.0f;
    c.MaxDraw3FreeRecycleWasteCount = 3;
    c.ScoreValues = {{MoveFromWasteToTableau, 5}, {MoveFromWasteToFoundation, 10},    {MoveFromTableauToFoundation, 10},
                     {FlipTableauCard, 5},        {MoveFromFoundationToTableau, -15}, {MoveAceBoosterToFoundation, 10},
                     {AdditionScore, 100}};
    return {ETypeScore::HighScore, c};
}

}  // namespace

ConfigsHolder::ConfigsHolder() : ConfigsHolder({Standard(), Vegas(), HighScore()}, Standard()) {}

ConfigsHolder::ConfigsHolder(std::vector<ScoringConfigContainer> scoringConfigs, ScoringConfigContainer defaultConfig)
    : _scoringConfigs(std::move(scoringConfigs)), _defaultScoringConfig(std::move(defaultConfig)) {
    for (std::int32_t stage = 1; stage <= MaxStage; ++stage) StageScoreCoefficients[stage] = stage;
}

const ScoringConfigs& ConfigsHolder::GetScoring(ETypeScore type) const {
    // The first match wins, so a later container of the same type has no effect. The reference
    // returned stays valid only as long as the holder.
    for (const auto& container : _scoringConfigs) {
        if (container.TypeScore == type) return container.ScoringConfig;
    }
    return _defaultScoringConfig.ScoringConfig;
}

std::int32_t ConfigsHolder::GetScoreCoefficientForStage(std::int32_t stage) const {
    const auto it = StageScoreCoefficients.find(stage);
    if (it != StageScoreCoefficients.end()) return it->second;
    // Stage 0 gives -1, as does a stage from 1 to 10 erased from the map; stage 14 takes the entry
    // of stage 10.
    if (stage < MaxStage + 1) return -1;
    const auto last = StageScoreCoefficients.find(MaxStage);
    return last != StageScoreCoefficients.end() ? last->second : -1;
}

}  // namespace Harrowdeck::Session
