#pragma once
// GameEditorViewController ("game_editor"): the editor's main window: the
// New, Open, Save and Save-and-play buttons, the status text (the rule set's
// name, with "*" while it has unsaved changes), the rule tabs and the
// toggles of the two layout tabs.

#include <string>
#include <vector>

#include "sdk/ui/elements/button_links.h"
#include "sdk/ui/windows/abstract_window_view_controller.h"

namespace Engine::UI {
class Button;
class Text;
class ToggleGroup;
}  // namespace Engine::UI

namespace Harrowdeck::Tools {

class GameEditorController;
class GameEditorTabs;
class GameEditorViewTab;
class KnownToggle;

struct GameViewTabData {
    KnownToggle* Toggle = nullptr;
    GameEditorViewTab* Tab = nullptr;
};

class GameEditorViewController final : public Quillfern::UI::AbstractWindowViewController {
public:
    static constexpr const char* Id = "game_editor";
    GameEditorViewController() = default;
    GameEditorViewController(const GameEditorViewController& other) : AbstractWindowViewController(other) {}
    [[nodiscard]] std::string ScreenId() const override { return Id; }

    void OnOpen();
    void OnNew();
    void OnSave();
    void OnSaveAndPlay();

    [[nodiscard]] GameEditorTabs* EditorTabs() const { return _editorTabs; }
    [[nodiscard]] const std::vector<GameViewTabData>& ViewTabs() const { return _editorViewTabs; }
    [[nodiscard]] Engine::UI::Text* StatusText() const { return _statusText; }

protected:
    // Parts by name: "OpenButton", "NewButton", "SaveButton",
    // "SaveAndPlayButton", "StatusText", the tab set "EditorTabs", and under
    // "ViewTabs" the toggles "<Name>Toggle" of the layout tabs "<Name>".
    void OnInit() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override { _links.Clear(); }
    void OnDestroyed() override;

private:
    void OnUpdateValues();
    void RefreshStatus();

    Engine::UI::Button* _openButton = nullptr;
    Engine::UI::Button* _newButton = nullptr;
    Engine::UI::Button* _saveButton = nullptr;
    Engine::UI::Button* _saveAndPlayButton = nullptr;
    Engine::UI::Text* _statusText = nullptr;
    GameEditorTabs* _editorTabs = nullptr;
    std::vector<GameViewTabData> _editorViewTabs;
    GameEditorController* _gameEditorController = nullptr;
    Engine::GameObject* _editorViewGroup = nullptr;
    std::string _filename;
    std::size_t _valueToken = 0, _updateToken = 0;
    Quillfern::UI::ButtonLinks _links;
};

}  // namespace Harrowdeck::Tools
