#pragma once
// DataProviderGameSaveStore: the saved games kept in the game's data provider
// as the save module's record (one record per save key), so that a game in
// progress survives a restart on real storage.
//
// The record stores empty lists, which read back as absent. A record that no
// copy can decode, or one without its counters, reads as no save. A stored
// draw mode outside draw one, draw three and none (the games without a
// stock draw) cannot be played: the save reads as draw one and the repair is
// reported. Nothing here throws.

#include <functional>
#include <optional>
#include <string>

#include "game/save/records/game_save.h"
#include "game/session/core/game_save_provider.h"
#include "sdk/persistence/stores/i_data_provider.h"

namespace Harrowdeck::Session {

class DataProviderGameSaveStore final : public IGameSaveStore {
public:
    // `report` receives the save key and a description of each repair.
    using Report = std::function<void(const std::string& key, const std::string& what)>;

    explicit DataProviderGameSaveStore(Quillfern::DataManagement::IDataProvider& provider, Report report = {})
        : _provider(provider), _report(std::move(report)) {}

    [[nodiscard]] Source TryGet(const std::string& key, GameSave& out) override;
    // The older preference form is not kept by this store.
    [[nodiscard]] std::optional<GameSave> TryGetLegacy(const std::string&) override { return std::nullopt; }
    void Set(const std::string& key, const GameSave& save) override;
    void Delete(const std::string& key) override;

    // The two forms of a save, both ways.
    [[nodiscard]] static Core::Data::GameSave ToStored(const GameSave& save);
    [[nodiscard]] static GameSave FromStored(const Core::Data::GameSave& stored);

private:
    Quillfern::DataManagement::IDataProvider& _provider;
    Report _report;
};

}  // namespace Harrowdeck::Session
