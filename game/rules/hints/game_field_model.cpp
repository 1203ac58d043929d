/*
 * Holds a position for the hint search: columns of card pointers, the moves between them and a
 * compact key. Cards live in a store that copied fields share, while each copy has its own
 * columns, so moving a card in one leaves the other's columns alone, but a flag set on a card
 * shows in both. Tableaux, Foundation and Waste point into Columns and have to be rebuilt by
 * SetColumnsByTypes after Columns is copied or grown.
 */
#include "game/rules/hints/game_field_model.h"

#include <algorithm>
#include <bit>

#include "game/rules/hints/column_data_adapter.h"
#include "game/rules/model/cards_column.h"
#include "game/rules/model/game_base.h"

namespace Harrowdeck::Core::Cards::Models {

// Walks down from the top while the cards are open, no joker and stackable. If of five cards only
// the top two stack, start ends at 3 and the run is cards 3 and 4. The top card is included even
// when closed, a joker on top is a run of one, and an empty column gives an empty run.
void ColumnModel::GetStack(const Core::IColumnRuleProvider& rules, std::vector<CardModel*>& run) const {
    run.clear();
    if (Cards.empty()) return;
    const int n = static_cast<int>(Cards.size());
    int start = n - 1;
    if (!Cards.back()->IsJoker()) {
        for (int i = n - 2; i >= 0; --i) {
            const CardModel* lower = Cards[static_cast<std::size_t>(i)];
            if (lower->IsJoker() || !lower->IsOpened) break;
            if (!rules.AreCardsStackable(*lower, *Cards[static_cast<std::size_t>(i + 1)])) break;
            start = i;
        }
    }
    run.assign(Cards.begin() + start, Cards.end());
}

std::vector<CardModel*> ColumnModel::GetStack(const Core::IColumnRuleProvider& rules) const {
    std::vector<CardModel*> run;
    GetStack(rules, run);
    return run;
}

namespace {
// The open state counts too, so a card that has been turned over since no longer matches.
bool SameFace(const CardModel& a, const CardModel& b) {
    return a.CardRank == b.CardRank && a.CardSuit == b.CardSuit && a.IsOpened == b.IsOpened;
}
bool SameCards(const std::vector<CardModel*>& a, const std::vector<CardModel*>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!SameFace(*a[i], *b[i])) return false;
    }
    return true;
}
}  // namespace

// True only if the same cards, in the same order, go back between the same two columns.
bool MoveModel::IsReverse(const MoveModel& other) const {
    return SourceColumnId == other.TargetColumnId && TargetColumnId == other.SourceColumnId &&
           SameCards(CardModels, other.CardModels);
}

// Compares columns and cards only; hint type, priority and the applied flag may differ.
bool MoveModel::IsEqual(const MoveModel& other) const {
    return SourceColumnId == other.SourceColumnId && TargetColumnId == other.TargetColumnId &&
           SameCards(CardModels, other.CardModels);
}

std::string MoveModel::ToString() const {
    std::string text = std::string("IsApplied = ") + (IsApplied ? "True" : "False") +
                       ", HintType = " + std::to_string(static_cast<int>(HintType)) +
                       ", ResultStack = " + std::to_string(Priority) + "\n";
    text += "Source = " + std::to_string(SourceColumnId) + "\nTarget = " + std::to_string(TargetColumnId) +
            "\nCardModels: \n";
    for (std::size_t i = 0; i < CardModels.size(); ++i) {
        if (i > 0) text += "\n";
        text += "index = " + std::to_string(i) + ", " + CardModels[i]->ToString();
    }
    return text;
}

// Compares the first card of each group, the one that lands directly on the target column. An
// empty move matches nothing.
bool MoveModelExtension::HasSameTopCard(const MoveModel& a, const MoveModel& b) {
    if (a.CardModels.empty() || b.CardModels.empty()) return false;
    return a.CardModels.front()->Equals(*b.CardModels.front());
}

GameFieldModel::GameFieldModel() : _cards(std::make_shared<CardStore>()) {}

GameFieldModel::GameFieldModel(const GameFieldModel& other)
    : Columns(other.Columns), MultiStageHintJokerIndex(0), _cards(other._cards) {
    // Needed because the copied columns sit at new addresses; the other field's pointers would
    // lead into its columns, not these.
    SetColumnsByTypes();
}

GameFieldModel& GameFieldModel::operator=(const GameFieldModel& other) {
    if (this != &other) {
        Columns = other.Columns;
        _cards = other._cards;
        MultiStageHintJokerIndex = 0;
        SetColumnsByTypes();
    }
    return *this;
}

// Columns keep the returned address, so the store must not move its cards when it grows.
CardModel* GameFieldModel::NewCard(const CardModel& card) {
    _cards->push_back(card);
    return &_cards->back();
}

void GameFieldModel::AddColumns(const GameBase& game, const std::vector<ICardsColumn*>& columns) {
    Columns.reserve(Columns.size() + columns.size());
    for (const ICardsColumn* column : columns) {
        // Null columns are skipped, and without an adapter nothing is added.
        if (column == nullptr || !game.ColumnDataAdapter) continue;
        Columns.push_back(game.ColumnDataAdapter->GetColumnModel(*column, *this));
    }
    // Must come after the last push_back, since a growing vector can move the columns and leave
    // older pointers dangling.
    SetColumnsByTypes();
}

