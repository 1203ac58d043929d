/*
 * Picks one hint for the current table by trying sources in a fixed order: a plan already under
 * way, scored moves between piles, a run to an empty pile, a joker, the stock, the last move
 * reversed, and finally a new plan. GetHint caches the answer per position and move count, and
 * GetBestHint does the choosing. Positions are compared as byte keys built by ReadCardBytes and
 * WriteGameState. The searches share the _cardBytes buffer, so it has to be read again for the
 * right table before a key is written from it.
 */
#include "game/rules/hints/spider_hint_provider.h"

#include <algorithm>

#include "game/rules/model/harrowdeck_const.h"

namespace Harrowdeck::Scripts::Klondike::Hint {

using Core::ColumnType;

// The tableau rules are looked up once, here. Without a rules provider the pointer stays null, no
// runs are collected and GetBestHint returns an empty hint.
SpiderHintProvider::SpiderHintProvider(Core::GameBase& game)
    : MovesProviderBase(game),
      _hintModelAdapter(game),
      _tableauRules(game.RulesProvider ? game.RulesProvider->GetColumnRules(ColumnType::Tableau) : nullptr) {}

void SpiderHintProvider::ReadCardBytes(const std::vector<ColumnModel*>& tableaux, std::vector<std::string>& bytes) {
    bytes.resize(tableaux.size());
    for (std::size_t i = 0; i < tableaux.size(); ++i) {
        bytes[i].clear();
        for (const CardModel* card : tableaux[i]->Cards) {
            // The offset gives a card different bytes face up and face down, so turning it makes a
            // new position.
            bytes[i].push_back(static_cast<char>(GameFieldModel::GetCardByte(*card) + (card->IsOpened ? 75 : 0)));
        }
    }
}

void SpiderHintProvider::WriteGameState(const std::vector<std::string>& bytes, const ColumnModel* waste,
                                        const PlannedMove* move, std::string& key) {
    // A move changes no card count, so the key has the same length before and after it.
    std::size_t needed = bytes.size() + 1;
    for (const auto& pile : bytes) needed += pile.size();
    // Ten piles with 104 cards need 104 + 10 + 1 = 115 bytes and are padded to 125 with zeros; 120
    // cards would need 131 and get them.
    key.assign(std::max<std::size_t>(needed, 125), '\0');
    std::size_t pos = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const std::string& pile = bytes[i];
        // The source pile loses its top cards in the key only: with 5 bytes and a take of 2, bytes
        // 0 to 2 are written here and bytes 3 and 4 after the target pile. The card that is
        // uncovered keeps its old byte, so a face-down card stays face down in the key.
        const std::size_t keep = move != nullptr && static_cast<int>(i) == move->SourceIndex
                                     ? pile.size() - static_cast<std::size_t>(move->Take)
                                     : pile.size();
        key.replace(pos, keep, pile, 0, keep);
        pos += keep;
        if (move != nullptr && static_cast<int>(i) == move->TargetIndex) {
            // The moved cards are the top cards of the source.
            const std::string& source = bytes[static_cast<std::size_t>(move->SourceIndex)];
            const auto take = static_cast<std::size_t>(move->Take);
            key.replace(pos, take, source, source.size() - take, take);
            pos += take;
        }
        // The separator keeps pile borders in the key; without it, a card on top of one pile would
        // read the same as that card at the bottom of the next.
        key[pos++] = '\0';
    }
    key[pos] = static_cast<char>((waste != nullptr ? waste->Cards.size() : 0) % 256);
}

std::string SpiderHintProvider::GetGameState(const std::vector<ColumnModel*>& tableaux, const ColumnModel* waste) {
    std::vector<std::string> bytes;
    ReadCardBytes(tableaux, bytes);
    std::string key;
    WriteGameState(bytes, waste, nullptr, key);
    return key;
}

bool SpiderHintProvider::Stored(const std::string& key) const {
    // A linear search from the newest entry, over at most GameFieldStateLimit keys.
    return std::find(_gameFieldStates.rbegin(), _gameFieldStates.rend(), key) != _gameFieldStates.rend();
}

