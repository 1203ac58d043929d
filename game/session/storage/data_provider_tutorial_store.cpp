/*
 * Loads and saves the tutorial flags under the tutorial provider's key, converting between the
 * rules engine's record and the save module's. Load returns nothing when the key is missing or the
 * provider throws, and Save swallows exceptions.
 */
#include "game/session/storage/data_provider_tutorial_store.h"

#include <exception>

#include "game/save/records/profile_records.h"

namespace Harrowdeck::Session {

namespace Tutorial = Core::Tutorial;

namespace {
// The rules engine's record and the save module's record carry the same flags.
template <typename To, typename From>
To Converted(const From& from) {
    // One template serves both directions. The flags are copied by name, so a flag added to both
    // records must be added here too, or it keeps its default after each conversion.
    To to;
    to.IsTutorialCompleted = from.IsTutorialCompleted;
    to.IsVariables2TutorialCompleted = from.IsVariables2TutorialCompleted;
    to.IsBoostersTutorialCompleted = from.IsBoostersTutorialCompleted;
    to.IsJokerTutorialCompleted = from.IsJokerTutorialCompleted;
    to.IsAcesTutorialCompleted = from.IsAcesTutorialCompleted;
    to.IsFaceUpTutorialCompleted = from.IsFaceUpTutorialCompleted;
    to.IsLastVersionTutorial = from.IsLastVersionTutorial;
    return to;
}
}  // namespace

std::optional<Tutorial::TutorialData> DataProviderTutorialStore::Load() const {
    try {
        // Without this check a missing key would come back as a default record instead of none.
        if (!_provider.HasKey(Tutorial::TutorialProvider::Key)) return std::nullopt;
        return Converted<Tutorial::TutorialData>(
            _provider.GetValue<Core::Data::TutorialData>(Tutorial::TutorialProvider::Key, {}));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void DataProviderTutorialStore::Save(const Tutorial::TutorialData& data) {
    try {
        _provider.SetValue<Core::Data::TutorialData>(Tutorial::TutorialProvider::Key,
                                                     Converted<Core::Data::TutorialData>(data));
    } catch (const std::exception&) {
        // The provider reports its own write failures.
    }
}

}  // namespace Harrowdeck::Session
