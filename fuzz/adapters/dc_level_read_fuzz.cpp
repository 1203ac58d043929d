// Fuzzes the reader of a day's deal record (container 200) from a content
// pack: any bytes give either a record of exactly 52 cards or nothing.

#include <cstdlib>
#include <string>
#include <vector>

#include "game/adapters/dailychallenge/daily_level_provider.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    std::string error;
    const auto record = Harrowdeck::Adapters::DailyChallenge::ReadDailyLevelRecord(bytes, error);
    if (record && record->CardBytes.size() != 52) std::abort();
    return 0;
}
