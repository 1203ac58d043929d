#pragma once
// Providers of the tutorial game: the hint shows only the move the current
// tutorial step expects. The step comes from the game's tutorial controller.

#include <map>

#include "game/rules/hints/direct_move_providers.h"
#include "game/rules/hints/hint_provider.h"

namespace Harrowdeck::Scripts::Klondike::Hint {

class TutorialTableauToFoundationMovesProvider final : public TableauToFoundationMovesProvider {
public:
    explicit TutorialTableauToFoundationMovesProvider(Core::GameBase& game);
    [[nodiscard]] CardModel* GetTopCardModel(const ColumnModel& column) const override;
    // The scripted card of the step when the column holds it, else nothing.
    [[nodiscard]] CardModel* GetCardModel(int step, const ColumnModel& column) const;

private:
    [[nodiscard]] int Step() const {
        return Game.Services.Tutorial != nullptr ? Game.Services.Tutorial->StepNumber() : 0;
    }
    mutable std::map<int, CardModel> _cardsForTutor;
};

class TutorialTableauToTableauMovesProvider final : public TableauToTableauMovesProvider {
public:
    using TableauToTableauMovesProvider::TableauToTableauMovesProvider;
    bool TryGetMovedCard(const ColumnModel& source, const ColumnModel& target, std::vector<CardModel*>& cards) override;
    [[nodiscard]] bool CheckColumns(int source, int target) const;
};

class TutorialWasteToTableauMovesProvider final : public WasteToTableauMovesProvider {
public:
    using WasteToTableauMovesProvider::WasteToTableauMovesProvider;
    [[nodiscard]] std::vector<int> AvailableTableauIds() const override { return {4, 5, 6, 7}; }
};

class TutorialFoundationToTableauMovesProvider final : public IMovesProvider {
public:
    [[nodiscard]] HintProviderType Type() const override { return HintProviderType::FoundationToTableau; }
    std::vector<MoveModel> GetMoves(GameFieldModel&, const std::vector<MoveModel>&) override { return {}; }
};

class TutorialHintProvider final : public IHintProvider {
public:
    HintModel GetHint() override {
        HintModel hint;
        hint.HintType = HintType::GeneralMoves;
        return hint;
    }
    void OnBeforeUndoMove() override {}
};

}  // namespace Harrowdeck::Scripts::Klondike::Hint
