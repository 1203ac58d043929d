/*
 * Passes a lost attempt on to the live features and keeps a running count of boosters per level in
 * the data store. The services are looked up through the scene context on each call, so nothing is
 * cached here. Reporting the loss and adding the boosters are separate steps, neither of which
 * calls the other; a caller that wants both calls both.
 */
#include "game/app/scenes/game_scene_loss_report.h"

#include <cstdio>
#include <memory>
#include <optional>

#include "game/adapters/dailychallenge/harrowdeck_daily_challenges_manager.h"
#include "game/adapters/events/harrowdeck_events_adapter_levels.h"
#include "game/adapters/events/harrowdeck_events_core_wrapper.h"
#include "game/adapters/liveops/harrowdeck_live_ops_app_state_sender.h"
#include "game/app/scenes/game_scene_context.h"
#include "game/rules/model/game_stats.h"
#include "game/save/data_provider_wrapper.h"
#include "game/session/harrowdeck_game.h"
#include "sdk/liveops/core/controller/live_ops_controller.h"
#include "sdk/persistence/stores/i_data_provider.h"

namespace Harrowdeck::App {

namespace {

const GameSceneServices& App() {
    return GameSceneContext::AppServices();
}

Adapters::Events::HarrowdeckEventsAdapterLevels* EventLevels() {
    const auto wrapper = App().EventsCore.Get();
    return wrapper ? wrapper->AdapterLevels() : nullptr;
}

bool IsEventMode(Core::GameMode mode) {
    return mode == Core::GameMode::PreparationEvent || mode == Core::GameMode::Bramble ||
           mode == Core::GameMode::StoryBook;
}

struct EventLevelId {
    int EventId = -1;
    std::string LevelId;
};

// The event and level a lost live-ops or event game belongs to; none without its request.
std::optional<EventLevelId> EventLevelOf(Core::GameMode mode) {
    // Without a live-ops controller the id stays -1 and the record is still kept: level "A7" goes
    // under "liveops_booster_save_-1_A7". Only a missing request gives no level.
    if (mode == Core::GameMode::LiveOps) {
        const auto request = App().LiveOpsRequest();
        if (!request) return std::nullopt;
        const auto live = App().LiveOps.Get();
        return EventLevelId{live ? live->CurrentEventId() : -1, request->LevelId};
    }
    auto* levels = EventLevels();
    if (!levels || !levels->PlayRequest()) return std::nullopt;
    const auto& request = *levels->PlayRequest();
    return EventLevelId{static_cast<int>(request.EventId), request.LevelId};
}

}  // namespace

// Reads mode and progress from `game` as it stands, so call it before the lost deal is reset or
// replaced.
void ReportLostLevel(const Session::HarrowdeckGame& game) {
    if (game.Mode() == Core::GameMode::LiveOps) {
        if (const auto sender = App().LiveOpsSender.Get()) sender->InvokeLevelFailed(game);
    }
    ReportLostEventLevel(game);
    if (game.Mode() == Core::GameMode::DailyChallenge) {
        if (const auto daily = App().Daily.Get()) daily->LoseLevel(game.Progress());
    }
}

void ReportLostEventLevel(const Session::HarrowdeckGame& game) {
    if (auto* levels = EventLevels()) levels->OnLevelLose(game);
}

std::string LiveOpsBoostersKey(int eventId, const std::string& levelId) {
    return Core::LiveOpsStatsSave::KeyOf(eventId, levelId);
}

void AddCumulativeLiveOpsBoosters(const Session::HarrowdeckGame& game) {
    const auto mode = game.Mode();
    // Other modes have no such record, so they leave silently; the message below is for a level
    // that should have had one.
    if (mode != Core::GameMode::LiveOps && !IsEventMode(mode)) return;
    const auto level = EventLevelOf(mode);
    const auto data = App().Data.Get();
    if (!level || !data) {
        std::fprintf(stderr, "[game scene] the boosters of a lost event level were not kept: %s\n",
                     level ? "no data store" : "no level request");
        return;
    }
    const std::string key = LiveOpsBoostersKey(level->EventId, level->LevelId);
    // Read, add, write back: a first loss starts from a default record, and 2 hints stored plus 3
    // used now gives 5. A second call for the same loss would count its boosters twice.
    const auto record = data->GetValue<Core::LiveOpsStatsSave>(key, Core::LiveOpsStatsSave{}).Plus(game.Stats);
    data->SetValue<Core::LiveOpsStatsSave>(key, record);
}

void GameSceneContext::AddCumulativeLiveOpsBoosters() const {
    // The `App::` is needed: inside this member the plain name finds the member itself, which
    // takes no argument.
    if (_game) App::AddCumulativeLiveOpsBoosters(*_game);
}

}  // namespace Harrowdeck::App
