// Adds a claimed award to the awards a data folder keeps, not yet looked at,
// for the real-window tests: the awards module's save file (written by the
// game on its first start) gets the award as the game records one the player
// has just won, and the game counts it as unwatched on its next start.
//
//   awards_save --data-dir DIR [--event-award ID]
//
// `--event-award ID` is the event award's catalog id (2001 by default, the
// stand-in catalogue's first event award). The file is read and written with
// the module's own serializer. Exit status 0 once written, 1 when the folder
// holds no awards file or the id is stored already (with a line saying why),
// 2 for a bad command line.

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "sdk/awards/core/lists/award_registration.h"
#include "sdk/awards/formats/containers/awards_data_models_serializer.h"

namespace {

using Quillfern::Awards::AwardRegistration;
using Quillfern::Awards::DataModels::AwardsDataModel;
using Quillfern::Awards::DataModels::AwardsDataModelsSerializer;

struct Options {
    std::filesystem::path DataDir;
    std::uint32_t EventAward = 2001;
};

int Usage(const char* why) {
    std::fprintf(stderr, "awards_save: %s\nusage: awards_save --data-dir DIR [--event-award ID]\n", why);
    return 2;
}

std::optional<Options> Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return std::nullopt;
        if (arg == "--data-dir") {
            options.DataDir = argv[++i];
        } else if (arg == "--event-award") {
            char* end = nullptr;
            const unsigned long id = std::strtoul(argv[++i], &end, 10);
            if (!end || *end != '\0' || id == 0 || id > 0xFFFFFFFFul) return std::nullopt;
            options.EventAward = static_cast<std::uint32_t>(id);
        } else {
            return std::nullopt;
        }
    }
    if (options.DataDir.empty()) return std::nullopt;
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = Parse(argc, argv);
    if (!options) return Usage("bad command line");
    // Where the game keeps the awards module's save file inside its data folder.
    const auto path = options->DataDir / "save" / "ops" / "com.quillfern.awards" / "ModuleData";
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "awards_save: no awards file at %s\n", path.c_str());
        return 1;
    }
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    in.close();
    std::optional<AwardsDataModel> data;
    if (!AwardsDataModelsSerializer::TryDeserialize(bytes, data) || !data) {
        std::fprintf(stderr, "awards_save: the awards file at %s does not read\n", path.c_str());
        return 1;
    }
    const auto now = static_cast<std::uint64_t>(std::time(nullptr));
    if (!AwardRegistration::ClaimAwardInternal(*data, options->EventAward,
                                               Quillfern::Awards::DataTypes::AwardType::Event, false, now, false,
                                               std::nullopt)) {
        std::fprintf(stderr, "awards_save: award %u is stored already\n", options->EventAward);
        return 1;
    }
    const auto written = AwardsDataModelsSerializer::Serialize(*data);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(written.data()), static_cast<std::streamsize>(written.size()));
    if (!out) {
        std::fprintf(stderr, "awards_save: cannot write %s\n", path.c_str());
        return 1;
    }
    return 0;
}
