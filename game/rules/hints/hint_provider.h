#pragma once
// The Klondike hint search: on each request it takes one snapshot of the
// live table, asks a fixed chain of providers and turns the answer into live
// moves. It never changes the live game. It keeps the state keys of the
// positions it was asked about in a hash set.

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "game/rules/hints/moves_provider_base.h"

namespace Harrowdeck::Scripts::Klondike::Hint {

class IHintProvider {
public:
    virtual ~IHintProvider() = default;
    virtual HintModel GetHint() = 0;
    virtual void OnBeforeUndoMove() = 0;
};

// The positions already asked about.
class ISeenPositions {
public:
    virtual ~ISeenPositions() = default;
    [[nodiscard]] virtual bool Contains(const std::string& key) const = 0;
};

// Turns search moves into a hint of live moves.
class HintModelAdapter {
public:
    explicit HintModelAdapter(Core::GameBase& game) : _game(game) {}
    HintModel GetHintModel(const std::vector<MoveModel>& moves, int jokerIndex) const;
    HintModel CreateHintModel(const std::vector<MoveModel>& moves) const;
    // The live move: piles by id; each card is the live card the snapshot card was
    // copied from (by id, else the first of its suit and rank), or for a joker
    // with `jokerIndex` >= 0 the live card at that place of the source pile.
    Core::Move CreateMove(const MoveModel& move, int jokerIndex) const;
    Core::Move CreateMoveForJoker(const MoveModel& move) const;

private:
    Core::GameBase& _game;
};

class HintProvider final : public MovesProviderBase, public IHintProvider, public ISeenPositions {
public:
    // Providers by role, in the order tableau to tableau, foundation to tableau, waste to
    // tableau, waste to foundation, tableau to foundation, open waste card, joker.
    HintProvider(std::unique_ptr<IMovesProvider> tableauToTableau, std::unique_ptr<IMovesProvider> foundationToTableau,
                 std::unique_ptr<IMovesProvider> wasteToTableau, std::unique_ptr<IMovesProvider> wasteToFoundation,
                 std::unique_ptr<IMovesProvider> tableauToFoundation, std::unique_ptr<IMovesProvider> openWasteCard,
                 std::unique_ptr<IMovesProvider> joker, Core::GameBase& game);

    // The normal chain for `game` (the back-move provider reads this search's seen positions).
    static std::unique_ptr<HintProvider> Create(Core::GameBase& game);
    // The tutorial chain: the four tutorial roles read the step from the game's tutorial controller.
    static std::unique_ptr<HintProvider> CreateTutorial(Core::GameBase& game);

    HintModel GetHint() override;
    void OnBeforeUndoMove() override;
    HintModel GetBestHint(GameFieldModel& field);
    std::vector<MoveModel> CollectMoves(GameFieldModel& field, HintProviderType first, bool& multi);
    IMovesProvider& GetMovesProvider(HintProviderType type);
    static HintProviderType GetNextMovesProviderType(HintProviderType type);
    void AddGameField(const GameFieldModel& field);
    [[nodiscard]] bool Contains(const std::string& key) const override { return _gameFieldModels.count(key) != 0; }
    [[nodiscard]] std::size_t SeenCount() const { return _gameFieldModels.size(); }

private:
    std::unique_ptr<IMovesProvider> _providers[7];
    HintModelAdapter _hintModelAdapter;
    HintProviderType _baseHintProviderType = HintProviderType::TableauToFoundation;
    std::unordered_set<std::string> _gameFieldModels;
    std::string _key;
};

}  // namespace Harrowdeck::Scripts::Klondike::Hint
