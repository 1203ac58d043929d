/*
 * Hands the engine the whole list of sorting layers in one call, taking the table's names from the
 * view classes' own constants.
 */
#include "game/app/scenes/scene_sorting_layers.h"

#include "engine/render/sorting_layers.h"
#include "game/table/backgrounds/game_background.h"
#include "game/table/hints/visual_hint_controller.h"
#include "game/table/views/card_view.h"
#include "game/table/win/card_win_animation_controller.h"

namespace Harrowdeck::App {

void DefineSceneSortingLayers() {
    // Position sets depth, back to front: with "UI" ahead of EffectSortingLayer, the effects would
    // cover the windows.
    Engine::SortingLayers::Define({"Default", Klondike::GameView::GameBackground::SortingLayer,
                                   GameView::CardView::SortingLayer, GameView::CardView::SelectionSortingLayer,
                                   GameView::VisualHintController::DefaultSortingLayer,
                                   GameView::CardWinAnimationController::EffectSortingLayer, "UI", "OverUI", "DC"});
}

}  // namespace Harrowdeck::App
