// Lays out the game in progress of a data folder one move from stuck, for the
// real-window tests: the saved game under the "Random" key, as the game wrote
// it right after a fresh deal of seven tableaux and a stock, gets every card on
// the tableaux. The tops are red cards that fit nowhere but for the last
// pile's J♠, whose only move (onto Q♥) turns up the 8♦ under it and leaves no
// move at all; the stock, the waste and the foundations are empty.
//
//   stuck_game_save --data-dir DIR [--key KEY] [--jokers-used N] [--layout stuck|stock|won]
//
// `--key KEY` lays out the saved game under KEY instead (a live-ops level's
// "Event_<pack>_<level>_<number>", say), which must be such a fresh deal too.
// `--layout stock` keeps the same tableaux but puts the J♠ and the 8♦ in the
// stock (face down, the jack on top) and leaves the last tableau empty: the
// stock is the only move. `--layout won` puts every card on the foundations but
// the Q♠, alone and face up on the first tableau, and the K♠, alone and face up
// on the last: the king has nowhere to go but the empty tableaux until the
// queen has gone home, and the king's move then wins the game.
// `--jokers-used N` records N jokers as already played in this game. The save
// is read and written with the game's own storage and serializer, so the game
// continues it as any game it saved itself. Exit status 0 once written, 1 when
// the folder holds no such save (with a line saying why), 2 for a bad line.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/rules/model/card.h"
#include "game/save/local_storage_save_files.h"
#include "game/save/recording_reporter.h"
#include "game/save/records/record_codecs.h"
#include "game/save/serialized_data_provider.h"
#include "sdk/persistence/storage/local_storage.h"

