/*
 * Answers a hint request: the live table is copied into a snapshot, the snapshot's state key is
 * recorded, a chain of providers is asked for moves, and what they find is turned into moves of
 * live cards between live piles. Four direct roles are pooled into one list; the stock, back-move
 * and joker roles are asked one at a time, and only when that list is empty. In the normal chain
 * the back-move provider reads the recorded keys, so recording comes before searching. An undo
 * must be announced while the table still shows the position being left, because its key is
 * computed from the live piles.
 */
#include "game/rules/hints/hint_provider.h"

#include <stdexcept>

#include "game/rules/hints/direct_move_providers.h"
#include "game/rules/hints/foundation_to_tableau_moves_provider.h"
#include "game/rules/hints/tutorial_moves_providers.h"
#include "game/rules/model/cards_column.h"

namespace Harrowdeck::Scripts::Klondike::Hint {

// There is no default case, so a value outside the enumerators leaves the switch and reaches the
// last return. GetMovesProvider uses this text in its error.
const char* ToString(HintProviderType type) {
    switch (type) {
        case HintProviderType::None:
            return "None";
        case HintProviderType::Composite:
            return "Composite";
        case HintProviderType::TableauToTableau:
            return "TableauToTableau";
        case HintProviderType::FoundationToTableau:
            return "FoundationToTableau";
        case HintProviderType::TableauToFoundation:
            return "TableauToFoundation";
        case HintProviderType::WasteToTableau:
            return "WasteToTableau";
        case HintProviderType::WasteToFoundation:
            return "WasteToFoundation";
        case HintProviderType::OpenWaste:
            return "OpenWaste";
        case HintProviderType::JokerMoves:
            return "JokerMoves";
    }
    return "None";
}

// --- adapter --------------------------------------------------------------------------

Core::Move HintModelAdapter::CreateMove(const MoveModel& move, int jokerIndex) const {
    Core::ICardsColumn* source = _game.ColumnProvider->GetColumn(move.SourceColumnId);
    Core::ICardsColumn* target = _game.ColumnProvider->GetColumn(move.TargetColumnId);
    std::vector<Core::Card*> cards;
    cards.reserve(move.CardModels.size());
    for (const CardModel* model : move.CardModels) {
        // A joker is picked by its place in the live source pile, not by identity. With jokerIndex
        // 1 and a source of two cards it is live[1]; with jokerIndex 2 it is past the end and a
        // null entry is stored. A negative index turns this off and jokers are looked up like
        // other cards.
        if (jokerIndex >= 0 && model->IsJoker()) {
            const auto& live = source->Cards();
            cards.push_back(jokerIndex < static_cast<int>(live.size()) ? live[static_cast<std::size_t>(jokerIndex)]
                                                                       : nullptr);
            continue;
        }
        Core::Card* card = _game.CardProvider->GetCard(model->Id, model->CardSuit, model->CardRank);
        // The second lookup, by suit and rank alone, runs only when the id finds nothing. The
        // result is stored even if it is null, so the list keeps the length and order of
        // CardModels.
        if (card == nullptr) card = _game.CardProvider->GetCard(model->CardSuit, model->CardRank);
        cards.push_back(card);
    }
    Core::Move live(source, std::move(cards), Core::MoveType::Move);
    live.Target = target;
    return live;
}

// Looks the joker up by id, suit and rank. Unlike CreateMove it ignores the place in the pile and
// has no second lookup by suit and rank.
Core::Move HintModelAdapter::CreateMoveForJoker(const MoveModel& move) const {
    Core::ICardsColumn* source = _game.ColumnProvider->GetColumn(move.SourceColumnId);
    Core::ICardsColumn* target = _game.ColumnProvider->GetColumn(move.TargetColumnId);
    std::vector<Core::Card*> cards;
    for (const CardModel* model : move.CardModels)
        cards.push_back(_game.CardProvider->GetCard(model->Id, model->CardSuit, model->CardRank));
    Core::Move live(source, std::move(cards), Core::MoveType::Move);
    live.Target = target;
    return live;
}

// Each move that yields an item also sets the hint's kind, so the last such move decides it: an
// OpenCard move followed by a GeneralMoves move gives two items and the kind GeneralMoves.
HintModel HintModelAdapter::GetHintModel(const std::vector<MoveModel>& moves, int jokerIndex) const {
    HintModel hint;
    // all_of is true for an empty list, so the empty check is what keeps "no moves" from being
    // reported as PutFreeCardOnJoker. When the whole list is of that kind, the hint carries the
    // kind and no items.
    if (!moves.empty() && std::all_of(moves.begin(), moves.end(),
                                      [](const MoveModel& m) { return m.HintType == HintType::PutFreeCardOnJoker; })) {
        hint.HintType = HintType::PutFreeCardOnJoker;
        return hint;
    }
    for (const MoveModel& move : moves) {
        switch (move.HintType) {
            case HintType::OpenCard:
            case HintType::TurnWaste:
                hint.HintType = move.HintType;
                hint.Hints.emplace_back(CreateMove(move, jokerIndex));
                break;
            // In a mixed list these moves are dropped and leave the kind untouched.
            case HintType::PutFreeCardOnJoker:
                break;
            case HintType::MoveJokerToEmptyColumn:
                hint.Hints.emplace_back(CreateMoveForJoker(move));
                hint.HintType = HintType::GeneralMoves;
                break;
            default:
                hint.Hints.emplace_back(CreateMove(move, jokerIndex));
                hint.HintType = HintType::GeneralMoves;
                break;
        }
    }
    return hint;
}

// Converts a list without looking at the kinds of its moves. The -1 makes jokers go through the
// card lookup, and an empty list still gives the kind GeneralMoves.
HintModel HintModelAdapter::CreateHintModel(const std::vector<MoveModel>& moves) const {
    HintModel hint;
    hint.HintType = HintType::GeneralMoves;
    for (const MoveModel& move : moves) hint.Hints.emplace_back(CreateMove(move, -1));
    return hint;
}

// --- search ------------------------------------------------------------------------------

HintProvider::HintProvider(std::unique_ptr<IMovesProvider> tableauToTableau,
                           std::unique_ptr<IMovesProvider> foundationToTableau,
                           std::unique_ptr<IMovesProvider> wasteToTableau,
                           std::unique_ptr<IMovesProvider> wasteToFoundation,
                           std::unique_ptr<IMovesProvider> tableauToFoundation,
                           std::unique_ptr<IMovesProvider> openWasteCard, std::unique_ptr<IMovesProvider> joker,
                           Core::GameBase& game)
    : MovesProviderBase(game), _hintModelAdapter(game) {
    // The slot numbers follow the parameter order, not the enum values: WasteToFoundation is 6 in
    // the enum but sits in slot 3. GetMovesProvider repeats this numbering, so both must change
    // together.
    _providers[0] = std::move(tableauToTableau);
    _providers[1] = std::move(foundationToTableau);
    _providers[2] = std::move(wasteToTableau);
    _providers[3] = std::move(wasteToFoundation);
    _providers[4] = std::move(tableauToFoundation);
    _providers[5] = std::move(openWasteCard);
    _providers[6] = std::move(joker);
}

std::unique_ptr<HintProvider> HintProvider::Create(Core::GameBase& game) {
    auto backMoves = std::make_unique<FoundationToTableauMovesProvider>(game);
    // The raw pointer is taken before ownership moves into the constructor, because backMoves is
    // null afterwards.
    auto* backMovesView = backMoves.get();
    auto provider = std::make_unique<HintProvider>(
        std::make_unique<TableauToTableauMovesProvider>(game), std::move(backMoves),
        std::make_unique<WasteToTableauMovesProvider>(game), std::make_unique<WasteToFoundationMovesProvider>(game),
        std::make_unique<TableauToFoundationMovesProvider>(game), std::make_unique<OpenWasteCardMovesProvider>(game),
        std::make_unique<JokerMovesProvider>(game), game);
    // This can only be done once the search exists. The pointer stays valid because the search is
    // on the heap and owns the back-move provider that reads it.
    backMovesView->SetSeenPositions(provider.get());
    return provider;
}

// No seen positions are handed to a provider here, though GetBestHint still records them.
std::unique_ptr<HintProvider> HintProvider::CreateTutorial(Core::GameBase& game) {
    return std::make_unique<HintProvider>(std::make_unique<TutorialTableauToTableauMovesProvider>(game),
                                          std::make_unique<TutorialFoundationToTableauMovesProvider>(),
                                          std::make_unique<TutorialWasteToTableauMovesProvider>(game),
                                          std::make_unique<WasteToFoundationMovesProvider>(game),
                                          std::make_unique<TutorialTableauToFoundationMovesProvider>(game),
                                          std::make_unique<OpenWasteCardMovesProvider>(game),
                                          std::make_unique<JokerMovesProvider>(game), game);
}

IMovesProvider& HintProvider::GetMovesProvider(HintProviderType type) {
    int slot = -1;
    switch (type) {
        case HintProviderType::TableauToTableau:
            slot = 0;
            break;
        case HintProviderType::FoundationToTableau:
            slot = 1;
            break;
        case HintProviderType::WasteToTableau:
            slot = 2;
            break;
        case HintProviderType::WasteToFoundation:
            slot = 3;
            break;
        case HintProviderType::TableauToFoundation:
            slot = 4;
            break;
        case HintProviderType::OpenWaste:
            slot = 5;
            break;
        case HintProviderType::JokerMoves:
            slot = 6;
            break;
        default:
            break;
    }
    // None, Composite and a role whose slot holds no provider all end in the same exception.
    if (slot < 0 || !_providers[slot]) {
        throw std::invalid_argument(std::string("Unsupported hint provider type ") + ToString(type));
    }
    return *_providers[slot];
}

// The chain is TableauToFoundation, TableauToTableau, WasteToFoundation, WasteToTableau,
// OpenWaste, FoundationToTableau, JokerMoves, None. CollectMoves relies on the four direct roles
// coming first and ending at WasteToTableau.
HintProviderType HintProvider::GetNextMovesProviderType(HintProviderType type) {
    switch (type) {
        case HintProviderType::TableauToFoundation:
            return HintProviderType::TableauToTableau;
        case HintProviderType::TableauToTableau:
            return HintProviderType::WasteToFoundation;
        case HintProviderType::WasteToFoundation:
            return HintProviderType::WasteToTableau;
        case HintProviderType::WasteToTableau:
            return HintProviderType::OpenWaste;
        case HintProviderType::OpenWaste:
            return HintProviderType::FoundationToTableau;
        case HintProviderType::FoundationToTableau:
            return HintProviderType::JokerMoves;
        default:
            return HintProviderType::None;
    }
}

void HintProvider::AddGameField(const GameFieldModel& field) {
    field.ToBytes(_key);
    // The set stores its own copy of the key, so _key can serve as a reusable buffer. A position
    // already known leaves the set unchanged.
    _gameFieldModels.insert(_key);
}

// `first` must be one of the four direct roles, since the first loop stops at WasteToTableau.
// Starting at TableauToFoundation asks all four; starting at WasteToTableau asks just that one.
std::vector<MoveModel> HintProvider::CollectMoves(GameFieldModel& field, HintProviderType first, bool& multi) {
    multi = false;
    const std::vector<MoveModel> none;
    std::vector<MoveModel> list = GetMovesProvider(first).GetMoves(field, none);
    HintProviderType type = first;
    while (type != HintProviderType::WasteToTableau && type != HintProviderType::None) {
        type = GetNextMovesProviderType(type);
        // Each provider is given the moves found so far, so it can take them into account.
        auto more = GetMovesProvider(type).GetMoves(field, list);
        list.insert(list.end(), more.begin(), more.end());
    }
    if (!list.empty()) return list;
    type = HintProviderType::WasteToTableau;
    // The enum values met here are 5, 7 and 3, then 8 for JokerMoves, which ends the loop after
    // the last role was asked. The first role with an answer wins and later ones are not
    // consulted.
    while (static_cast<int>(type) >= 2 && static_cast<int>(type) <= 7) {
        type = GetNextMovesProviderType(type);
        if (type == HintProviderType::None) break;
        list = GetMovesProvider(type).GetMoves(field, list);
        if (!list.empty()) {
            // Only back-move plans and joker chains that start with a GeneralMoves move are steps
            // to be played in order. A stock hint is never flagged.
            multi = type == HintProviderType::FoundationToTableau ||
                    (type == HintProviderType::JokerMoves && list.front().HintType == HintType::GeneralMoves);
            break;
        }
    }
    return list;
}

HintModel HintProvider::GetBestHint(GameFieldModel& field) {
    // Recorded before the search, so the present position already counts as seen when the
    // back-move provider runs. It stays recorded even if no move is found.
    AddGameField(field);
    bool multi = false;
    auto moves = CollectMoves(field, _baseHintProviderType, multi);
    if (moves.empty()) return HintModel{};
    // The joker index is read after CollectMoves, which receives the field as non-const.
    HintModel hint = _hintModelAdapter.GetHintModel(moves, field.MultiStageHintJokerIndex);
    hint.IsMultiStageHint = multi;
    return hint;
}

HintModel HintProvider::GetHint() {
    GameFieldModel field = GetFieldModel();
    return GetBestHint(field);
}

// Must run before the live piles are changed back; afterwards the snapshot would give the key of
// the restored position and erase that one instead. Erasing a key that was never recorded does
// nothing.
void HintProvider::OnBeforeUndoMove() {
    GameFieldModel field = GetFieldModel();
    field.ToBytes(_key);
    _gameFieldModels.erase(_key);
}

}  // namespace Harrowdeck::Scripts::Klondike::Hint
