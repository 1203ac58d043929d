#include "game/app/scenes/table_hints.h"

namespace Harrowdeck::App {

TableHints::TableHints(Core::GameBase& game, Scripts::Klondike::Hint::IHintProvider& hintProvider)
    : _autoSolve(game),
      _controller(std::make_unique<GameView::HintController>(game, hintProvider, _autoSolve, nullptr, _ab, _gameMode)) {
}

GameView::HintModel TableHints::UpdateHintsAutosolve() {
    _controller->UpdateHintsAutosolve();
    return _controller->CurrentHint();
}

GameView::HintModel TableHints::UpdateHintsForceAutosolve() {
    _controller->UpdateHintsForceAutosolve();
    return _controller->CurrentHint();
}

}  // namespace Harrowdeck::App
