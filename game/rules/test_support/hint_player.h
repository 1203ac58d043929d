#pragma once
// A player that follows the hint search: it plays the first item of each hint
// (all items of a plan), turns the stock when told to, and stops when the
// hint finds nothing or the game is won.

#include "game/rules/hints/hint_provider.h"
#include "game/rules/test_support/rules_test_game.h"

namespace Harrowdeck::Core::Testing {

inline bool IsWonGame(const GameBase& game) {
    int n = 0;
    for (const ICardsColumn* f : game.Foundations()) n += f->CardsCount();
    return n == game.GameRules->GetCardsCount();
}

// Plays until won, stuck or `maxSteps`; true when won.
inline bool PlayByHints(GameBase& game, CoreGameController& controller, Scripts::Klondike::Hint::IHintProvider& hints,
                        int maxSteps = 1500) {
    using Scripts::Klondike::Hint::HintType;
    for (int step = 0; step < maxSteps; ++step) {
        if (IsWonGame(game)) return true;
        auto hint = hints.GetHint();
        if (hint.HintType == HintType::OpenCard || hint.HintType == HintType::TurnWaste) {
            Waste* waste = game.FirstWaste();
            auto tap = waste != nullptr ? waste->GetMove(nullptr) : std::nullopt;
            if (!tap) return false;
            ApplyWithAutoMove(controller, *tap);
            continue;
        }
        if (hint.Hints.empty()) return IsWonGame(game);
        const std::size_t count = hint.IsMultiStageHint ? hint.Hints.size() : 1;
        for (std::size_t i = 0; i < count; ++i) {
            const Move& item = hint.Hints[i].Move;
            if (item.FirstCard() == nullptr || item.Target == nullptr) return false;
            auto move = item.Source()->GetMove(item.FirstCard());
            if (!move || !controller.CanMove(&*move, item.Target)) return false;
            move->Target = item.Target;
            ApplyWithAutoMove(controller, *move);
        }
    }
    return IsWonGame(game);
}

}  // namespace Harrowdeck::Core::Testing