// Drops the cached hint and the plan but keeps the position history, so moves back into recent
// positions remain excluded.
void SpiderHintProvider::ClearCache() {
    _cachedHint.reset();
    _cachedGameState.reset();
    _moveCountHintCalculatedFor = -1;
    _plan.clear();
    _planStep = 0;
}

HintModel SpiderHintProvider::GetHint() {
    GameFieldModel field = GetFieldModel();
    ReadCardBytes(field.Tableaux, _cardBytes);
    WriteGameState(_cardBytes, field.Waste, nullptr, _stateKey);
    const int moves = MoveCount();
    // The cache does more than save time. NextPlannedMove advances the plan when it gives a hint,
    // so a second search on an unchanged table would find the plan expecting the next position and
    // drop it.
    if (_cachedGameState && *_cachedGameState == _stateKey && moves == _moveCountHintCalculatedFor && _cachedHint) {
        return *_cachedHint;
    }
    _cachedGameState = _stateKey;
    _moveCountHintCalculatedFor = moves;
    _cachedHint = GetBestHint(field, true);
    return *_cachedHint;
}

// Must run while the table still shows the position about to be undone, because the key is read
// from the live piles. Forgetting that position lets a later hint lead into it again. GetBestHint
// stores a key only once, so erasing one entry is enough.
void SpiderHintProvider::OnBeforeUndoMove() {
    GameFieldModel field = GetFieldModel();
    const std::string key = GetGameState(field.Tableaux, field.Waste);
    auto it = std::find(_gameFieldStates.begin(), _gameFieldStates.end(), key);
    if (it != _gameFieldStates.end()) _gameFieldStates.erase(it);
}

bool SpiderHintProvider::CheckIfWillBringGameToNewState(const GameFieldModel& field, int sourceIndex, int take,
                                                        int targetIndex) {
    // The key of the position after the move, written from the key bytes of this one
    // (read for `field` by GetAllTableauMoves) into a reused buffer.
    const PlannedMove move{sourceIndex, take, targetIndex};
    WriteGameState(_cardBytes, field.Waste, &move, _candidateKey);
    return !Stored(_candidateKey);
}

