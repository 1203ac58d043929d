/*
 * Keeps the tutorial flags in memory and writes the whole record back when a tutorial finishes or
 * legacy flags are imported. Init comes first, since it supplies the store and replaces the record
 * in memory.
 */
#include "game/rules/model/tutorial_provider.h"

namespace Harrowdeck::Core::Tutorial {

void TutorialProvider::Init(ITutorialStore& store) {
    _store = &store;
    _data = store.Load().value_or(TutorialData{});
}

void TutorialProvider::SaveTutorialData() {
    if (_store != nullptr) _store->Save(_data);
}

void TutorialProvider::FinishTutorial() {
    // Repeated calls neither save nor notify again.
    if (_data.IsTutorialCompleted) return;
    _data.IsTutorialCompleted = true;
    // Saved before the callbacks, so listeners run with the flag already stored.
    SaveTutorialData();
    if (OnLiveOpsTutorialComplete) OnLiveOpsTutorialComplete();
    if (OnEventsTutorialComplete) OnEventsTutorialComplete();
}

void TutorialProvider::FinishVariables2Tutorial() {
    _data.IsVariables2TutorialCompleted = true;
    SaveTutorialData();
}

void TutorialProvider::MigrateToSerializer(const IValueStore& legacy) {
    // A missing key reads as false and overwrites the loaded flag.
    _data.IsTutorialCompleted = legacy.GetBool("is_tutorial_completed", false);
    _data.IsVariables2TutorialCompleted = legacy.GetBool("is_variables2_tutorial_completed", false);
    _data.IsJokerTutorialCompleted = legacy.GetBool("booster_tutorial_completed_Joker", false);
    _data.IsAcesTutorialCompleted = legacy.GetBool("booster_tutorial_completed_Aces", false);
    _data.IsFaceUpTutorialCompleted = legacy.GetBool("booster_tutorial_completed_FaceUp", false);
    _data.IsLastVersionTutorial = legacy.GetBool("last_version_tutorial", false);
    SaveTutorialData();
}

}  // namespace Harrowdeck::Core::Tutorial
