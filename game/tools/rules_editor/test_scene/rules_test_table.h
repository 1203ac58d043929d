#pragma once
// The test scene's card table: the game's own table views, input and table
// controller over the test scene's game, with default timing and animation
// services. Cards drag, drop and are tapped under the rules engine's
// judgement; the stock draws.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "game/rules/model/game_base.h"
#include "game/rules/model/game_setup_data.h"
#include "game/rules/model/input_locker.h"
#include "game/rules/moves/core_game_controller.h"
#include "game/table/controller/game_controller.h"
#include "game/table/input/gameplay_input.h"
#include "game/table/mover/animation_switches.h"
#include "game/table/mover/card_animation_settings.h"
#include "game/table/views/card_table_view.h"
#include "sdk/core/subscription.h"

namespace Harrowdeck::Tools {

class RulesTestTable {
public:
    // The drawing layers the table's cards sort on.
    static void DefineSortingLayers();

    // Deals `game` (already dealt in the model) onto a table drawn by `camera` with the card art of `artDir`,
    // laid out by the rule set's view variant for the screen. `error` says why there is no table.
    static std::unique_ptr<RulesTestTable> Make(Core::GameBase& game, Core::CoreGameController& controller,
                                                const Core::HarrowdeckGameSetupData& setup,
                                                std::shared_ptr<Engine::Camera> camera,
                                                const std::filesystem::path& artDir, std::string& error);
    RulesTestTable(const RulesTestTable&) = delete;
    RulesTestTable& operator=(const RulesTestTable&) = delete;
    ~RulesTestTable();

    // Fits the table to the screen below `topPixels` of it (kept for the scene's buttons).
    void Fit(float topPixels);
    // Runs after every move, undo or automatic chain has been handled.
    void OnMoveFinished(std::function<void()> handler);

    [[nodiscard]] GameView::CardTableView& View() { return *_view; }
    [[nodiscard]] GameView::GameController& Controller() { return *_controller; }
    [[nodiscard]] Engine::Camera& Camera() { return *_camera; }

private:
    RulesTestTable() = default;

    std::shared_ptr<Engine::Camera> _camera;
    Core::InputLocker _inputLocker;
    GameView::CardAnimationSettings _animationSettings;
    std::unique_ptr<GameView::CardMoveTimeProvider> _moveTime;
    Scripts::GameView::AnimationNewProvider _animations;
    Scripts::GameView::AutoFoundationProvider _autoFoundation;
    std::unique_ptr<GameView::CardTableView> _view;
    std::shared_ptr<Engine::GameObject> _object;
    std::shared_ptr<GameView::GameController> _controller;
    Quillfern::Core::Subscription _moveFinished;
};

}  // namespace Harrowdeck::Tools
