#pragma once
// The stores of the high-score records in the game's data provider: the run
// under "hs_session_data" (a stored run that no copy can decode reads as a
// new run) and the best scores under "highscores".

#include "game/session/stages/high_scores_data.h"
#include "game/session/stages/high_scores_game_session.h"
#include "game/session/storage/data_provider_record_store.h"

namespace Harrowdeck::Session {

class HighScoresSessionRecordStore final : public DataProviderRecordStore<HighScoresSessionData> {
public:
    explicit HighScoresSessionRecordStore(Quillfern::DataManagement::IDataProvider& provider)
        : DataProviderRecordStore(provider, HighScoresGameSession::NewRun(0)) {}
};

using HighScoresRecordStore = DataProviderRecordStore<HighScoresData>;

}  // namespace Harrowdeck::Session