// Expects runs[i] to be the movable run of field.Tableaux[i] and returns the moves with the
// highest priority first. It leaves _cardBytes holding the bytes of this field, which matters to
// callers that pass a trial table.
std::vector<MoveModel> SpiderHintProvider::GetAllTableauMoves(GameFieldModel& field,
                                                              const std::vector<std::vector<CardModel*>>& runs) {
    std::vector<MoveModel> moves;
    if (_tableauRules == nullptr) return moves;
    const auto& tableaux = field.Tableaux;
    _tops.clear();
    for (const ColumnModel* t : tableaux) _tops.push_back(GetTopCardModel(*t));
    ReadCardBytes(tableaux, _cardBytes);
    for (std::size_t si = 0; si < tableaux.size(); ++si) {
        const ColumnModel& s = *tableaux[si];
        if (s.Cards.empty() || s.Cards.back()->IsJoker()) continue;
        const auto& run = runs[si];
        for (std::size_t ti = 0; ti < tableaux.size(); ++ti) {
            if (ti == si) continue;
            const ColumnModel& t = *tableaux[ti];
            const CardModel* top = _tops[ti];
            // Empty targets are left to GetEmptyColumnMove, which asks for a gain before using
            // one.
            if (t.Cards.empty() || top == nullptr || top->IsJoker() || run.empty()) continue;
            int k = -1;
            // Looks for the longest part of the run that the target accepts, starting with its
            // lowest card. If only the last of three cards fits, k is 2 and take is 1.
            for (std::size_t p = 0; p < run.size(); ++p) {
                if (_tableauRules->CanMove(t, *run[p])) {
                    k = static_cast<int>(p);
                    break;
                }
            }
            if (k < 0) continue;
            const int runLength = static_cast<int>(run.size());
            const int take = runLength - k;
            // b is the length of the run after the move and d its gain over the source run. Taking
            // 2 cards of a run of 4 onto a run of 3 in the same suit gives b = 5, d = 1 and a
            // score of 14. On another suit b is just take, so d is never above 0.
            const int b =
                take +
                (top->CardSuit == run[static_cast<std::size_t>(k)]->CardSuit ? static_cast<int>(runs[ti].size()) : 0);
            const int d = b - runLength;
            const int underIndex = static_cast<int>(s.Cards.size()) - take - 1;
            const CardModel* under = underIndex >= 0 ? s.Cards[static_cast<std::size_t>(underIndex)] : nullptr;
            int score = 0;
            if (d > 0) {
                score = d + JoinScore;
            } else if (take == static_cast<int>(s.Cards.size())) {
                // Taking the whole pile means the whole run moved, so d is 0 here and the score is
                // 5.
                score = d + 5;
            } else if (under != nullptr && !under->IsOpened) {
                score = d + 3;
            } else {
                // A move that gains nothing so far is kept only when the whole run moves;
                // splitting a run for it is dropped.
                if (k != 0 || static_cast<int>(s.Cards.size()) <= runLength) continue;
                if (under != nullptr && top->CardSuit == run.front()->CardSuit && under->CardSuit == top->CardSuit)
                    continue;
                score = d;
            }
            // Uncovering a joker counts even if the resulting position is already in the history.
            const bool counts =
                CheckIfWillBringGameToNewState(field, static_cast<int>(si), take, static_cast<int>(ti)) ||
                (under != nullptr && under->IsJoker());
            if (!counts) continue;
            MoveModel move = CreateMoveModel(s.Id, t.Id, std::vector<CardModel*>(run.end() - take, run.end()));
            move.Priority = score;
            // Inserting before the first lower score keeps the list sorted and leaves equal scores
            // in the order they were found.
            auto at =
                std::find_if(moves.begin(), moves.end(), [score](const MoveModel& m) { return m.Priority < score; });
            moves.insert(at, move);
        }
    }
    return moves;
}

bool SpiderHintProvider::JoinsAfterMove(const GameFieldModel& field, int sourceIndex, int take, int emptyIndex) {
    // The position after the move, on copies of the piles (the card objects are shared).
    GameFieldModel trial = GameFieldModel::Clone(field);
    ColumnModel& source = *trial.Tableaux[static_cast<std::size_t>(sourceIndex)];
    ColumnModel& empty = *trial.Tableaux[static_cast<std::size_t>(emptyIndex)];
    const auto from = source.Cards.end() - take;
    // The cards are copied to the empty pile before the erase, which invalidates the iterator they
    // are read through.
    empty.Cards.assign(from, source.Cards.end());
    source.Cards.erase(from, source.Cards.end());
    std::vector<std::vector<CardModel*>> runs(trial.Tableaux.size());
    for (std::size_t i = 0; i < runs.size(); ++i) trial.Tableaux[i]->GetStack(*_tableauRules, runs[i]);
    // The uncovered run can be picked up once the cards above it are gone.
    const auto& uncovered = runs[static_cast<std::size_t>(sourceIndex)];
    std::vector<bool> blocked;
    for (CardModel* card : uncovered) {
        blocked.push_back(card->IsBlocked);
        card->IsBlocked = false;
    }
    const auto moves = GetAllTableauMoves(trial, runs);
    // The flags must be put back because the trial table shares its card objects with field;
    // otherwise the cards would stay unblocked after the search.
    for (std::size_t i = 0; i < uncovered.size(); ++i) uncovered[i]->IsBlocked = blocked[i];
    return std::any_of(moves.begin(), moves.end(), [&](const MoveModel& m) {
        // Only a move with d above 0 scores more than JoinScore, which takes a target card of the
        // same suit. It must also involve the uncovered pile, since other joins did not need this
        // move.
        return m.Priority > JoinScore && (m.SourceColumnId == source.Id || m.TargetColumnId == source.Id);
    });
}

