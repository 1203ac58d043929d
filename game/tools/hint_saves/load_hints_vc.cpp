/*
 * Fills a window with one row per saved game and installs the save of the selected row. OnInit
 * finds the parts and the default folder that Open needs; Open picks a source and hands its saves
 * to BuildRows. That method fills _saves, _names, _cells and _rows in the same order, so one row
 * index serves all four lists, and OnLoadPressed uses it to pick the JSON and the name.
 */
#include "game/tools/hint_saves/load_hints_vc.h"

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/platform/app_paths.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"
#include "game/app/utils/resources_loader.h"
#include "game/tools/hint_saves/hint_cell.h"
#include "sdk/core/project_context.h"
#include "sdk/core/q_debug.h"
#include "sdk/ui/transitions/window_swipe_transition.h"

namespace Harrowdeck::Tools {

void LoadHintsVc::OnInit() {
    backButton = Engine::FindPart<Engine::UI::Button>(*this, "BackButton");
    loadButton = Engine::FindPart<Engine::UI::Button>(*this, "LoadButton");
    container = Engine::FindPart<Engine::UI::RectTransform>(*this, "List");
    cellTemplate = Engine::FindPart<HintCell>(*this, "HintCell");
    _isTablet = _manager && _manager->IsTablet();
    services = HintSaveServices::Find();
    // A folder that was set beforehand is kept; only an empty path takes the default.
    if (folder.empty()) folder = Engine::AppPaths::PersistentDataPath();
}

void LoadHintsVc::Open(const LoadHintsSettings& settings) {
    switch (settings.LoadSavesMode) {
        case LoadSavesMode::BuiltInt:
            BuildRows(PackagedHintSaves(Quillfern::Core::ProjectContext::GetInstance<Utils::ResourcesLoader>().get()));
            break;
        case LoadSavesMode::FromFolder:
            BuildRows(FolderHintSaves(folder));
            break;
    }
}

// Replaces the whole list. _cells holds raw pointers to parts of the rows, so the cells are
// unsubscribed before their rows are destroyed.
void LoadHintsVc::BuildRows(std::vector<HintSave> saves) {
    for (auto* cell : _cells) cell->Unsubscribe();
    for (auto& row : _rows) Engine::Destroy(*row);
    _rows.clear();
    _cells.clear();
    _saves.clear();
    _names.clear();
    // The lists are already empty here, so a missing template or container leaves an empty window,
    // not the old saves.
    if (!cellTemplate || !container) return;
    const int count = static_cast<int>(saves.size());
    for (int i = 0; i < count; ++i) {
        auto row = Engine::Instantiate(cellTemplate->GetGameObject(), &container->GetGameObject().GetTransform());
        row->SetActive(true);
        auto cell = row->GetComponent<HintCell>();
        // The first test wins: a lone row (i 0, count 1) takes firstRowSprite. Of three rows, 0
        // gets the first sprite, 1 none and 2 the last.
        Engine::UI::SpritePtr sprite = i == 0 ? firstRowSprite : i == count - 1 ? lastRowSprite : nullptr;
        cell->Init(saves[static_cast<std::size_t>(i)].Name, i, count, this, std::move(sprite));
        // Rows built while the window is subscribed have missed the pass over the cells in
        // OnSubscribe, so they are linked here.
        if (IsSubscribed()) cell->Subscribe();
        _cells.push_back(cell.get());
        _rows.push_back(std::move(row));
        // The JSON and the name are moved out only now, because Init above still reads the name.
        _saves.push_back(std::move(saves[static_cast<std::size_t>(i)].Json));
        _names.push_back(std::move(saves[static_cast<std::size_t>(i)].Name));
    }
}

void LoadHintsVc::SetSelectedIndex(int index) {
    _selected = index;
    for (auto* cell : _cells) cell->SetToggleInteractable(index < 0 || cell->Index() == index);
}

void LoadHintsVc::OnLoadPressed() {
    // A selection made before a rebuild keeps its index, which may name no row now.
    if (_selected < 0 || _selected >= static_cast<int>(_saves.size())) return;
    const auto index = static_cast<std::size_t>(_selected);
    if (!InstallHintSave(services, _saves[index], _lastError)) {
        _lastError = _names[index] + ": " + _lastError;
        Quillfern::Core::QDebug::LogError("[hint saves] " + _lastError);
    }
}

void LoadHintsVc::OnSubscribe() {
    _links.Add(backButton, [this] { Back(); });
    _links.Add(loadButton, [this] { OnLoadPressed(); });
    for (auto* cell : _cells) cell->Subscribe();
}

void LoadHintsVc::OnUnsubscribe() {
    _links.Clear();
    for (auto* cell : _cells) cell->Unsubscribe();
}

void LoadHintsVc::Back() {
    if (!_manager) return;
    std::shared_ptr<Quillfern::UI::IWindowTransition> transition;
    if (!_isTablet) {
        // On a tablet the transition stays null.
        transition = std::make_shared<Quillfern::UI::WindowSwipeTransitionBack>(
            Quillfern::UI::QSwipeAnimationType::FromLeftToRight, 0.4f);
    }
    _manager->Back(std::move(transition));
}

}  // namespace Harrowdeck::Tools
