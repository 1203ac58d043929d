/*
 * Builds the text keys that name the save slots; the same input has to give the same text each
 * time, or a stored save is no longer found under its key.
 */
#include "game/session/core/game_save_key_provider.h"

#include <ctime>

namespace Harrowdeck::Session {

std::string GameSaveKeyProvider::GetLiveOpsSaveKey(std::int32_t levelPackId, const std::string& levelId,
                                                   std::int32_t levelNumber) const {
    return "Event_" + std::to_string(levelPackId) + "_" + levelId + "_" + std::to_string(levelNumber);
}

std::string GameSaveKeyProvider::GetEventCoreSaveKey(std::uint32_t eventId, const std::string& levelId,
                                                     std::uint32_t levelNumber) const {
    return "Event_" + std::to_string(eventId) + "_" + levelId + "_" + std::to_string(levelNumber);
}

std::string GameSaveKeyProvider::GetDailySaveKey(const SaveDate& date) const {
    return "Daily_" + std::to_string(MidnightUnixSeconds(date));
}

std::int64_t GameSaveKeyProvider::MidnightUnixSeconds(const SaveDate& date) {
    // std::tm counts years from 1900 and months from 0, so 26 December 2026 becomes 126, 11 and
    // 26. The -1 leaves it to mktime to find out whether daylight saving applies on that date.
    std::tm tm{};
    tm.tm_year = date.Date.Year - 1900;
    tm.tm_mon = date.Date.Month - 1;
    tm.tm_mday = date.Date.Day;
    tm.tm_isdst = -1;
    return static_cast<std::int64_t>(date.IsUtc ? timegm(&tm) : mktime(&tm));
}

}  // namespace Harrowdeck::Session