int SpiderHintProvider::RunsAboveClosedCard(const ColumnModel& column) const {
    // Runs are counted as GetStack cuts them: at a joker or where two cards do not stack.
    int runs = 0;
    // Goes from the top card down. For a face-down card under Qd and 9s, 9s opens run 1, Qd does
    // not stack with it and opens run 2, and the face-down card ends the count at 2. A face-down
    // top card gives 0, and an empty pile gives -1.
    for (std::size_t i = column.Cards.size(); i-- > 0;) {
        const CardModel& card = *column.Cards[i];
        if (!card.IsOpened) return runs;
        if (runs == 0 || i + 1 == column.Cards.size() || card.IsJoker() || column.Cards[i + 1]->IsJoker() ||
            !_tableauRules->AreCardsStackable(card, *column.Cards[i + 1])) {
            ++runs;
        }
    }
    return -1;
}

std::optional<MoveModel> SpiderHintProvider::GetEmptyColumnMove(const GameFieldModel& field,
                                                                const std::vector<std::vector<CardModel*>>& runs) {
    const auto& tableaux = field.Tableaux;
    const auto empty =
        std::find_if(tableaux.begin(), tableaux.end(), [](const ColumnModel* t) { return t->Cards.empty(); });
    if (empty == tableaux.end()) return std::nullopt;
    const int emptyIndex = static_cast<int>(empty - tableaux.begin());
    const auto empties =
        std::count_if(tableaux.begin(), tableaux.end(), [](const ColumnModel* t) { return t->Cards.empty(); });
    // A run goes to an empty pile only for a gain: the card under it is turned or freed
    // (face down or a joker); the card it uncovers then joins a run of its suit; or the
    // runs left above the pile's next face-down card fit the other empty piles, so that
    // moving them one by one turns it (the pile with the fewest such runs first). A run
    // moved for nothing only shuffles between piles and back.
    std::optional<MoveModel> joining, digging;
    int fewestRuns = 0;
    for (std::size_t i = 0; i < tableaux.size(); ++i) {
        const ColumnModel& t = *tableaux[i];
        const auto& run = runs[i];
        // A run that is the whole pile would only swap one empty pile for another.
        if (run.empty() || run.size() >= t.Cards.size()) continue;
        const int take = static_cast<int>(run.size());
        const CardModel& under = *t.Cards[t.Cards.size() - run.size() - 1];
        // The key bytes of `field` (a trial below reads its own).
        ReadCardBytes(tableaux, _cardBytes);
        if (!CheckIfWillBringGameToNewState(field, static_cast<int>(i), take, emptyIndex)) continue;
        MoveModel move = CreateMoveModel(t.Id, (*empty)->Id, run);
        // Turning a card or freeing a joker wins at once, so the remaining piles are not examined.
        // The two weaker gains are remembered until the loop ends.
        if (!under.IsOpened || under.IsJoker()) return move;
        if (!joining && JoinsAfterMove(field, static_cast<int>(i), take, emptyIndex)) joining = move;
        const int toTurn = RunsAboveClosedCard(t);
        // The empty pile receiving this run is counted among empties. The strict comparison keeps
        // the leftmost pile on a tie: with three empty piles, counts of 3, 2 and 2 select the
        // second.
        if (toTurn > 0 && toTurn <= empties && (!digging || toTurn < fewestRuns)) {
            digging = move;
            fewestRuns = toTurn;
        }
    }
    return joining ? joining : digging;
}

