// Writes the daily challenge's content: a pack per calendar month with a deal
// record for each of its days, as the stand-in server serves them and as the
// app ships them, and the packaged content list naming the twelve months of
// 2024 as repeating content.
//
//   pack_daily_content --repo DIR

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <zlib.h>

#include "engine/core/date_time.h"
#include "game/rules/deals/deal_generator.h"
#include "game/save/records/record_codecs.h"
#include "sdk/dailychallenge/core/date_time_extensions.h"
#include "sdk/dailychallenge/packs/daily_challenge_resources_provider.h"
#include "sdk/dailychallenge/records/daily_challenge_backend_models.h"
#include "sdk/net/qfr/qfr_package_writer.h"

namespace {

namespace fs = std::filesystem;
namespace DC = Quillfern::DailyChallenge;
using Harrowdeck::Core::GameDataProvider::DealGenerator;

// The level package's seed: a day's deal is the package's deal of its level id.
constexpr unsigned long long LevelSeed = 20201000ULL;
constexpr int FirstLevelId = 5000;
// Packs are named by file id in the app's cache; month m is 2000 + m.
constexpr std::uint32_t FirstFileId = 2000;
constexpr std::uint32_t UpdatedAt = 1735000000;
constexpr int Year = 2024;  // a leap year: February's pack has 29 days

int DaysIn(int month) {
    static constexpr int days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return days[month - 1];
}

bool Write(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// The month's pack: "level_{month}_{day}" holds the day's deal record.
bool MonthPack(int month, std::vector<std::uint8_t>& pack) {
    Quillfern::QFR::QfrPackageWriter writer;
    for (int day = 1; day <= DaysIn(month); ++day) {
        Harrowdeck::Core::Data::HarrowdeckDCLevel level;
        level.LevelId = FirstLevelId + (month - 1) * 31 + day;
        const auto deal = DealGenerator::Deal(LevelSeed + static_cast<unsigned long long>(level.LevelId));
        level.CardBytes.assign(deal.begin(), deal.end());
        std::vector<std::uint8_t> record;
        Quillfern::Serializer::SerializerError error;
        if (!Quillfern::Serializer::GeneratedContainer<
                Harrowdeck::Core::Data::HarrowdeckDCLevel>::SerializeContainerSafe(level, record, error)) {
            std::fprintf(stderr, "level_%d_%d: %s\n", month, day, error.Message.c_str());
            return false;
        }
        writer.AddResource(DC::DailyChallengeResourcesProvider::LevelAssetName(Engine::DateTime(Year, month, day)),
                           std::move(record));
    }
    auto built = writer.Build(Quillfern::QFR::QFRDataType::TYPE_COMPRESSED);
    if (!built.Ok()) {
        std::fprintf(stderr, "month %d: %s\n", month, built.ErrorMessage().c_str());
        return false;
    }
    pack = built.Value();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string repo;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--repo") == 0) repo = argv[i + 1];
    }
    if (repo.empty()) {
        std::fprintf(stderr, "usage: pack_daily_content --repo DIR\n");
        return 2;
    }
    const fs::path root(repo);
    const fs::path served = root / "devserver/fixtures/dailychallenge/packs";
    const fs::path shipped = root / "data/Quillfern/com.quillfern.dailychallenge/android/release";
    DC::DailyChallengeBackendResponseModel response;
    response.IsRepeatable = true;
    for (int month = 1; month <= 12; ++month) {
        std::vector<std::uint8_t> pack;
        if (!MonthPack(month, pack)) return 1;
        const std::uint32_t fileId = FirstFileId + static_cast<std::uint32_t>(month);
        const std::string url = fmt::format("packs/month_{:02}.qfr", month);
        if (!Write(root / "devserver/fixtures/dailychallenge" / url, pack) ||
            !Write(shipped / std::to_string(fileId), pack)) {
            std::fprintf(stderr, "cannot write the pack of month %d\n", month);
            return 1;
        }
        DC::DailyChallengeBackendContentModel content;
        content.Date = DC::DateTimeExtensions::ToUnixTimestamp(Engine::DateTime(Year, month, 1));
        content.FileId = fileId;
        // The month's cup, as the stand-in's awards catalogue numbers them.
        content.AwardId = static_cast<std::uint32_t>(Year * 100 + month);
        content.UpdatedAt = UpdatedAt;
        response.Content.push_back(content);
        DC::DailyChallengeBackendFileModel file;
        file.FileId = fileId;
        file.Url = url;
        file.Crc = static_cast<std::uint32_t>(crc32(0L, pack.data(), static_cast<uInt>(pack.size())));
        file.UpdatedAt = UpdatedAt;
        response.Files.push_back(file);
        std::printf("month %2d: file %u, crc %u, %zu bytes\n", month, fileId, file.Crc, pack.size());
    }
    std::vector<std::uint8_t> list;
    Quillfern::Serializer::SerializerError error;
    if (!Quillfern::Serializer::GeneratedContainer<DC::DailyChallengeBackendResponseModel>::SerializeContainerSafe(
            response, list, error) ||
        !Write(root / "data/dailychallenge/local_content.bin", list)) {
        std::fprintf(stderr, "cannot write the packaged content list: %s\n", error.Message.c_str());
        return 1;
    }
    return 0;
}
