#pragma once
// The stores and stand-ins one app run of the session services needs:
// analytics sink and hub, clock, remote config, key/value and record stores,
// player settings. A test keeps them across a simulated app restart.

#include "game/session/events/event_manager_harrowdeck.h"
#include "game/session/stages/config_wrapper.h"
#include "game/session/stages/high_scores_data.h"
#include "game/session/stages/high_scores_game_session.h"
#include "game/session/testing/memory_stores.h"

namespace Harrowdeck::Session::Testing {

struct AppStores {
    RecordingAnalyticsSink sink;
    FixedClock clock;
    Events::EventManagerHarrowdeck hub{sink, clock};
    MemoryRemoteConfig config;
    ConfigWrapper wrapper{config, &hub};
    MemoryValueStore values;
    MemoryRecordStore<HighScoresSessionData> sessionStore;
    MemoryRecordStore<HighScoresData> recordStore;
    PlayerSettingsData settings;
};

}  // namespace Harrowdeck::Session::Testing