HintModel SpiderHintProvider::GetBestHint(GameFieldModel& field, bool allowMultiStage) {
    std::vector<std::vector<CardModel*>> runs(field.Tableaux.size());
    bool anyRun = false;
    for (std::size_t i = 0; i < field.Tableaux.size(); ++i) {
        if (_tableauRules != nullptr) field.Tableaux[i]->GetStack(*_tableauRules, runs[i]);
        anyRun = anyRun || !runs[i].empty();
    }
    if (!anyRun) return HintModel{};
    ReadCardBytes(field.Tableaux, _cardBytes);
    WriteGameState(_cardBytes, field.Waste, nullptr, _stateKey);
    // The position is recorded before any search. GetBestMultiHint tests its follow-up moves
    // against this history, so one that merely leads back here is rejected unless it uncovers a
    // joker.
    if (!Stored(_stateKey)) {
        _gameFieldStates.push_back(_stateKey);
        if (_gameFieldStates.size() > GameFieldStateLimit) _gameFieldStates.pop_front();
    }
    // A running plan goes before the scored moves; otherwise a better scored but unrelated move
    // could break it off halfway.
    if (auto planned = NextPlannedMove(field)) return *planned;
    auto moves = GetAllTableauMoves(field, runs);
    if (!moves.empty()) return _hintModelAdapter.CreateHintModel(moves);
    if (auto toEmpty = GetEmptyColumnMove(field, runs)) {
        HintModel hint = _hintModelAdapter.CreateHintModel({*toEmpty});
        hint.HintType = HintType::EmptyColumn;
        return hint;
    }
    for (const ColumnModel* t : field.Tableaux) {
        if (!t->Cards.empty() && t->Cards.back()->IsJoker()) {
            // The joker hint names its pile as both source and target and carries no cards.
            HintModel hint = _hintModelAdapter.CreateHintModel({CreateMoveModel(t->Id, t->Id, {})});
            hint.HintType = HintType::PutFreeCardOnJoker;
            return hint;
        }
    }
    if (field.Waste != nullptr && !field.Waste->Cards.empty()) {
        HintModel hint;
        hint.HintType = HintType::OpenCard;
        return hint;
    }
    if (allowMultiStage) {
        // The multi-stage search plays the reversal on its own copy of the table.
        GameFieldModel trial = GameFieldModel::Clone(field);
        if (auto multi = GetBestMultiHint(trial, runs)) return *multi;
    }
    if (auto plan = StartPlan(field)) return *plan;
    return HintModel{};
}

HintModel SpiderHintProvider::CreatePlannedHint(const GameFieldModel& field, const PlannedMove& move) {
    const ColumnModel& source = *field.Tableaux[static_cast<std::size_t>(move.SourceIndex)];
    const ColumnModel& target = *field.Tableaux[static_cast<std::size_t>(move.TargetIndex)];
    HintModel hint = _hintModelAdapter.CreateHintModel({CreateMoveModel(
        source.Id, target.Id, std::vector<CardModel*>(source.Cards.end() - move.Take, source.Cards.end()))});
    // The snapshot shows the table before the move, so an empty target here means that the run
    // goes to an empty pile.
    if (target.Cards.empty()) hint.HintType = HintType::EmptyColumn;
    return hint;
}

std::optional<HintModel> SpiderHintProvider::NextPlannedMove(const GameFieldModel& field) {
    // Relies on GetBestHint having just written _stateKey and _cardBytes for this field.
    if (_planStep >= _plan.size() || _planKey != _stateKey) {
        _plan.clear();
        _planStep = 0;
        return std::nullopt;
    }
    const PlannedMove& move = _plan[_planStep++];
    // Stores the table expected at the next request. The key leaves an uncovered card as it was,
    // so if that card gets turned on the table, the keys differ and the rest of the plan is
    // dropped.
    WriteGameState(_cardBytes, field.Waste, &move, _planKey);
    return CreatePlannedHint(field, move);
}

std::optional<HintModel> SpiderHintProvider::StartPlan(const GameFieldModel& field) {
    if (_tableauRules == nullptr) return std::nullopt;
    _plan = SpiderPlanSearch(*_tableauRules).Find(field);
    _planStep = 0;
    if (_plan.empty()) return std::nullopt;
    // The key bytes of `field` itself (the searches above read those of trial tables).
    ReadCardBytes(field.Tableaux, _cardBytes);
    // Makes the new plan expect the current table, so that NextPlannedMove accepts it and returns
    // its first move.
    _planKey = _stateKey;
    return NextPlannedMove(field);
}

