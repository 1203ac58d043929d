/*
 * Turns a save record into a single line by streaming its fields in a fixed order. Enumerated
 * fields are stored as plain integers, so each goes through one of two NameOf overloads: one looks
 * in a local table, the other calls the rules engine's ToString. Both check the range first.
 */
#include "game/session/storage/game_save_text.h"

#include <array>
#include <sstream>

#include "game/rules/model/card_enums.h"
#include "game/rules/model/game_stats.h"

namespace Harrowdeck::Session {

namespace {

// The name at `value` of a dense enumeration from 0, else the number.
template <std::size_t N>
std::string NameOf(std::int32_t value, const std::array<const char*, N>& names) {
    // N comes from the table itself, so the bound follows its length: with the three Results, 1
    // gives "Won", while 3 and -1 give "3" and "-1".
    if (value >= 0 && static_cast<std::size_t>(value) < N) return names[static_cast<std::size_t>(value)];
    return std::to_string(value);
}

// The name the rules engine gives `value` of an enumeration with `count`
// values from 0, else the number.
template <typename E>
std::string NameOf(std::int32_t value, std::int32_t count, const char* (*name)(E)) {
    // The check runs before the cast, so name only sees values below count; the caller must keep
    // count equal to the enumeration's size.
    if (value >= 0 && value < count) return name(static_cast<E>(value));
    return std::to_string(value);
}

// Needed because a stream prints a bool as 1 or 0 by default.
const char* Bool(bool value) {
    return value ? "True" : "False";
}

}  // namespace

std::string ToLogText(const Core::Data::GameSave& save) {
    // A name's position is the stored number, so reordering a table would mislabel existing saves.
    static constexpr std::array<const char*, 3> Results{"NoResult", "Won", "Lost"};
    static constexpr std::array<const char*, 6> ScoreModes{"Standard",  "Vegas",  "Prank",
                                                           "HighScore", "Spider", "SpiderHighScore"};
    static constexpr std::array<const char*, 5> Difficulties{"Easy", "Medium", "Hard", "Expert", "None"};
    std::ostringstream text;
    text << "GameType = " << NameOf<Core::GameType>(save.GameType, 7, &Core::ToString) << ", SaveKey = " << save.SaveKey
         << ", GameResult = " << NameOf(save.ResultInt, Results) << ", LevelNumber = " << save.LevelNumber
         << ", DrawMode = " << NameOf<Core::DrawMode>(save.DrawModeInt, 3, &Core::ToString)
         << ", ScoreMode = " << NameOf(save.ScoreModeInt, ScoreModes)
         << ", GameMode = " << NameOf<Core::GameMode>(save.GameModeInt, 8, &Core::ToString)
         << ", Progress = " << save.Progress << ", Stats = " << (save.Stats ? save.Stats->ToString() : std::string())
         << ", GameStartPlacement = " << save.GameStartPlacement << ", GameWasStarted = " << Bool(save.GameWasStarted)
         << ", StartEventSent = " << Bool(save.StartEventSent)
         << ", DifficultGame = " << NameOf(save.DifficultyInt, Difficulties);
    return text.str();
}

}  // namespace Harrowdeck::Session
