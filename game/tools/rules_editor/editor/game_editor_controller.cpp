/*
 * Loads a rule set into memory, shows its columns as pooled views on the table, and turns pointer
 * input and edits into changes of that data. OpenRules and NewRules both replace the data and pass
 * through OnRulesChanged, which binds it for other parts of the scene, raises UpdateValues and
 * rebuilds the layout and the views. The rules, the selected layout and the selected column are
 * bare pointers into data or pools owned here, so they have to be renewed whenever their owner is
 * replaced. Column positions are matched to views by running index, not by record.
 */
#include "game/tools/rules_editor/editor/game_editor_controller.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "game/rules/model/harrowdeck_const.h"
#include "game/rules/model/input_locker.h"
#include "game/table/input/gameplay_input.h"
#include "game/tools/rules_editor/editor/game_editor_view_controller.h"
#include "game/tools/rules_editor/test_scene/test_game_type.h"
#include "sdk/core/screen/device_type.h"
#include "sdk/services/localization/localization_listener.h"
#include "sdk/ui/windows/ui_scene_settings.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::Tools {

using Core::ColumnType;
using Core::GameRules;
using Core::HarrowdeckGameSetupData;

namespace {

Engine::Vector3 ToEngine(Core::Vector3 v) {
    return {v.x, v.y, v.z};
}
Core::Vector3 ToCore(Engine::Vector3 v) {
    return {v.x, v.y, v.z};
}

// Gives the index rather than a reference, since a later append may move the records.
template <typename T>
int Append(std::vector<T>& records) {
    records.emplace_back();
    return static_cast<int>(records.size()) - 1;
}

}  // namespace

GameEditorController::GameEditorController() = default;
// Copies the base alone: the scene links, callbacks and open rule set of the other controller are
// not taken over.
GameEditorController::GameEditorController(const GameEditorController& other) : InstanceHandler(other) {}
// Defined here, where LocalizationListener is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
GameEditorController::~GameEditorController() = default;

std::filesystem::path GameEditorController::DefaultPrePath() {
    auto folder = RuleSetFiles::DefaultFolder();
    std::error_code error;
    // An error is dropped and the path returned all the same, so a folder that could not be made
    // shows up later, when files are read or written.
    std::filesystem::create_directories(folder, error);
    return folder;
}

const std::filesystem::path& GameEditorController::PrePath() const {
    static const std::filesystem::path none;
    return _dataProvider ? _dataProvider->PrePath() : none;
}

// The order matters. The file provider and the column pool must exist before OpenRules at the end,
// which reads through the one and fills the other. The services are bound before the main window
// opens, so the window can find them, and the window opens before the rules load, so it can
// already be listening when UpdateValues is raised.
void GameEditorController::OnInitialize() {
    _inputLocker = std::make_shared<Core::InputLocker>();
    _dataProvider = std::make_unique<RuleSetFiles>(_folder.empty() ? DefaultPrePath() : _folder);

    if (_windowsManager)
        Bind<Quillfern::UI::WindowsManager>(
            _windowsManager->GetGameObject().GetComponent<Quillfern::UI::WindowsManager>());
    Bind<Core::InputLocker>(_inputLocker);
    if (_input) Bind<Gameplay::GameplayInput>(_input->GetGameObject().GetComponent<Gameplay::GameplayInput>());
    if (_camera) Bind<Engine::Camera>(_camera);

    if (_input) {
        _pointer.push_back(_input->PointerUp.Subscribe([this](Core::Vector3 p) { OnPointerUp(p); }));
        _pointer.push_back(_input->PointerDown.Subscribe([this](Core::Vector3 p) { OnPointerDown(p); }));
        _pointer.push_back(_input->PointerMoved.Subscribe([this](Core::Vector3 p) { OnPointerMoved(p); }));
    }
    if (_columnTemplate) {
        _columns = std::make_unique<Quillfern::Pool::ComponentPoolExtended<GameEditorColumnView>>(
            _columnTemplate, &GetTransform(), false, false);
    }
    _inputLocker->UnlockInput();

    if (_windowsManager && _windowTemplates) {
        _localization = std::make_unique<Quillfern::Localization::LocalizationListener>();
        _windowsManager->Initialize({_windowTemplates}, std::make_shared<Quillfern::Core::DeviceTypeProvider>(),
                                    _localization.get());
        _windowsManager->Open<GameEditorViewController>(false);
    }
    (void)OpenRules(TestGameType::Get());
}