// Tries the last move backwards and looks for a better one after it. Both field and runs are
// changed: GetBestHint passes a cloned table, but runs is its own, so it must not rely on runs
// after this call.
std::optional<HintModel> SpiderHintProvider::GetBestMultiHint(GameFieldModel& field,
                                                              std::vector<std::vector<CardModel*>>& runs) {
    if (Game.Moves.empty() || _tableauRules == nullptr) return std::nullopt;
    const Core::SerializedMove& last = Game.Moves.back();
    if (last.MoveTypeInt != 0 || last.Cards.empty()) return std::nullopt;
    auto indexOf = [&](int id) {
        for (std::size_t i = 0; i < field.Tableaux.size(); ++i) {
            if (field.Tableaux[i]->Id == id) return static_cast<int>(i);
        }
        return -1;
    };
    const int from = indexOf(last.TargetId);
    const int to = indexOf(last.SourceId);
    // Moves from or to a pile that is not a tableau, such as a deal from the stock, are not
    // reversed.
    if (from < 0 || to < 0) return std::nullopt;
    ColumnModel& fromColumn = *field.Tableaux[static_cast<std::size_t>(from)];
    ColumnModel& toColumn = *field.Tableaux[static_cast<std::size_t>(to)];
    const std::size_t n = last.Cards.size();
    if (fromColumn.Cards.size() < n) return std::nullopt;
    std::vector<CardModel*> cards(fromColumn.Cards.end() - static_cast<std::ptrdiff_t>(n), fromColumn.Cards.end());
    if (!_tableauRules->CanMove(toColumn, *cards.front())) return std::nullopt;
    MoveModel reversal = CreateMoveModel(fromColumn.Id, toColumn.Id, cards);
    const std::size_t old = runs[static_cast<std::size_t>(from)].size();
    field.ApplyMove(reversal, *_tableauRules);
    fromColumn.GetStack(*_tableauRules, runs[static_cast<std::size_t>(from)]);
    toColumn.GetStack(*_tableauRules, runs[static_cast<std::size_t>(to)]);
    // Putting the cards back must not cost run length: if the pile they leave had a run of 5 and
    // the receiving pile ends with a run of 4, the idea is dropped.
    if (runs[static_cast<std::size_t>(to)].size() < old) return std::nullopt;
    // With an empty pile on the reversed table, the reversal alone is the hint and no follow-up is
    // searched.
    if (std::any_of(field.Tableaux.begin(), field.Tableaux.end(),
                    [](const ColumnModel* t) { return t->Cards.empty(); })) {
        HintModel hint;
        hint.HintType = HintType::EmptyColumn;
        hint.Hints.emplace_back(_hintModelAdapter.CreateMove(reversal, -1));
        hint.IsMultiStageHint = true;
        return hint;
    }
    auto moves = GetAllTableauMoves(field, runs);
    for (const MoveModel& move : moves) {
        // Moves that touch neither pile of the reversal do not depend on it and are skipped. The
        // list is sorted, so the first one left has the best score.
        if (move.SourceColumnId != fromColumn.Id && move.SourceColumnId != toColumn.Id &&
            move.TargetColumnId != fromColumn.Id && move.TargetColumnId != toColumn.Id) {
            continue;
        }
        HintModel hint = _hintModelAdapter.CreateHintModel({move});
        if (hint.HintType != HintType::GeneralMoves) return std::nullopt;
        Core::Move live = _hintModelAdapter.CreateMove(reversal, -1);
        auto& follow = hint.Hints.front().Move.MutableCards();
        auto source = live.Cards().rbegin();
        for (auto it = follow.rbegin(); it != follow.rend() && source != live.Cards().rend(); ++it) {
            // Cards the adapter left null in the follow-up are filled from the reversal, both read
            // from the top card down. With two gaps and a reversal of a and b, the upper gap gets
            // b and the lower one a.
            if (*it == nullptr) *it = *source++;
        }
        // The reversal goes to the front because it has to be played before the follow-up.
        hint.Hints.insert(hint.Hints.begin(), Scripts::Klondike::Hint::HintItem(live));
        hint.IsMultiStageHint = true;
        return hint;
    }
    return std::nullopt;
}

}  // namespace Harrowdeck::Scripts::Klondike::Hint
