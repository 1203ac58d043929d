#include "sdk/dailychallenge/data/daily_challenge_data_provider.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "sdk/core/app/application_utils.h"
#include "sdk/dailychallenge/analytics/daily_challenge_analytics.h"
#include "sdk/dailychallenge/core/constants.h"
#include "sdk/dailychallenge/records/daily_challenge_serializer.h"

namespace Quillfern::DailyChallenge {

namespace fs = std::filesystem;

namespace {

// Writes all bytes, replacing the file; false with the reason.
bool WriteAll(const std::string& path, const std::vector<uint8_t>& bytes, std::string& reason) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        reason = "can't open for writing";
        return false;
    }
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
        reason = "write failed";
        return false;
    }
    return true;
}

}  // namespace

DailyChallengeDataProvider::DailyChallengeDataProvider()
    : _cachePath((fs::path(Core::ApplicationUtils::OpsSaveDirectory()) / Constants::PackageId).string()) {}

std::string DailyChallengeDataProvider::GetPath(std::string_view name) const {
    return (fs::path(_cachePath) / std::string(name)).string();
}

std::optional<std::vector<uint8_t>> DailyChallengeDataProvider::ReadDataFromFile(std::string_view name) const {
    const std::string path = GetPath(name);
    std::error_code ec;
    if (!fs::exists(path, ec)) return std::nullopt;
    std::vector<uint8_t> bytes;
    bool readable = fs::is_regular_file(path, ec);
    if (readable) {
        std::ifstream in(path, std::ios::binary);
        if (in) bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        readable = in.is_open() && !in.bad();
    }
    if (!readable) {
        Analytics::SendGameHandledException(name, GameHandledException::read_exception, std::nullopt,
                                            "can't read file");
        return std::nullopt;
    }
    if (bytes.empty()) {
        Analytics::SendGameHandledException(name, GameHandledException::read_exception, std::nullopt, "empty file");
        return std::nullopt;
    }
    return bytes;
}

bool DailyChallengeDataProvider::CheckDirectory() const {
    std::string error;
    return Core::ApplicationUtils::CreateDirectory(_cachePath, error);
}

bool DailyChallengeDataProvider::SetDataToFile(const std::vector<uint8_t>& bytes, std::string_view name) const {
    if (!CheckDirectory()) {
        Analytics::SendGameHandledException(Constants::PackageId, GameHandledException::write_exception, std::nullopt,
                                            "Can't create module directory");
        return false;
    }
    if (bytes.empty()) return true;
    const std::string path = GetPath(name);
    std::string reason;
    if (WriteAll(path, bytes, reason)) return true;
    Analytics::SendGameHandledException(name, GameHandledException::write_exception, std::nullopt, reason);
    std::error_code ec;
    fs::remove(path, ec);
    if (!WriteAll(path, bytes, reason)) {
        Analytics::SendGameHandledException(name, GameHandledException::write_exception, std::nullopt, reason);
    }
    return false;
}

template <typename R>
std::optional<R> DailyChallengeDataProvider::Decode(std::string_view name, std::optional<R> fallback) const {
    const auto bytes = ReadDataFromFile(name);
    if (!bytes) return fallback;
    std::optional<R> record;
    Serializer::SerializerError error;
    if (!DailyChallengeSerializer::TryDeserialize(*bytes, record, error) || !record) {
        Analytics::SendGameHandledException(name, GameHandledException::parse_error, std::nullopt, error.Message);
        return fallback;
    }
    return record;
}

std::optional<DailyChallengeModuleDataModel> DailyChallengeDataProvider::GetModuleData(
    std::optional<DailyChallengeModuleDataModel> fallback) const {
    return Decode(Constants::ModuleDataFile, std::move(fallback));
}

std::optional<DailyChallengeBackendDataModel> DailyChallengeDataProvider::GetBackendData(
    std::optional<DailyChallengeBackendDataModel> fallback) const {
    auto data = Decode(Constants::ResourcesManagerDataFile, std::move(fallback));
    if (data && data->Response) data->Response->PrepareDictionary();
    return data;
}

std::optional<DailyChallengeCacheManagerDataModel> DailyChallengeDataProvider::GetCacheManagerData(
    std::optional<DailyChallengeCacheManagerDataModel> fallback) const {
    return Decode(Constants::CacheManagerDataFile, std::move(fallback));
}

}  // namespace Quillfern::DailyChallenge
