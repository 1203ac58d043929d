/*
 * Puts a playable card table over a game that is already dealt, and takes it down again. Make
 * checks what it was given, then wires the view, the input and the table controller together
 * through members of the new table. The game and rules controller are passed on by address, so
 * both must outlive the table. Fit reads the screen size afresh on each call, so it can run again
 * after the size changes.
 */
#include "game/tools/rules_editor/test_scene/rules_test_table.h"

#include "engine/platform/screen.h"
#include "engine/render/sorting_layers.h"

namespace Harrowdeck::Tools {

void RulesTestTable::DefineSortingLayers() {
    Engine::SortingLayers::Define(
        {"Default", GameView::CardView::SortingLayer, GameView::CardView::SelectionSortingLayer, "UI"});
}

std::unique_ptr<RulesTestTable> RulesTestTable::Make(Core::GameBase& game, Core::CoreGameController& controller,
                                                     const Core::HarrowdeckGameSetupData& setup,
                                                     std::shared_ptr<Engine::Camera> camera,
                                                     const std::filesystem::path& artDir, std::string& error) {
    // These checks and the art loading come before any scene object is created, so a failure
    // leaves only `error` and a null result.
    if (!camera) {
        error = "the scene has no table camera";
        return nullptr;
    }
    if (setup.Variants.empty()) {
        error = "the rule set has no table layout";
        return nullptr;
    }
    auto skin = GameView::CardSkin::Load(artDir.string(), 1, 1, error);
    if (!skin) return nullptr;
    std::unique_ptr<RulesTestTable> table(new RulesTestTable());
    table->_camera = std::move(camera);
    table->_moveTime = std::make_unique<GameView::CardMoveTimeProvider>(table->_animationSettings);
    table->_animations.SetAll(true);
    // The comparison is strict: 1280 by 720 is landscape, while a square screen counts as
    // portrait.
    const bool landscape = Engine::Screen::Width() > Engine::Screen::Height();
    const auto variant = GameView::ChooseLayoutVariant(setup.Variants.size(), false, landscape);
    table->_view = std::make_unique<GameView::CardTableView>(game, setup.Variants.at(variant), std::move(skin));

    table->_object = Engine::GameObject::Create("GameController");
    auto input = table->_object->AddComponent<Gameplay::GameplayInput>();
    input->SetCamera(table->_camera);
    input->SetInputLocker(&table->_inputLocker);
    table->_controller = table->_object->AddComponent<GameView::GameController>();
    // The services take plain addresses of the table's own members. The table lives on the heap,
    // so returning it moves just the pointer and those addresses stay valid.
    GameView::GameControllerServices services;
    services.Game = &game;
    services.Controller = &controller;
    services.Table = table->_view.get();
    services.Input = input.get();
    services.InputLocker = &table->_inputLocker;
    services.Settings = &table->_animationSettings;
    services.MoveTime = table->_moveTime.get();
    services.Animations = &table->_animations;
    services.AutoFoundation = &table->_autoFoundation;
    services.IsNewGame = true;
    table->_controller->Init(services);
    table->_controller->StartGame();
    return table;
}

RulesTestTable::~RulesTestTable() {
    // The order matters: the subscription ends while the controller it came from still exists, and
    // the view goes last because the controller was given a plain pointer to it.
    _moveFinished.Reset();
    if (_controller) _controller->Dispose();
    // Gone already when the scene unloads.
    if (_object && !_object->IsDestroyPending()) Engine::Destroy(*_object);
    _view.reset();
}

void RulesTestTable::Fit(float topPixels) {
    const int width = Engine::Screen::Width();
    const int height = Engine::Screen::Height();
    // Captured by value, so the provider needs nothing from this call's locals. With a height of
    // 1080 and 60 pixels kept, Top is 1020.
    _view->SetFitLinesProvider([height, topPixels] {
        GameView::CardTableView::FitLines lines;
        lines.Top = static_cast<float>(height) - topPixels;
        return lines;
    });
    _view->Fit(*_camera, width, height, Engine::Screen::IsTablet(), Engine::Screen::SafeArea());
    for (const auto& column : _view->Columns()) column->MoveCardsToTheirPositions(0, true);
}

void RulesTestTable::OnMoveFinished(std::function<void()> handler) {
    _moveFinished = _controller->CardsMover().MoveFinished.Subscribe(std::move(handler));
}

}  // namespace Harrowdeck::Tools
