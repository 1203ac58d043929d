/*
 * Turns a JSON text into the stored random game in one pass: check the services, parse, complete
 * the fields, empty the cache, write, validate. Everything that reports failure comes before the
 * first change to the cache or store, so a refused text leaves the current game as it was.
 */
#include "game/tools/hint_saves/hint_save_installer.h"

#include <nlohmann/json.hpp>

#include "game/app/ab/harrowdeck_ab_tests_controller.h"
#include "game/save/records/record_json.h"
#include "game/save/save_validator.h"
#include "game/session/core/game_save_provider.h"
#include "game/session/storage/data_provider_game_save_store.h"
#include "sdk/core/project_context.h"
#include "sdk/persistence/stores/i_data_provider.h"
#include "sdk/persistence/stores/json_provider.h"

namespace Harrowdeck::Tools {

using Quillfern::Core::ProjectContext;

HintSaveServices HintSaveServices::Find() {
    // The struct holds plain pointers and owns none of the services.
    HintSaveServices services;
    services.Json = ProjectContext::GetInstance<Quillfern::Json::IJsonProvider>().get();
    services.Saves = ProjectContext::GetInstance<Session::GameSaveProvider>().get();
    services.Data = ProjectContext::GetInstance<Quillfern::DataManagement::IDataProvider>().get();
    services.Validator = ProjectContext::GetInstance<Utils::SaveValidator>().get();
    if (auto ab = ProjectContext::GetInstance<App::HarrowdeckAbTestsController>())
        services.NewLoopOn = ab->NewLoopGroup() == App::ab_newloop::ab_newloop_on;
    return services;
}

bool InstallHintSave(const HintSaveServices& services, const std::string& json, std::string& error) {
    if (!services.Json || !services.Saves || !services.Data || !services.Validator) {
        error = "the save services are not bound";
        return false;
    }
    Core::Data::GameSave save;
    try {
        save = services.Json->FromJson<Core::Data::GameSave>(json);
    } catch (const nlohmann::json::exception& e) {
        error = std::string("not a saved game: ") + e.what();
        return false;
    }
    // Completes the save before it is converted for the store; the new-loop flag decides its game
    // mode.
    Utils::SaveUnloader::AddMissingFieldsToSave(save, services.NewLoopOn);
    // The save provider may still hold the previous game under the same key and would go on
    // returning it after the write.
    services.Saves->ClearCache();
    Session::DataProviderGameSaveStore store(*services.Data);
    store.Set(HintSaveKey, Session::DataProviderGameSaveStore::FromStored(save));
    // Has to follow the write, because the validator judges the save that is stored at this
    // moment.
    services.Validator->Validate();
    return true;
}

}  // namespace Harrowdeck::Tools
