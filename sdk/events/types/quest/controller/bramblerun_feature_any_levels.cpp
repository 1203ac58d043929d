/*
 * Passes a started, lost or won ordinary game on to the progress of the quest events that take
 * part. The three callbacks first drop uncounted modes through IsNeedCall, then walk the list that
 * AnyLevelEvents builds. Starts and losses check the general state in place, while wins go through
 * Win, which also accepts an event that has timed out.
 */
#include "sdk/events/types/quest/controller/bramblerun_feature_any_levels.h"

#include <algorithm>

#include "sdk/events/types/quest/controller/bramblerun_controller.h"

namespace Quillfern::Events::Bramblerun {

namespace {

// The live events that count ordinary games: not terminated, no own sequence.
std::vector<std::shared_ptr<BramblerunEvent>> AnyLevelEvents(BramblerunController& controller) {
    std::vector<std::shared_ptr<BramblerunEvent>> events;
    for (const auto& event : controller.Processor.Events()) {
        // The general state is not tested here, so events that are not Active can stay in the list
        // and callers must check it.
        if (event->IsTerminated() || event->StateController().IsTerminatedInternally() || event->UseSequence()) {
            continue;
        }
        events.push_back(event);
    }
    return events;
}

}  // namespace

bool BramblerunFeatureAnyLevels::IsNeedCall(int mode) const {
    return _countedGameModes.empty() ||
           std::find(_countedGameModes.begin(), _countedGameModes.end(), mode) != _countedGameModes.end();
}

void BramblerunFeatureAnyLevels::AnyLevelStarted(const std::string& /*id*/, int mode, int /*difficulty*/) {
    if (!IsNeedCall(mode)) return;
    for (const auto& event : AnyLevelEvents(_controller)) {
        if (event->GeneralState() == BramblerunGeneralState::Active) event->Progress().StartLevel();
    }
}

void BramblerunFeatureAnyLevels::AnyLevelLose(const std::string& /*id*/, int mode, int /*difficulty*/) {
    if (!IsNeedCall(mode)) return;
    for (const auto& event : AnyLevelEvents(_controller)) {
        if (event->GeneralState() == BramblerunGeneralState::Active) event->Progress().LoseLevel();
    }
}

void BramblerunFeatureAnyLevels::AnyLevelCompleted(const std::string& /*id*/, int mode, int /*difficulty*/) {
    if (!IsNeedCall(mode)) return;
    for (const auto& event : AnyLevelEvents(_controller)) Win(*event);
}

void BramblerunFeatureAnyLevels::Win(BramblerunEvent& event) {
    auto* meta = event.MetaData();
    if (meta == nullptr) return;
    if (event.GeneralState() == BramblerunGeneralState::Active) {
        event.Progress().FinishLevel(true);
        return;
    }
    // After a timeout the first win gets past this check and sets LastChangeUsed; the second finds
    // the flag and returns. An event finished by completion also returns here.
    if (event.GeneralState() != BramblerunGeneralState::Finished ||
        meta->FinishReasonEnum() != BramblerunFinishReason::Timeout ||
        meta->HasFlag(BramblerunEventFlags::LastChangeUsed)) {
        return;
    }
    // The flag is set and saved before FinishLevel, so the extra win is already recorded as spent
    // when the progress changes.
    meta->SetFlag(BramblerunEventFlags::LastChangeUsed, true);
    _controller.CommonData().SaveCommon();
    event.Progress().FinishLevel(true);
}

}  // namespace Quillfern::Events::Bramblerun
