// Reads arbitrary text as every legacy value the migrations take from the
// host's key/value store (tournament, cached resources, last request, last
// answer, both forms of saved games) and as an award id. Any crash,
// sanitizer report or hang is a fault, and so is a saved game taken over
// that the queue would not send.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "sdk/tournaments/migration/legacy_records.h"
#include "sdk/tournaments/progress/saved_games_provider.h"

using namespace Quillfern::Tournaments;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)Legacy::ReadTournamentId(text);
    (void)Legacy::ReadCachedResources(text);
    (void)Legacy::ReadLastRequest(text);
    (void)Legacy::ReadResponse(text);
    (void)Legacy::ParseAwardId(text);
    std::string error;
    for (const auto& games : {Legacy::ReadSavedGamesV0(text), Legacy::ReadSavedGamesV1(text, error)}) {
        if (!games) continue;
        for (const auto& game : *games) {
            if (!SavedGamesProvider::IsValid(game)) __builtin_trap();
        }
    }
    return 0;
}