void GameEditorController::OnDestroy() {
    // The handlers capture this controller, so they are dropped before the base class tears down.
    _pointer.clear();
    InstanceHandler::OnDestroy();
}

Quillfern::Core::Result<void> GameEditorController::OpenRules(const std::string& name) {
    _filename = name;
    if (!_dataProvider) return Quillfern::Core::Result<void>::Fail("the editor is not initialised");
    auto opened = _dataProvider->Open(name, _defaultHarrowdeckGames.Games);
    if (!opened.Ok()) {
        _lastError = opened.ErrorMessage();
        return Quillfern::Core::Result<void>::Fail(_lastError);
    }
    // Success with no value means that neither a file nor a built-in set has this name. That is
    // not an error, and the open data is left alone.
    if (!opened.Value()) return {};
    _gameSetupData = std::make_shared<HarrowdeckGameSetupData>(std::move(*std::move(opened).Value()));
    // Points into the data just assigned, so the two members must always be replaced together.
    _rules = &_gameSetupData->GameRules;
    OnRulesChanged();
    // Comes after OnRulesChanged, so that listeners which mark a change while filling in the
    // loaded values don't leave a freshly opened set looking edited.
    SetIsChanged(false);
    return {};
}

void GameEditorController::NewRules(const std::string& name) {
    _filename = name;
    _gameSetupData = std::make_shared<HarrowdeckGameSetupData>(NewRuleSet());
    _rules = &_gameSetupData->GameRules;
    OnRulesChanged();
    SetIsChanged(true);
}

void GameEditorController::OnRulesChanged() {
    Bind<HarrowdeckGameSetupData>(_gameSetupData);
    // Shares ownership of the whole setup data while pointing at the rules inside it, so a holder
    // of the rules alone keeps everything around them alive.
    Bind<GameRules>(std::shared_ptr<GameRules>(_gameSetupData, _rules));
    UpdateValues.Raise();
    SetRulesData();
}

void GameEditorController::SetRulesData() {
    auto& variants = _gameSetupData->Variants;
    // A set without layouts gets one from the current camera, so that there is a front entry to
    // select.
    if (variants.empty()) {
        Core::GameViewData view;
        if (_camera) {
            view.CameraPosition = ToCore(_camera->GetTransform().Position());
            view.CameraOrthographicSize = _camera->OrthographicSize();
        }
        variants.push_back(view);
    }
    // Taken after the push_back, which may move the entries. The address is kept as the selected
    // layout, so Variants must not grow without selecting again.
    auto& view = variants.front();
    // A size between -1 and 1 leaves the camera as it is; -7 is applied as 7.
    if (std::fabs(view.CameraOrthographicSize) > 1 && _camera)
        _camera->SetOrthographicSize(std::fabs(view.CameraOrthographicSize));
    // The layout must be selected before the next two calls, which read the bounds and the column
    // positions from it.
    SetSelectedView(&view);
    UpdateCameraBounds();
    CreateColumns();
}

void GameEditorController::Save() {
    if (!_gameSetupData || !_dataProvider) return;
    auto written = _dataProvider->Write(_filename, *_gameSetupData);
    if (!written.Ok()) {
        // The edits are not on disk: the rule set stays changed so the next
        // save (or save-and-play) tries again.
        _lastError = written.ErrorMessage();
        return;
    }
    _lastError.clear();
    SetIsChanged(false);
}

void GameEditorController::SavePlay() {
    // Without a name nothing is saved or stored, and the test scene loads with whatever game type
    // was set earlier.
    if (!_filename.empty()) {
        if (_isChanged) Save();
        TestGameType::Set(_filename);
    }
    Engine::SceneManager::LoadScene(TestSceneName);
}

void GameEditorController::SetSelected(GameEditorColumnView* view) {
    // Selecting the same view again raises no event. Otherwise both marks are switched before the
    // event, so listeners see the final state. Null clears the selection.
    if (view == _selected) return;
    if (_selected) _selected->SetSelected(false);
    _selected = view;
    if (_selected) _selected->SetSelected(true);
    SelectedChanged.Raise(_selected);
}

