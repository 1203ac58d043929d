// Writes the level package "KlondikeLevels": one 52-byte deal record per
// level id 1..count, resource "klondike_level_{id}", deal of id i = the
// seeded deal (seed + i) of DealGenerator.
//
//   klondike_level_packer --output KlondikeLevels.qfr [--count 27334] [--seed 20201000]

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "game/rules/deals/deal_generator.h"
#include "sdk/net/qfr/qfr_package_writer.h"

int main(int argc, char** argv) {
    std::string output;
    long count = 27334;
    unsigned long long seed = 20201000ULL;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--output") == 0)
            output = argv[i + 1];
        else if (std::strcmp(argv[i], "--count") == 0)
            count = std::strtol(argv[i + 1], nullptr, 10);
        else if (std::strcmp(argv[i], "--seed") == 0)
            seed = std::strtoull(argv[i + 1], nullptr, 10);
    }
    if (output.empty() || count < 1) {
        std::fprintf(stderr, "usage: klondike_level_packer --output FILE [--count N] [--seed S]\n");
        return 2;
    }
    Quillfern::QFR::QfrPackageWriter writer;
    writer.AddCategory("", static_cast<std::uint16_t>(count > 65535 ? 65535 : count));
    for (long id = 1; id <= count; ++id) {
        writer.AddResource(
            "klondike_level_" + std::to_string(id),
            Harrowdeck::Core::GameDataProvider::DealGenerator::Deal(seed + static_cast<unsigned long long>(id)));
    }
    auto written = writer.Write(output, Quillfern::QFR::QFRDataType::TYPE_UNCOMPRESSED);
    if (!written.Ok()) {
        std::fprintf(stderr, "%s\n", written.ErrorMessage().c_str());
        return 1;
    }
    return 0;
}
