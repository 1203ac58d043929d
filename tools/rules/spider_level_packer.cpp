// Writes the level package "SpiderLevels": one 104-byte deal record per level
// number 1..count, resource "spider_level_{n}". Level n deals two decks in the
// suits of its run (SpiderLevelsConstants::GetSuits: one suit is spades, two
// suits spades and hearts), shuffled by the seeded deal (seed + n) of
// DealGenerator.
//
//   spider_level_packer --output SpiderLevels.qfr [--count 17603] [--seed 20211000]

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "game/rules/deals/deal_generator.h"
#include "game/save/level_constants.h"
#include "sdk/net/qfr/qfr_package_writer.h"

int main(int argc, char** argv) {
    using Harrowdeck::Core::Data::SpiderLevelsConstants;
    std::string output;
    long count = SpiderLevelsConstants::Total1SuitsLevels + SpiderLevelsConstants::Total2SuitsLevels +
                 SpiderLevelsConstants::Total4SuitsLevels;
    unsigned long long seed = 20211000ULL;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--output") == 0)
            output = argv[i + 1];
        else if (std::strcmp(argv[i], "--count") == 0)
            count = std::strtol(argv[i + 1], nullptr, 10);
        else if (std::strcmp(argv[i], "--seed") == 0)
            seed = std::strtoull(argv[i + 1], nullptr, 10);
    }
    if (output.empty() || count < 1) {
        std::fprintf(stderr, "usage: spider_level_packer --output FILE [--count N] [--seed S]\n");
        return 2;
    }
    Quillfern::QFR::QfrPackageWriter writer;
    writer.AddCategory("", static_cast<std::uint16_t>(count > 65535 ? 65535 : count));
    for (long level = 1; level <= count; ++level) {
        const auto suits = SpiderLevelsConstants::GetSuits(static_cast<std::int32_t>(level));
        writer.AddResource("spider_level_" + std::to_string(level),
                           Harrowdeck::Core::GameDataProvider::DealGenerator::SpiderDeal(
                               seed + static_cast<unsigned long long>(level), suits));
    }
    auto written = writer.Write(output, Quillfern::QFR::QFRDataType::TYPE_UNCOMPRESSED);
    if (!written.Ok()) {
        std::fprintf(stderr, "%s\n", written.ErrorMessage().c_str());
        return 1;
    }
    return 0;
}
