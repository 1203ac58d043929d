/*
 * Flushes the preference store to disk and turns a failed flush into a write_exception report with
 * the store's file path and error.
 */
#include "game/save/engine_preferences.h"

namespace Harrowdeck::Core::Data {

void EnginePreferences::Save() {
    const Engine::IoStatus status = _store.Flush();
    if (!status) {
        _eventManager.Send(Engine::PreferenceStore::FilePath(), ExceptionReason::write_exception,
                           "EnginePreferences.Save", status.error);
    }
}

}  // namespace Harrowdeck::Core::Data
