/*
 * Turns values of the rules engine's enums into fixed names, with one switch per enum type. Each
 * overload returns a pointer to a string literal, so the text lasts for the whole program and the
 * caller must not free it. No state is shared, and a value that matches no enumerator gives "?"
 * instead of an error.
 */
#include "game/rules/model/card_enums.h"

namespace Harrowdeck::Core {

// There is no default label, so a compiler that checks enum switches can report a new enumerator
// that has no case here.
const char* ToString(CardRank rank) {
    switch (rank) {
        case CardRank::None:
            return "None";
        case CardRank::A:
            return "A";
        case CardRank::R2:
            return "R2";
        case CardRank::R3:
            return "R3";
        case CardRank::R4:
            return "R4";
        case CardRank::R5:
            return "R5";
        case CardRank::R6:
            return "R6";
        case CardRank::R7:
            return "R7";
        case CardRank::R8:
            return "R8";
        case CardRank::R9:
            return "R9";
        case CardRank::R10:
            return "R10";
        case CardRank::J:
            return "J";
        case CardRank::Q:
            return "Q";
        case CardRank::K:
            return "K";
        // 8191 is the sum of the thirteen bits from A (1) to K (4096), so a mask of exactly those
        // ranks also prints as Joker.
        case CardRank::Joker:
            return "Joker";
        case CardRank::Everything:
            return "Everything";
    }
    // Reached by a mix of ranks without its own enumerator: A and R2 together are 3.
    return "?";
}

const char* ToString(CardSuit suit) {
    switch (suit) {
        case CardSuit::None:
            return "None";
        case CardSuit::Spades:
            return "Spades";
        case CardSuit::Clubs:
            return "Clubs";
        case CardSuit::Hearts:
            return "Hearts";
        case CardSuit::Diamonds:
            return "Diamonds";
    }
    // Suit masks end here too: hearts and diamonds together are 12, which matches no case.
    return "?";
}

const char* ToString(ColumnType type) {
    switch (type) {
        case ColumnType::None:
            return "None";
        case ColumnType::Foundation:
            return "Foundation";
        case ColumnType::Tableau:
            return "Tableau";
        case ColumnType::Waste:
            return "Waste";
        case ColumnType::FreeCell:
            return "FreeCell";
    }
    return "?";
}

const char* ToString(DrawMode mode) {
    switch (mode) {
        case DrawMode::Draw1:
            return "Draw1";
        case DrawMode::Draw3:
            return "Draw3";
        case DrawMode::None:
            return "None";
    }
    return "?";
}

const char* ToString(GameMode mode) {
    switch (mode) {
        case GameMode::Random:
            return "Random";
        case GameMode::Tutorial:
            return "Tutorial";
        case GameMode::HighScore:
            return "HighScore";
        case GameMode::DailyChallenge:
            return "DailyChallenge";
        case GameMode::LiveOps:
            return "LiveOps";
        case GameMode::PreparationEvent:
            return "PreparationEvent";
        case GameMode::Bramble:
            return "Bramble";
        case GameMode::StoryBook:
            return "StoryBook";
    }
    return "?";
}

}  // namespace Harrowdeck::Core
