#pragma once
// The keys of the save slots: "Random" (random and high-score games share
// it), "Daily_<unix seconds of the date's midnight>", "Event_<pack or event
// id>_<level id>_<level number>" and "tutorial".

#include <cstdint>
#include <string>

#include "game/session/ports/local_clock.h"

namespace Harrowdeck::Session {

// A calendar date and whether it is meant in UTC or in the device's zone.
struct SaveDate {
    LocalDate Date;
    bool IsUtc = false;
};

class GameSaveKeyProvider {
public:
    static constexpr const char* RandomKey = "Random";
    static constexpr const char* TutorialKey = "tutorial";

    [[nodiscard]] std::string GetRandomSaveKey() const { return RandomKey; }
    [[nodiscard]] std::string GetHighScoreSaveKey() const { return RandomKey; }
    [[nodiscard]] std::string GetLiveOpsSaveKey(std::int32_t levelPackId, const std::string& levelId,
                                                std::int32_t levelNumber) const;
    [[nodiscard]] std::string GetEventCoreSaveKey(std::uint32_t eventId, const std::string& levelId,
                                                  std::uint32_t levelNumber) const;
    // Midnight of the date, local unless the date is UTC, in Unix seconds.
    [[nodiscard]] std::string GetDailySaveKey(const SaveDate& date) const;
    [[nodiscard]] static std::int64_t MidnightUnixSeconds(const SaveDate& date);
};

}  // namespace Harrowdeck::Session