void GameEditorController::SetSelectedView(Core::GameViewData* view) {
    if (view == _selectedView) return;
    _selectedView = view;
    SelectedViewChanged.Raise(view);
}

void GameEditorController::SetIsChanged(bool changed) {
    // Raises the event only when the state flips, so a run of edits gives one notification.
    if (changed == _isChanged) return;
    _isChanged = changed;
    ValueChanged.Raise(changed);
}

void GameEditorController::MarkChanged() {
    if (_gameSetupData && !_isChanged) SetIsChanged(true);
}

Core::ColumnData* GameEditorController::CreateColumn(ColumnType columnType) {
    if (!_rules) return nullptr;
    int index = 0;
    switch (columnType) {
        case ColumnType::Foundation:
            index = Append(_rules->Foundations);
            break;
        case ColumnType::Tableau:
            index = Append(_rules->Tableaux);
            break;
        case ColumnType::Waste:
            index = Append(_rules->Wastes);
            break;
        case ColumnType::FreeCell:
            index = Append(_rules->FreeCells);
            break;
        default:
            // Thrown before a record is added, so the rule set is unchanged.
            throw std::out_of_range("columnType");
    }
    // Looked up after the append, which may have moved the array. The caller's pointer lasts until
    // the next append or removal in the same array.
    auto* record = ColumnAt(*_rules, columnType, index);
    record->ColumnType = columnType;
    // The new view goes after those shown: with 11 views it gets index 11. If the layout has no
    // position at that index, it starts at the default one.
    const int viewIndex = _columns ? static_cast<int>(_columns->Active.size()) : 0;
    SetSelected(CreateColumn(columnType, index, viewIndex));
    return record;
}

void GameEditorController::RemoveSelected() {
    if (!_selected) return;
    auto* view = _selected;
    // Type and index are read before the erase, because ColumnType reports None as soon as the
    // record can't be found.
    const auto type = view->ColumnType();
    const int index = view->Index();
    if (_columns) {
        for (const auto& shown : _columns->Active) {
            if (shown.get() == view) {
                // Passes a copy of the pointer, since returning the view changes the Active list
                // that holds the original. The loop has to stop here for the same reason.
                _columns->ReturnToPool(std::shared_ptr<GameEditorColumnView>(shown));
                break;
            }
        }
    }
    if (_rules && type != ColumnType::None) {
        auto erase = [index](auto& records) {
            if (index >= 0 && static_cast<std::size_t>(index) < records.size()) records.erase(records.begin() + index);
        };
        switch (type) {
            case ColumnType::Foundation:
                erase(_rules->Foundations);
                break;
            case ColumnType::Tableau:
                erase(_rules->Tableaux);
                break;
            case ColumnType::Waste:
                erase(_rules->Wastes);
                break;
            case ColumnType::FreeCell:
                erase(_rules->FreeCells);
                break;
            default:
                break;
        }
        if (_columns)
            for (const auto& shown : _columns->Active) shown->OnRemoved(type, index);
    }
    view->ClearColumnData();
    SetSelected(nullptr);
}

void GameEditorController::CreateColumns() {
    SetSelected(nullptr);
    if (!_columns || !_rules) return;
    int viewIndex = 0;
    // The view index runs on across the types: with 4 foundations and 7 tableaux, the first
    // tableau is view 4 and the first waste is view 11. Saved positions carry no type, so this
    // order has to agree with the sort in UpdateColumnPositions.
    auto show = [&](ColumnType type, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) CreateColumn(type, static_cast<int>(i), viewIndex++);
    };
    show(ColumnType::Foundation, _rules->Foundations.size());
    show(ColumnType::Tableau, _rules->Tableaux.size());
    show(ColumnType::Waste, _rules->Wastes.size());
    show(ColumnType::FreeCell, _rules->FreeCells.size());
    // Gives back views left over from a larger rule set.
    _columns->ReturnToPool(viewIndex);
}

GameEditorColumnView* GameEditorController::CreateColumn(ColumnType type, int index, int viewIndex) {
    if (!_columns) return nullptr;
    auto view = _columns->GetObject(true, viewIndex);
    view->GetGameObject().SetActive(true);
    view->SetColumnData(_rules, type, index);
    Core::Vector3 position;
    if (_selectedView && viewIndex >= 0 && static_cast<std::size_t>(viewIndex) < _selectedView->ColumnPositions.size())
        position = _selectedView->ColumnPositions[static_cast<std::size_t>(viewIndex)];
    view->GetTransform().SetLocalPosition(ToEngine(position));
    // A reused view may still show its selection mark.
    view->SetSelected(false);
    return view.get();
}

