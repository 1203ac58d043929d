#pragma once
// Test helpers: a game built from a packaged rule file and a card order, and a
// generic player that finds legal moves and searches for a win by calls alone.

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "game/rules/deals/cards_initializer.h"
#include "game/rules/hints/game_field_model.h"
#include "game/rules/model/game_base.h"
#include "game/rules/model/game_setup_data.h"
#include "game/rules/moves/core_game_controller.h"
#include "hd_source_dir.h"

namespace Harrowdeck::Core::Testing {

inline std::string SourcePath(const std::string& relative) {
    const char* root = std::getenv("HD_SOURCE_DIR");
    return std::string(root != nullptr ? root : HD_SOURCE_DIR) + "/" + relative;
}

// Reads a rule file of data/rules/; aborts the test binary when it is broken.
inline GameRules LoadRules(const std::string& name) {
    auto setup = HarrowdeckGameSetupData::Load(SourcePath("data/rules/" + name));
    if (!setup.Ok()) throw std::runtime_error(setup.ErrorMessage());
    return setup.Value().GameRules;
}

class RulesTestGame : public GameBase {
public:
    // Builds piles from `rules` and deals `cards` (first card = first dealt).
    RulesTestGame(const Core::GameRules& rules, const std::vector<CardDataModel>& cards,
                  Core::DrawMode draw = Core::DrawMode::Draw1, std::unique_ptr<IPassesLimitProvider> passes = nullptr) {
        DrawMode = draw;
        Core::GameRules copy = rules;
        if (!copy.Wastes.empty())
            copy.Wastes.front().DrawCount = draw == Core::DrawMode::Draw3 ? 3 : copy.Wastes.front().DrawCount;
        CreateRules(copy);
        CreateProviders(passes ? std::move(passes) : std::make_unique<UnlimitedPassesLimitProvider>());
        Cards::CardFactory factory;
        CardsInitializer(cards, factory).InitCards(*this);
        ChangeState(GameState::InProgress);
    }

    // A reload of this game from its saved card array and history.
    std::unique_ptr<RulesTestGame> Reload() const {
        std::vector<std::int32_t> saved;
        for (int i = 0; i < CardProvider->CardsCount(); ++i)
            saved.push_back(CardProvider->GetCardAt(i)->GetSerializedData());
        auto copy = std::unique_ptr<RulesTestGame>(new RulesTestGame());
        copy->DrawMode = DrawMode;
        copy->CreateRules(*GameRules);
        copy->CreateProviders(std::make_unique<UnlimitedPassesLimitProvider>());
        SaveCardsInitializer(saved).InitCards(*copy);
        copy->Stats = Stats;
        copy->Moves = Moves;
        copy->AppliedScores = AppliedScores;
        copy->CardsIndexesWithScore = CardsIndexesWithScore;
        copy->ChangeState(GameState::InProgress);
        return copy;
    }

    // Puts a new card on top of pile `id` (for hand-made positions).
    Card* Put(int id, CardSuit suit, CardRank rank, bool opened = true) {
        auto card = rank == CardRank::Joker ? std::unique_ptr<Card>(std::make_unique<Joker>(suit))
                                            : std::make_unique<Card>(suit, rank);
        card->SetOpened(opened);
        Card* added = CardProvider->AddCard(std::move(card));
        ColumnProvider->GetColumn(id)->AddCard(added);
        return added;
    }
    ICardsColumn* Pile(int id) const { return ColumnProvider->GetColumn(id); }

    [[nodiscard]] int CardsOnFoundations() const {
        int n = 0;
        for (const ICardsColumn* f : Foundations()) n += f->CardsCount();
        return n;
    }
    [[nodiscard]] bool IsWon() const { return CardsOnFoundations() == GameRules->GetCardsCount(); }

