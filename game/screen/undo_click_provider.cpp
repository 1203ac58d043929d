#include "game/screen/undo_click_provider.h"

#include <exception>

#include "sdk/core/q_debug.h"
#include "sdk/persistence/stores/i_data_provider.h"

namespace Harrowdeck::GameScreen {

bool UndoClickProvider::GetUndoCanBeClickedForKey(const std::string& saveKey) const {
    try {
        return _data.GetValue<bool>(GetKey(saveKey), false);
    } catch (const std::exception& e) {
        // A damaged stored flag: undo waits for the next move, as for a missing one.
        Quillfern::Core::QDebug::LogError("[game screen] stored value " + GetKey(saveKey) + " unreadable: " + e.what());
        return false;
    }
}

void UndoClickProvider::SetUndoCanBeClickedForKey(const std::string& saveKey, bool value) {
    _data.SetValue<bool>(GetKey(saveKey), value);
}

void UndoClickProvider::DeleteUndoCanBeClickedForKey(const std::string& saveKey) {
    _data.Delete(GetKey(saveKey));
}

}  // namespace Harrowdeck::GameScreen