const std::vector<std::shared_ptr<GameEditorColumnView>>& GameEditorController::ColumnViews() const {
    static const std::vector<std::shared_ptr<GameEditorColumnView>> none;
    return _columns ? _columns->Active : none;
}

// The orthographic size is half the visible height. A size of 5 around the origin on a 1920 by
// 1080 screen allows x from about -8.89 to 8.89 and y from -5 to 5. The result depends on the
// screen and the layout, so it needs another call when either changes. A zero screen height counts
// as a square screen.
void GameEditorController::UpdateCameraBounds() {
    if (!_selectedView) return;
    const auto p = _selectedView->CameraPosition;
    const float s = _selectedView->CameraOrthographicSize;
    const float w = static_cast<float>(Engine::Screen::Width());
    const float h = static_cast<float>(Engine::Screen::Height());
    const float a = h > 0 ? w / h : 1;
    _minPosition = {p.x - a * s, p.y - s, p.z};
    _maxPosition = {p.x + a * s, p.y + s, p.z};
}

void GameEditorController::UpdateColumnPositions() {
    if (!_selectedView || !_columns) return;
    // Stable by type, so the layout keeps the order the views were made in
    // within each type.
    auto views = _columns->Active;
    // Sorts a copy, because the order of the pool's own list is what view indexes refer to.
    std::stable_sort(views.begin(), views.end(), [](const auto& a, const auto& b) {
        return static_cast<int>(a->ColumnType()) < static_cast<int>(b->ColumnType());
    });
    std::vector<Core::Vector3> positions;
    for (const auto& view : views) positions.push_back(ToCore(view->GetTransform().LocalPosition()));
    _selectedView->ColumnPositions = std::move(positions);
    MarkChanged();
}

// Moves the column to the pointer plus the grab offset, then pushes it back by as much as an edge
// sticks out. With a right bound of 8, a half width of 0.5 and a target x of 7.8, the edge is at
// 8.3, so x becomes 7.5. If both edges stick out, the right or top one wins. Depth is not limited.
void GameEditorController::SetPosition(GameEditorColumnView& view, Core::Vector3 p) {
    const float qx = p.x + _positionOffset.x;
    const float qy = p.y + _positionOffset.y;
    const auto e = view.Extents();
    float sx = 0, sy = 0;
    if (qx + e.x > _maxPosition.x) {
        sx = _maxPosition.x - (qx + e.x);
    } else if (qx - e.x < _minPosition.x) {
        sx = _minPosition.x - (qx - e.x);
    }
    if (qy + e.y > _maxPosition.y) {
        sy = _maxPosition.y - (qy + e.y);
    } else if (qy - e.y < _minPosition.y) {
        sy = _minPosition.y - (qy - e.y);
    }
    view.GetTransform().SetLocalPosition({qx + sx, qy + sy, p.z + _positionOffset.z});
}

void GameEditorController::OnPointerDown(Core::Vector3 p) {
    GameEditorColumnView* hit = nullptr;
    if (_input) {
        if (auto collider = _input->GetIntersection(_columnMask))
            hit = collider->GetGameObject().GetComponent<GameEditorColumnView>().get();
    }
    // A press on empty table clears the selection and starts no drag.
    SetSelected(hit);
    if (!hit) return;
    const auto local = hit->GetTransform().LocalPosition();
    // Keeps the grabbed point under the pointer. A column at x = 2 pressed at 2.3 has offset -0.3,
    // so moving the pointer to 5 puts it at 4.7; without the offset its centre would jump to the
    // pointer.
    _positionOffset = {local.x - p.x, local.y - p.y, local.z - p.z};
    _isDrag = true;
}

void GameEditorController::OnPointerMoved(Core::Vector3 p) {
    // The selection can be cleared in mid-drag, for instance by RemoveSelected, so the flag alone
    // is not enough.
    if (_isDrag && _selected) SetPosition(*_selected, p);
}

void GameEditorController::OnPointerUp(Core::Vector3 p) {
    _isDrag = false;
    if (_selected) SetPosition(*_selected, p);
}

}  // namespace Harrowdeck::Tools