    // Every card by saved form, in pile order: equal strings mean equal tables.
    [[nodiscard]] std::string Layout() const {
        std::string text;
        for (const ICardsColumn* c : ColumnProvider->GetColumns()) {
            text += std::to_string(c->Id()) + ":";
            for (const Card* card : c->Cards()) text += std::to_string(card->GetSerializedData()) + ",";
            if (const auto* w = dynamic_cast<const Waste*>(c)) {
                text += "|";
                for (const Card* card : w->OpenedCards()) text += std::to_string(card->Id) + ",";
            }
            text += ";";
        }
        return text;
    }

private:
    RulesTestGame() = default;
};

// Every legal player move of a position: card moves (each takeable card to each
// accepting pile) and the stock tap, in pile order.
inline std::vector<Move> LegalMoves(GameBase& game, CoreGameController& controller) {
    std::vector<Move> moves;
    for (ICardsColumn* source : game.ColumnProvider->GetColumns()) {
        std::vector<Card*> candidates;
        if (auto* waste = dynamic_cast<Waste*>(source)) {
            if (waste->TopCard() != nullptr) candidates.push_back(waste->TopCard());
        } else {
            for (Card* card : source->Cards()) {
                if (controller.CanTakeCard(card)) candidates.push_back(card);
            }
        }
        for (Card* card : candidates) {
            auto move = source->GetMove(card);
            if (!move) continue;
            for (ICardsColumn* target : game.ColumnProvider->GetColumns()) {
                if (target == source || !controller.CanMove(&*move, target)) continue;
                Move m = *move;
                m.Target = target;
                moves.push_back(m);
            }
        }
    }
    if (Waste* waste = game.FirstWaste()) {
        if (auto tap = waste->GetMove(nullptr)) moves.push_back(*tap);
    }
    return moves;
}

// Applies a move and, as the table does, the automatic full-run moves after it.
inline void ApplyWithAutoMove(CoreGameController& controller, Move move) {
    controller.ApplyMove(move);
    while (auto autoMove = controller.GetAutoMove(move)) controller.ApplyMove(*autoMove);
}

// Undoes the last move as the table does: again while the move undone was an automatic one.
inline bool UndoLast(CoreGameController& controller) {
    bool any = false;
    while (auto undo = controller.GetUndoMove()) {
        controller.MoveExecutor().ApplyUndo(*undo);
        any = true;
        if (undo->MoveType() != MoveType::AutoMove) break;
    }
    return any;
}

// Depth-first search for a win with the engine's own moves and undo; returns
// true when the game is won (the winning line stays applied).
class SearchPlayer {
public:
    SearchPlayer(GameBase& game, CoreGameController& controller, int nodeLimit)
        : _game(game), _controller(controller), _nodeLimit(nodeLimit) {}

    bool Play() { return Search(0); }
    [[nodiscard]] int Nodes() const { return _nodes; }

private:
    std::string Key() const {
        GameFieldModel field;
        field.AddColumns(_game, _game.ColumnProvider->GetColumns());
        return field.ToBytes();
    }
    bool Won() const {
        int n = 0;
        for (const ICardsColumn* f : _game.Foundations()) n += f->CardsCount();
        return n == _game.GameRules->GetCardsCount();
    }
    static int Rank(const Move& m) {
        if (m.Target != nullptr && m.Target->ColumnType() == ColumnType::Foundation) return 0;
        if (HasFlag(m.MoveAction, AdditionalMoveAction::OpenCardInSource)) return 1;
        if (m.Source() != nullptr && m.Source()->ColumnType() == ColumnType::Waste && m.MoveType() == MoveType::Move)
            return 2;
        if (m.MoveType() != MoveType::Move) return 4;
        if (m.Source() != nullptr && m.Source()->ColumnType() == ColumnType::Foundation) return 6;
        const bool emptiesSource = m.Source() != nullptr && m.Source()->CardsCount() == m.Count();
        const bool toEmpty = m.Target != nullptr && m.Target->CardsCount() == 0;
        if (emptiesSource && !toEmpty) return 3;
        // Moves that neither turn a card nor empty a pile come after the stock.
        return 5;
    }
    bool Search(int depth) {
        if (Won()) return true;
        if (++_nodes > _nodeLimit || depth > 600) return false;
        if (!_seen.insert(Key()).second) return false;
        auto moves = LegalMoves(_game, _controller);
        // A tableau run is only moved whole or by its top card: the other splits rarely help.
        moves.erase(std::remove_if(moves.begin(), moves.end(),
                                   [](const Move& m) {
                                       if (m.Source() == nullptr || m.Source()->ColumnType() != ColumnType::Tableau) {
                                           return false;
                                       }
                                       if (m.Count() == 1) return false;
                                       const int start = m.Source()->CardsCount() - m.Count();
                                       return start > 0 && m.Source()->CanTake(m.Source()->Cards()[start - 1]);
                                   }),
                    moves.end());
        std::stable_sort(moves.begin(), moves.end(), [](const Move& a, const Move& b) { return Rank(a) < Rank(b); });
        for (auto& move : moves) {
            const auto history = _game.Moves.size();
            ApplyWithAutoMove(_controller, move);
            if (Search(depth + 1)) return true;
            while (_game.Moves.size() > history && UndoLast(_controller)) {
            }
            if (_nodes > _nodeLimit) return false;
        }
        return false;
    }

    GameBase& _game;
    CoreGameController& _controller;
    int _nodeLimit;
    int _nodes = 0;
    std::unordered_set<std::string> _seen;
};

}  // namespace Harrowdeck::Core::Testing
