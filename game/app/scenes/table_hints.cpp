#include "game/app/scenes/table_hints.h"

#include "game/rules/hints/spider_hint_provider.h"

namespace Harrowdeck::App {

std::unique_ptr<Scripts::Klondike::Hint::IHintProvider> CreateTableHintProvider(Core::GameBase& game) {
    if (game.GameRules && game.GameRules->SendsFullRunsHome())
        return std::make_unique<Scripts::Klondike::Hint::SpiderHintProvider>(game);
    return Scripts::Klondike::Hint::HintProvider::Create(game);
}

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