namespace {

using Harrowdeck::Core::Card;
using Harrowdeck::Core::CardSuit;
namespace Data = Harrowdeck::Core::Data;

// The saved game that the menu's Continue brings back, laid out when no --key is given.
constexpr const char* RandomSaveKey = "Random";
constexpr std::size_t Tableaux = 7;

enum class Layout { Stuck, Stock, Won };

struct Options {
    std::filesystem::path DataDir;
    std::string Key = RandomSaveKey;
    std::optional<int> JokersUsed;
    Layout Kind = Layout::Stuck;
};

int Usage(const char* why) {
    std::fprintf(stderr,
                 "stuck_game_save: %s\nusage: stuck_game_save --data-dir DIR [--jokers-used N] "
                 "[--layout stuck|stock|won]\n",
                 why);
    return 2;
}

// A face of the layout: suit and rank number (1 ace ... 13 king).
struct Face {
    CardSuit Suit;
    int Rank;
};

// The open top of each tableau, left to right, and the card under the last one.
constexpr Face Tops[Tableaux] = {{CardSuit::Hearts, 2},  {CardSuit::Hearts, 4},   {CardSuit::Hearts, 6},
                                 {CardSuit::Hearts, 12}, {CardSuit::Diamonds, 2}, {CardSuit::Diamonds, 4},
                                 {CardSuit::Spades, 11}};
constexpr Face UnderTheJack = {CardSuit::Diamonds, 8};

bool Is(const Card& card, Face face) {
    return card.Suit() == face.Suit && Harrowdeck::Core::ToInt(card.Rank()) == 1 << (face.Rank - 1);
}

// The piles of a fresh deal: the tableaux in deal order (holding 1 to 7 cards), the stock (the rest)
// and the foundations (empty, the four ids under the tableaux').
struct Piles {
    std::vector<int> Tableaux;
    int Stock = -1;
    std::vector<int> Foundations;
};

std::optional<Piles> DealtPiles(const std::vector<Card>& cards) {
    std::map<int, std::size_t> sizes;
    for (const Card& card : cards) ++sizes[card.ParentId()];
    Piles piles;
    for (const auto& [id, size] : sizes) {
        if (size <= Tableaux) {
            piles.Tableaux.push_back(id);
        } else {
            piles.Stock = id;
        }
    }
    if (piles.Tableaux.size() != Tableaux || piles.Stock < 0) return std::nullopt;
    for (std::size_t i = 0; i < Tableaux; ++i) {
        if (sizes[piles.Tableaux[i]] != i + 1) return std::nullopt;
    }
    if (piles.Tableaux.front() < 4) return std::nullopt;
    for (int id = piles.Tableaux.front() - 4; id < piles.Tableaux.front(); ++id) piles.Foundations.push_back(id);
    return piles;
}

void Place(Card& card, int pile, std::size_t place, bool opened) {
    card.SetParentId(pile);
    card.SetPlace(static_cast<int>(place));
    card.SetOpened(opened);
}

// Moves the cards onto the tableaux as the header says; with `toStock` the last pile's two cards go
// to the stock instead.
bool LayOut(std::vector<Card>& cards, const Piles& dealt, bool toStock) {
    const std::vector<int>& tableaux = dealt.Tableaux;
    std::vector<std::vector<Card*>> piles(Tableaux);
    std::vector<Card*> rest;
    Card* tops[Tableaux] = {};
    Card* under = nullptr;
    for (Card& card : cards) {
        const auto top = std::find_if(std::begin(Tops), std::end(Tops), [&](Face f) { return Is(card, f); });
        if (top != std::end(Tops)) {
            tops[top - std::begin(Tops)] = &card;
        } else if (Is(card, UnderTheJack)) {
            under = &card;
        } else {
            rest.push_back(&card);
        }
    }
    if (under == nullptr || std::find(std::begin(tops), std::end(tops), nullptr) != std::end(tops)) return false;
    for (std::size_t i = 0; i < rest.size(); ++i) piles[i % (Tableaux - 1)].push_back(rest[i]);
    piles.back().push_back(under);
    for (std::size_t i = 0; i < Tableaux; ++i) piles[i].push_back(tops[i]);
    if (toStock) {
        // Face down in the stock, the jack on top: the next card it turns.
        for (std::size_t place = 0; place < piles.back().size(); ++place)
            Place(*piles.back()[place], dealt.Stock, place, false);
        piles.back().clear();
    }
    for (std::size_t i = 0; i < Tableaux; ++i) {
        for (std::size_t place = 0; place < piles[i].size(); ++place)
            Place(*piles[i][place], tableaux[i], place, place + 1 == piles[i].size());
    }
    return true;
}

// Every card on its suit's foundation, ace first, but for the Q♠ alone on the first tableau and the K♠
// alone on the last, both face up.
bool LayOutWon(std::vector<Card>& cards, const Piles& dealt) {
    constexpr CardSuit Suits[] = {CardSuit::Spades, CardSuit::Hearts, CardSuit::Clubs, CardSuit::Diamonds};
    for (Card& card : cards) {
        if (Is(card, {CardSuit::Spades, 12}) || Is(card, {CardSuit::Spades, 13})) {
            Place(card, Is(card, {CardSuit::Spades, 12}) ? dealt.Tableaux.front() : dealt.Tableaux.back(), 0, true);
            continue;
        }
        const auto suit = std::find(std::begin(Suits), std::end(Suits), card.Suit());
        if (suit == std::end(Suits)) return false;
        int rank = 0;
        while (rank < 13 && !Is(card, {card.Suit(), rank + 1})) ++rank;
        if (rank == 13) return false;
        Place(card, dealt.Foundations[static_cast<std::size_t>(suit - std::begin(Suits))],
              static_cast<std::size_t>(rank), true);
    }
    return true;
}

int Run(const Options& options) {
    Quillfern::LocalData::LocalStorageServices services;
    services.PersistentDataPath = options.DataDir.string();
    Quillfern::LocalData::LocalStorage storage(Quillfern::LocalData::LocalStorageConfig::Create(1), services);
    Data::LocalStorageSaveFiles files(storage.IO());
    Data::RecordingReporter reporter;
    Data::SerializedDataProvider provider((options.DataDir / "save").string(), Data::SerializerWrapper(reporter.Lazy()),
                                          files, reporter.Lazy());
    std::optional<Data::GameSave> save = provider.TryGetValue<Data::GameSave>(options.Key);
    if (!save || !save->Stats) {
        std::fprintf(stderr, "stuck_game_save: no saved game under \"%s\" in %s\n", options.Key.c_str(),
                     options.DataDir.string().c_str());
        return 1;
    }
    std::vector<Card> cards;
    for (std::int32_t saved : save->Cards) cards.push_back(*Card::GetCard(saved));
    const auto piles = DealtPiles(cards);
    const bool laidOut =
        cards.size() == 52 && piles &&
        (options.Kind == Layout::Won ? LayOutWon(cards, *piles) : LayOut(cards, *piles, options.Kind == Layout::Stock));
    if (!laidOut) {
        std::fprintf(stderr, "stuck_game_save: the saved game is not a fresh deal of 52 cards on seven tableaux\n");
        return 1;
    }
    save->Cards.clear();
    for (const Card& card : cards) save->Cards.push_back(card.GetSerializedData());
    // No history to take back, and nothing scored yet on the new piles.
    save->Moves.clear();
    save->CardsIndexesWithScore.clear();
    save->GameWasStarted = true;
    if (options.JokersUsed) save->Stats->JokersCount = *options.JokersUsed;
    provider.SetValue<Data::GameSave>(options.Key, *save);
    for (const Data::HandledReport& r : reporter.Reports)
        std::fprintf(stderr, "stuck_game_save: %s: %s: %s\n", r.Source.c_str(), r.Object.c_str(), r.Message.c_str());
    if (!provider.LastWriteSucceeded() || !reporter.Reports.empty()) return 1;
    const char* how = options.Kind == Layout::Won     ? "two moves from won"
                      : options.Kind == Layout::Stock ? "with the stock as its only move"
                                                      : "one move from stuck";
    std::printf("laid out the saved game in %s %s\n", options.DataDir.string().c_str(), how);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return Usage(("no value after " + arg).c_str());
        const std::string value = argv[++i];
        if (arg == "--data-dir") {
            options.DataDir = value;
        } else if (arg == "--key") {
            if (value.empty()) return Usage("--key takes a save key");
            options.Key = value;
        } else if (arg == "--jokers-used") {
            char* end = nullptr;
            const long n = std::strtol(value.c_str(), &end, 10);
            if (end == value.c_str() || *end != '\0' || n < 0 || n > 1000)
                return Usage("--jokers-used takes 0 to 1000");
            options.JokersUsed = static_cast<int>(n);
        } else if (arg == "--layout") {
            if (value == "stuck") {
                options.Kind = Layout::Stuck;
            } else if (value == "stock") {
                options.Kind = Layout::Stock;
            } else if (value == "won") {
                options.Kind = Layout::Won;
            } else {
                return Usage("--layout takes stuck, stock or won");
            }
        } else {
            return Usage(("unknown option " + arg).c_str());
        }
    }
    if (options.DataDir.empty()) return Usage("--data-dir is required");
    if (!std::filesystem::is_directory(options.DataDir)) return Usage("--data-dir names no folder");
    return Run(options);
}
