#pragma once
// DataProviderTutorialStore: the tutorial provider's record ("which
// tutorials are completed") kept in the game's data provider as the save
// module's record under "tutorial_data_key". A record that no copy can
// decode reads as none stored (a new record). Nothing here throws.

#include <optional>

#include "game/rules/model/tutorial_provider.h"
#include "sdk/persistence/stores/i_data_provider.h"

namespace Harrowdeck::Session {

class DataProviderTutorialStore final : public Core::Tutorial::ITutorialStore {
public:
    explicit DataProviderTutorialStore(Quillfern::DataManagement::IDataProvider& provider) : _provider(provider) {}

    [[nodiscard]] std::optional<Core::Tutorial::TutorialData> Load() const override;
    void Save(const Core::Tutorial::TutorialData& data) override;

private:
    Quillfern::DataManagement::IDataProvider& _provider;
};

}  // namespace Harrowdeck::Session
