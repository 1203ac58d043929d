#pragma once
// GameEditorController: the centre of the rules editor scene ("GameEditor").
// It holds the open rule set (a HarrowdeckGameSetupData: the GameRules and
// the table layouts), opens, creates and saves rule sets in the rule-set
// folder, keeps the column views of the table and the selection, and is the
// scene's service locator (an InstanceHandler) through which the windows and
// tabs find the rules ("GameRules", "HarrowdeckGameSetupData") and the
// scene's services.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/callback_list.h"
#include "game/rules/model/game_setup_data.h"
#include "game/tools/rules_editor/editor/default_harrowdeck_games.h"
#include "game/tools/rules_editor/editor/game_editor_column_view.h"
#include "game/tools/rules_editor/instance_handler.h"
#include "game/tools/rules_editor/rule_set_files.h"
#include "sdk/core/event.h"
#include "sdk/core/pool/component_pool.h"

namespace Engine {
class Camera;
}
namespace Harrowdeck::Core {
class InputLocker;
}
namespace Harrowdeck::Gameplay {
class GameplayInput;
}
namespace Quillfern::Localization {
class LocalizationListener;
}
namespace Quillfern::UI {
class UiSceneSettings;
class WindowsManager;
}  // namespace Quillfern::UI

namespace Harrowdeck::Tools {

class GameEditorController : public InstanceHandler {
public:
    static constexpr const char* SceneName = "GameEditor";
    static constexpr const char* TestSceneName = "TestScene";

    GameEditorController();
    GameEditorController(const GameEditorController& other);
    ~GameEditorController() override;

    // Set in the scene, before the controller's object is activated.
    Quillfern::UI::WindowsManager* _windowsManager = nullptr;
    std::shared_ptr<Quillfern::UI::UiSceneSettings> _windowTemplates;
    Gameplay::GameplayInput* _input = nullptr;
    std::shared_ptr<GameEditorColumnView> _columnTemplate;
    std::uint32_t _columnMask = ~0u;
    std::shared_ptr<Engine::Camera> _camera;
    Tools::DefaultHarrowdeckGames _defaultHarrowdeckGames;
    // The rule-set folder; the persistent data folder's "GameEditorData" when empty.
    std::filesystem::path _folder;

    // Raised when a rule set has been opened or created.
    Engine::CallbackList<> UpdateValues;
    Engine::CallbackList<bool> ValueChanged;
    Engine::CallbackList<GameEditorColumnView*> SelectedChanged;
    Engine::CallbackList<Core::GameViewData*> SelectedViewChanged;

    // The file, else the built-in rule set of that name; with neither the open
    // rule set stays. A file that is not a rule set leaves the open one and
    // gives the reader's error.
    Quillfern::Core::Result<void> OpenRules(const std::string& name);
    // A new empty rule set under `name`, marked changed; nothing is written.
    void NewRules(const std::string& name);
    // Writes the open rule set (nothing without one); a failed write is kept
    // in LastError and the rule set stays changed.
    void Save();
    // Saves when changed, stores the name as the test scene's game type and
    // loads the test scene.
    void SavePlay();

    [[nodiscard]] GameEditorColumnView* Selected() const { return _selected; }
    void SetSelected(GameEditorColumnView* view);
    [[nodiscard]] Core::GameViewData* SelectedView() const { return _selectedView; }
    void SetSelectedView(Core::GameViewData* view);
    [[nodiscard]] bool IsChanged() const { return _isChanged; }
    void SetIsChanged(bool changed);
    // Every edit of the open rule set ends here.
    void MarkChanged();

    [[nodiscard]] const std::filesystem::path& PrePath() const;
    // The persistent data folder's "GameEditorData", made when missing.
    [[nodiscard]] static std::filesystem::path DefaultPrePath();
    [[nodiscard]] const Tools::DefaultHarrowdeckGames& DefaultHarrowdeckGames() const {
        return _defaultHarrowdeckGames;
    }
    [[nodiscard]] const std::string& Filename() const { return _filename; }
    [[nodiscard]] Core::HarrowdeckGameSetupData* GameSetupData() const { return _gameSetupData.get(); }
    [[nodiscard]] Core::GameRules* Rules() const { return _rules; }
    [[nodiscard]] const std::string& LastError() const { return _lastError; }

    // Appends a record of `columnType` (one of the four column types) and
    // selects its new view; null without a rule set. Throws
    // std::out_of_range naming "columnType" for any other type.
    Core::ColumnData* CreateColumn(Core::ColumnType columnType);
    // Removes the selected column's record and view; nothing without a selection.
    void RemoveSelected();

    // Rebuilds the column views from the open rule set.
    void CreateColumns();
    // Shows the record at `index` of its type's array at view position `viewIndex`.
    GameEditorColumnView* CreateColumn(Core::ColumnType type, int index, int viewIndex);
    void UpdateCameraBounds();
    void UpdateColumnPositions();
    void SetPosition(GameEditorColumnView& view, Core::Vector3 pointer);
    [[nodiscard]] const std::vector<std::shared_ptr<GameEditorColumnView>>& ColumnViews() const;
    [[nodiscard]] Core::Vector3 MinPosition() const { return _minPosition; }
    [[nodiscard]] Core::Vector3 MaxPosition() const { return _maxPosition; }

    void OnPointerDown(Core::Vector3 position);
    void OnPointerMoved(Core::Vector3 position);
    void OnPointerUp(Core::Vector3 position);

protected:
    void OnInitialize() override;
    void OnDestroy() override;

private:
    void OnRulesChanged();
    void SetRulesData();

    std::unique_ptr<RuleSetFiles> _dataProvider;
    std::unique_ptr<Quillfern::Pool::ComponentPoolExtended<GameEditorColumnView>> _columns;
    std::shared_ptr<Core::InputLocker> _inputLocker;
    std::unique_ptr<Quillfern::Localization::LocalizationListener> _localization;
    std::vector<Quillfern::Core::Subscription> _pointer;
    GameEditorColumnView* _selected = nullptr;
    std::shared_ptr<Core::HarrowdeckGameSetupData> _gameSetupData;
    Core::GameRules* _rules = nullptr;
    std::string _filename;
    bool _isChanged = false;
    Core::GameViewData* _selectedView = nullptr;
    Core::Vector3 _positionOffset, _minPosition, _maxPosition;
    bool _isDrag = false;
    std::string _lastError;
};

}  // namespace Harrowdeck::Tools