// Keeps the order of Columns within each list. If there are several waste columns the last one
// wins, and other column types appear only in Columns.
void GameFieldModel::SetColumnsByTypes() {
    Tableaux.clear();
    Foundation.clear();
    Waste = nullptr;
    for (auto& column : Columns) {
        switch (column.ColumnType) {
            case ColumnType::Foundation:
                Foundation.push_back(&column);
                break;
            case ColumnType::Tableau:
                Tableaux.push_back(&column);
                break;
            case ColumnType::Waste:
                Waste = &column;
                break;
            default:
                break;
        }
    }
}

ColumnModel* GameFieldModel::FindColumn(int id) {
    for (auto& column : Columns) {
        if (column.Id == id) return &column;
    }
    return nullptr;
}

const ColumnModel* GameFieldModel::FindColumn(int id) const {
    for (const auto& column : Columns) {
        if (column.Id == id) return &column;
    }
    return nullptr;
}

// Drops as many cards from the end of the source as the move names, without comparing them, then
// appends the move's cards to the target. An unknown column id leaves the field unchanged. No card
// is turned over here.
void GameFieldModel::ApplyMove(const MoveModel& move, const IColumnRuleProvider& rules) {
    ColumnModel* source = FindColumn(move.SourceColumnId);
    ColumnModel* target = FindColumn(move.TargetColumnId);
    if (source == nullptr || target == nullptr) return;
    const std::size_t n = std::min(move.CardModels.size(), source->Cards.size());
    source->Cards.resize(source->Cards.size() - n);
    target->Cards.insert(target->Cards.end(), move.CardModels.begin(), move.CardModels.end());
    std::vector<CardModel*> run;
    // Removing and adding cards changes which runs lie free, so both are unblocked; the flag is
    // only ever cleared here, never set.
    source->GetStack(rules, run);
    for (CardModel* card : run) card->IsBlocked = false;
    target->GetStack(rules, run);
    for (CardModel* card : run) card->IsBlocked = false;
}

// For cards that are not at the source's end: start 2 with three cards out of six removes 2, 3 and
// 4 and leaves 0, 1 and 5. The start is clamped to the column, and blocked flags stay as they are.
void GameFieldModel::ApplyMove(const MoveModel& move, int sourceStartIndex) {
    ColumnModel* source = FindColumn(move.SourceColumnId);
    ColumnModel* target = FindColumn(move.TargetColumnId);
    if (source == nullptr || target == nullptr) return;
    const auto start =
        static_cast<std::size_t>(std::clamp<int>(sourceStartIndex, 0, static_cast<int>(source->Cards.size())));
    const std::size_t n = std::min(move.CardModels.size(), source->Cards.size() - start);
    source->Cards.erase(source->Cards.begin() + static_cast<std::ptrdiff_t>(start),
                        source->Cards.begin() + static_cast<std::ptrdiff_t>(start + n));
    target->Cards.insert(target->Cards.end(), move.CardModels.begin(), move.CardModels.end());
}

bool GameFieldModel::Equals(const GameFieldModel& other) const {
    if (Columns.size() != other.Columns.size()) return false;
    for (std::size_t i = 0; i < Columns.size(); ++i) {
        if (!Columns[i].Equals(other.Columns[i])) return false;
    }
    return true;
}

// Known cards give 101 to 156: rank bit 4 is index 2 and suit bit 2 is index 1, so 101 + 8 + 1 =
// 110. A joker takes rank index 13 and still needs a single suit bit. Other values give 0.
std::uint8_t GameFieldModel::GetCardByte(const CardModel& card) {
    // Ranks and suits are single bits in the order of HarrowdeckConst::Ranks and Suits,
    // so a bit's position is its index there.
    const auto rank = static_cast<unsigned>(ToInt(card.CardRank));
    const auto suit = static_cast<unsigned>(ToInt(card.CardSuit));
    const auto singleBit = [](unsigned x) { return x != 0 && (x & (x - 1)) == 0; };
    int rankIndex = 13;
    if (!card.IsJoker()) {
        if (rank > 4096 || !singleBit(rank)) return 0;
        rankIndex = std::countr_zero(rank);
    }
    if (suit > 8 || !singleBit(suit)) return 0;
    return static_cast<std::uint8_t>(101 + 4 * rankIndex + std::countr_zero(suit));
}

// Writes one byte per card and a zero after each column, so columns of 3 and 1 cards need 6 bytes.
// The order of columns counts: swapping two different ones changes the key.
void GameFieldModel::ToBytes(std::string& key) const {
    std::size_t needed = Columns.size();
    for (const auto& column : Columns) needed += column.Cards.size();
    // Clears what a reused key held and pads short keys with zeros. The size covers each write
    // below, so pos stays in range.
    key.assign(std::max(needed, MinKeySize), '\0');
    std::size_t pos = 0;
    for (const auto& column : Columns) {
        for (const CardModel* card : column.Cards) {
            const std::uint8_t byte = GetCardByte(*card);
            // Open cards are shifted by 75, to 176 up to 231, which keeps them clear of the closed
            // range that ends at 156.
            key[pos++] = static_cast<char>(card->IsOpened && byte != 0 ? byte + 75 : (card->IsOpened ? 75 : byte));
        }
        key[pos++] = '\0';
    }
}

std::string GameFieldModel::ToBytes() const {
    std::string key;
    ToBytes(key);
    return key;
}

std::string GameFieldModel::ToString() const {
    std::string text = "Columns:\n";
    for (std::size_t i = 0; i < Columns.size(); ++i) {
        if (i > 0) text += "\n";
        text += "index = " + std::to_string(i) + ", " + Columns[i].ToString();
    }
    return text;
}

}  // namespace Harrowdeck::Core::Cards::Models
