#pragma once
// UndoClickProvider: the per-save flag that says whether undo may be pressed
// (kept under saveKey + "_undo_can_be_clicked"), so that it survives leaving
// and continuing a game. The game controller deletes it when the game ends.

#include <string>

namespace Quillfern::DataManagement {
class IDataProvider;
}

namespace Harrowdeck::GameScreen {

class UndoClickProvider {
public:
    explicit UndoClickProvider(Quillfern::DataManagement::IDataProvider& data) : _data(data) {}

    [[nodiscard]] static std::string GetKey(const std::string& saveKey) { return saveKey + "_undo_can_be_clicked"; }
    // False when absent.
    [[nodiscard]] bool GetUndoCanBeClickedForKey(const std::string& saveKey) const;
    void SetUndoCanBeClickedForKey(const std::string& saveKey, bool value);
    void DeleteUndoCanBeClickedForKey(const std::string& saveKey);

private:
    Quillfern::DataManagement::IDataProvider& _data;
};

}  // namespace Harrowdeck::GameScreen
