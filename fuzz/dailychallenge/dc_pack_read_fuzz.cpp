// Fuzzes the reading of an asset from a month pack file: the bytes are
// written as a pack and the day and month assets are asked for.

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "sdk/dailychallenge/packs/daily_challenge_resources_provider.h"
#include "sdk/net/qfr/qfr_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Quillfern::DailyChallenge::DailyChallengeResourcesProvider;
    static const std::string path =
        (std::filesystem::temp_directory_path() / ("dc_pack_fuzz_" + std::to_string(getpid()))).string();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    for (const char* name : {"level_3_7", "levels"}) {
        (void)DailyChallengeResourcesProvider::GetResourceBytes(path, Quillfern::QFR::HashValue::Hash(name));
    }
    return 0;
}
