/*
 * Runs the editor's main window: button clicks become calls to the game editor controller, and two
 * events of the controller refresh the status text and the tabs. OnInit finds the parts and
 * subscribes to the controller, OnSubscribe wires the buttons, and OnDestroyed ends the controller
 * subscriptions. Opening or creating a rule set first opens a file window, and the work goes on in
 * the callback it is given. The rule tabs stay hidden until an update finds setup data in the
 * controller.
 */
#include "game/tools/rules_editor/editor/game_editor_view_controller.h"

#include "engine/core/template_parts.h"
#include "engine/core/transform.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "game/tools/rules_editor/editor/editor_controls.h"
#include "game/tools/rules_editor/editor/file_dialogs.h"
#include "game/tools/rules_editor/editor/game_editor_controller.h"
#include "game/tools/rules_editor/editor/game_editor_tabs.h"
#include "game/tools/rules_editor/known_controls.h"
#include "game/tools/rules_editor/layout/view_tabs.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::Tools {

void GameEditorViewController::OnInit() {
    // The window is a copy of its template: its controls point at their own parts again.
    RelinkParts(GetGameObject());
    _openButton = Engine::FindPart<Engine::UI::Button>(*this, "OpenButton");
    _newButton = Engine::FindPart<Engine::UI::Button>(*this, "NewButton");
    _saveButton = Engine::FindPart<Engine::UI::Button>(*this, "SaveButton");
    _saveAndPlayButton = Engine::FindPart<Engine::UI::Button>(*this, "SaveAndPlayButton");
    _statusText = Engine::FindPart<Engine::UI::Text>(*this, "StatusText");
    _editorTabs = Engine::FindPart<GameEditorTabs>(*this, "EditorTabs");
    _gameEditorController = InstanceHandler::GetHandlerInstance<GameEditorController>();
    if (_gameEditorController) {
        // Both handlers capture this window, so the tokens are kept for OnDestroyed to remove them
        // before the window is gone.
        _valueToken = _gameEditorController->ValueChanged.Add([this](bool) { RefreshStatus(); });
        _updateToken = _gameEditorController->UpdateValues.Add([this] { OnUpdateValues(); });
    }
    if (_editorTabs) {
        _editorTabs->Init();
        _editorTabs->GetGameObject().SetActive(false);
    }
    _editorViewGroup = Engine::FindPartObject(*this, "ViewTabs");
    if (_editorViewGroup) {
        // The entries start with a null Toggle, which the loop below fills in. Camera tabs come
        // before card place tabs in the list that ViewTabs() returns.
        for (auto* tab : Engine::FindParts<GameEditorViewTab>(*this, "CameraTab"))
            _editorViewTabs.push_back({nullptr, tab});
        for (auto* tab : Engine::FindParts<GameEditorViewTab>(*this, "CardPlacesTab"))
            _editorViewTabs.push_back({nullptr, tab});
        for (auto& entry : _editorViewTabs) {
            // The toggle is found through the tab's object name: "CameraTab" looks for
            // "CameraTabToggle".
            entry.Toggle = Engine::FindPart<KnownToggle>(*this, entry.Tab->GetGameObject().Name() + "Toggle");
            entry.Tab->Init(_gameEditorController);
            // A tab without a toggle stays in the list, so users of ViewTabs() must expect a null
            // Toggle.
            if (!entry.Toggle) continue;
            entry.Toggle->SetObject(entry.Tab);
            auto* tab = entry.Tab;
            entry.Toggle->OnValueChanged.Add([tab](KnownToggle*, bool on) { tab->Show(on); });
            entry.Toggle->SetIsOn(false);
            // Called directly as well, so the tab ends up hidden whether or not SetIsOn ran the
            // handler.
            tab->Show(false);
        }
        _editorViewGroup->SetActive(false);
    }
    // Rules opened before this window existed raised their update with no handler here, so the
    // window catches up now.
    if (_gameEditorController && _gameEditorController->GameSetupData()) OnUpdateValues();
}

void GameEditorViewController::OnDestroyed() {
    if (_gameEditorController) {
        _gameEditorController->ValueChanged.Remove(_valueToken);
        _gameEditorController->UpdateValues.Remove(_updateToken);
    }
    AbstractWindowViewController::OnDestroyed();
}

void GameEditorViewController::OnSubscribe() {
    // OnUnsubscribe clears these links, so subscribing again does not leave a button with two
    // handlers.
    if (_openButton) _links.Add(_openButton, [this] { OnOpen(); });
    if (_newButton) _links.Add(_newButton, [this] { OnNew(); });
    if (_saveButton) _links.Add(_saveButton, [this] { OnSave(); });
    if (_saveAndPlayButton) _links.Add(_saveAndPlayButton, [this] { OnSaveAndPlay(); });
}

void GameEditorViewController::OnOpen() {
    // Without a WindowsManager no file window can be opened, and the click does nothing.
    auto* manager = dynamic_cast<Quillfern::UI::WindowsManager*>(_manager);
    if (!manager || !_gameEditorController) return;
    OpenFileSettings settings;
    settings.PrePath = _gameEditorController->PrePath();
    settings.FileExtension = RulesExtension;
    settings.BuiltIns = _gameEditorController->DefaultHarrowdeckGames().Games;
    settings.Callback = [this](bool success, const std::string& name) {
        // A file window that ends without success leaves the name and the open rules as they were.
        if (!success) return;
        _filename = name;
        (void)_gameEditorController->OpenRules(name);
        RefreshStatus();
    };
    manager->Open<OpenFileViewController, OpenFileSettings>(settings, true);
}

void GameEditorViewController::OnNew() {
    auto* manager = dynamic_cast<Quillfern::UI::WindowsManager*>(_manager);
    if (!manager || !_gameEditorController) return;
    FileCallback callback = [this](bool success, const std::string& name) {
        if (!success) return;
        // The name is set before the controller is called, so an update raised during the call
        // already shows the new name.
        _filename = name;
        _gameEditorController->NewRules(name);
        RefreshStatus();
    };
    manager->Open<FilenameViewController, FileCallback>(callback, true);
}

void GameEditorViewController::OnSave() {
    if (_gameEditorController) _gameEditorController->Save();
}

void GameEditorViewController::OnSaveAndPlay() {
    if (_gameEditorController) _gameEditorController->SavePlay();
}

void GameEditorViewController::OnUpdateValues() {
    if (!_gameEditorController) return;
    // This also runs when the controller holds no setup data; the rule tabs are then hidden
    // instead of filled.
    if (!_gameEditorController->GetObject<Core::HarrowdeckGameSetupData>()) {
        if (_editorTabs) _editorTabs->GetGameObject().SetActive(false);
        return;
    }
    if (_editorTabs) {
        _editorTabs->GetGameObject().SetActive(true);
        _editorTabs->UpdateValues();
    }
    if (_editorViewGroup) _editorViewGroup->SetActive(true);
    RefreshStatus();
}

void GameEditorViewController::RefreshStatus() {
    if (!_statusText) return;
    // For the name "demo" the text is "demo*" while there are changes and "demo" otherwise. A
    // missing controller counts as unchanged.
    const bool changed = _gameEditorController && _gameEditorController->IsChanged();
    _statusText->SetText(_filename + (changed ? "*" : ""));
}

}  // namespace Harrowdeck::Tools
