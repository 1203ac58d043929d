/*
 * Reads and writes the chosen rule set's name through one store that both calls share.
 */
#include "game/tools/rules_editor/test_scene/test_game_type.h"

#include <memory>

#include "sdk/persistence/stores/json_provider.h"
#include "sdk/persistence/stores/prefs_data_provider.h"

namespace Harrowdeck::Tools {

namespace {
Quillfern::DataManagement::PlayerPrefsDataProvider& Store() {
    // Built on first use, then reused by each later call.
    static Quillfern::DataManagement::PlayerPrefsDataProvider store(
        std::make_shared<Quillfern::Json::StandardJsonProvider>());
    return store;
}
}  // namespace

std::string TestGameType::Get() {
    return Store().GetValue<std::string>(Key, Default);
}

void TestGameType::Set(const std::string& name) {
    Store().SetValue(Key, name);
    // Saves at once instead of leaving the new name waiting.
    Store().ForceSave();
}

}  // namespace Harrowdeck::Tools
