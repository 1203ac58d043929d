/*
 * Picks the hint search and hint controller by the table's rules, and passes tutorial and table
 * calls on to them. The same rule test, SendsFullRunsHome, drives both choices, so a provider from
 * CreateTableHintProvider matches the controller TableHints builds; change the two tests together.
 * TableHints borrows the provider, which its caller keeps.
 */
#include "game/app/scenes/table_hints.h"

#include "game/rules/hints/spider_hint_provider.h"

namespace Harrowdeck::App {

std::unique_ptr<Scripts::Klondike::Hint::IHintProvider> CreateTableHintProvider(Core::GameBase& game, bool tutorial) {
    // Tested before the tutorial flag, so such a table gets the Spider search even with tutorial
    // true; null GameRules falls through to Klondike.
    if (game.GameRules && game.GameRules->SendsFullRunsHome())
        return std::make_unique<Scripts::Klondike::Hint::SpiderHintProvider>(game);
    if (tutorial) return Scripts::Klondike::Hint::HintProvider::CreateTutorial(game);
    return Scripts::Klondike::Hint::HintProvider::Create(game);
}

void TableTutorialHintView::SetBlockWaste(bool blocked) {
    // Before Attach the call is dropped, not queued: a block set then is not replayed later.
    if (_table) _table->SetBlockWaste(blocked);
}

void TableTutorialHintView::ClearEffects() {
    if (_hints) _hints->ClearEffects();
}

void TableTutorialHintView::AddSpecialHint(const Session::TutorialHint& hint) {
    if (_hints) _hints->AddSpecialHint(hint.TypeFrom, hint.NumberFrom, hint.TypeTo, hint.NumberCard);
}

void TableTutorialHintView::StopVisualHint() {
    if (_visualHints) _visualHints->Stop();
}

void TableTutorialHintView::RunTutorialHintAnimation(bool noSource) {
    // Without a source pile no special hint marked the move: the animation points at it itself.
    if (_visualHints) _visualHints->RunTutorialHintAnimation(noSource);
}

void TableTutorialHintView::RunWasteHint() {
    if (_visualHints) _visualHints->PlayOpenCardHint(_game);
}

TableHints::TableHints(Core::GameBase& game, Scripts::Klondike::Hint::IHintProvider& hintProvider,
                       Session::ITutorEffectView* tutorEffects, TableHintsServices services)
    : _services(std::move(services)), _autoSolve(game) {
    // Filled before MakeController hands _groups over; with a null Ab both groups read 0.
    _groups.Ab = _services.Ab;
    _controller = MakeController(game, hintProvider, tutorEffects);
}

std::unique_ptr<GameView::HintController> TableHints::MakeController(
    Core::GameBase& game, Scripts::Klondike::Hint::IHintProvider& hintProvider,
    Session::ITutorEffectView* tutorEffects) {
    // The reference stays valid because _services shares ownership of the app's provider and
    // _ownGameMode is a member.
    const Session::GameModeProvider& modes = _services.Modes ? *_services.Modes : _ownGameMode;
    // Spider tables only count as stuck once no full run can go home and the stock is empty.
    if (game.GameRules && game.GameRules->SendsFullRunsHome())
        return std::make_unique<GameView::SpiderHintController>(game, hintProvider, _autoSolve, tutorEffects, _groups,
                                                                modes);
    return std::make_unique<GameView::HintController>(game, hintProvider, _autoSolve, tutorEffects, _groups, modes);
}

GameView::HintModel TableHints::UpdateHintsAutosolve() {
    // Refresh first, so the returned model is the one this update leaves.
    _controller->UpdateHintsAutosolve();
    return _controller->CurrentHint();
}

GameView::HintModel TableHints::UpdateHintsForceAutosolve() {
    _controller->UpdateHintsForceAutosolve();
    return _controller->CurrentHint();
}

}  // namespace Harrowdeck::App
