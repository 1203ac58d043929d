/*
 * Rewrites JSON cache records in place as binary ones, under the same file names. MigrateToBinary
 * hands the runner a single step that takes the meta files first and the coord file second, with a
 * tag file to show that it is done. Each file is read, checked, serialized and replaced on its
 * own, so a failure in one does not hold up the others.
 */
#include "sdk/net/vexa/cache_migration.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "sdk/core/migration/migration_runner.h"
#include "sdk/net/vexa/vexa_facade.h"

namespace Quillfern::VEXA {

namespace fs = std::filesystem;
using CacheFiles::EndsWith;
using CacheFiles::ReadFile;
using CacheFiles::WriteFileAtomically;

Migration::Migration(std::string cacheFolder, Analytics& analytics)
    : _folder(std::move(cacheFolder)), _analytics(analytics) {}

void Migration::Report(const std::string& object, const std::string& message) {
    CacheFiles::Log(message);
    _analytics.SendGameHandledExceptionMainTread(GameHandledException::migration_exeption, object, message);
}

void Migration::MigrateToBinary() {
    // The tag ends in ".qfm" like a meta, so it must be written after the meta pass:
    // MigrateMetaFiles would pick it up, find it empty and have it deleted.
    const std::string tag = _folder + _MigrationFlagName + CachePaths::QuillfernMetaFormat;
    // One step, marked by the tag file.
    Core::MigrationRunner steps(
        {[&](const Core::MigrationStep&) {
             std::error_code ec;
             return fs::exists(tag, ec);
         },
         [&](const Core::MigrationStep&) {
             CacheActions::DoSafely([&] { WriteFileAtomically(tag, {}); }, _analytics,
                                    GameHandledException::migration_exeption, _MigrationFlagName);
         }},
        [this](const Core::MigrationStep& step, const std::string& message) { Report(step.Target, message); });
    // The step returns true even when single files failed, since MigrateMeta and MigrateCoord deal
    // with such failures themselves.
    steps.Add({"cache to binary", _MigrationFlagName, [this] {
                   MigrateMetaFiles();
                   MigrateCoord();
                   return true;
               }});
    steps.Run();
}

void Migration::MigrateMetaFiles() {
    std::error_code ec;
    if (!fs::is_directory(_folder, ec)) {
        fs::create_directories(_folder, ec);
        return;
    }
    // Paths are gathered before any work, because MigrateMeta deletes and replaces files, and
    // whether a running directory walk sees such changes is not specified.
    std::vector<std::string> metas;
    for (auto it = fs::recursive_directory_iterator(_folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        // A separate error code: a failed type check skips this entry, whereas an error in ec
        // would end the walk.
        std::error_code kind;
        if (it->is_regular_file(kind) && EndsWith(it->path().string(), CachePaths::QuillfernMetaFormat)) {
            metas.push_back(it->path().string());
        }
    }
    for (const auto& path : metas) MigrateMeta(path);
}

std::optional<CachedResourceMeta> Migration::TryGetMetaV1(const std::string& path) {
    const auto bytes = ReadFile(path, CachePaths::MaxRecordBytes);
    // An unreadable, oversized or empty file ends as a null JSON value, and broken JSON as a
    // discarded one without an exception, so the single is_object test rejects them all.
    const std::string text = bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
    const auto json = text.empty() ? nlohmann::json() : nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        Report(CachePaths::GetResourceIdByMetaPath(path), "Incorrect meta: " + path + ". Meta: " + text);
        std::error_code ec;
        fs::remove(path, ec);
        if (ec) {
            _analytics.SendGameHandledExceptionMainTread(GameHandledException::migration_exeption, path, ec.message());
        }
        return std::nullopt;
    }
    // A field that is absent or has another JSON type keeps its default: ExpirationSeconds 3600 is
    // taken, 3600.5 or "3600" is not.
    CachedResourceMeta old;
    if (json.contains("ETag") && json["ETag"].is_string()) old.ETag = json["ETag"].get<std::string>();
    if (json.contains("ExpirationSeconds") && json["ExpirationSeconds"].is_number_integer()) {
        old.ExpirationSeconds = json["ExpirationSeconds"].get<std::int32_t>();
    }
    if (json.contains("LastAccessTimeUtc") && json["LastAccessTimeUtc"].is_string()) {
        old.LastAccessTimeUtc = json["LastAccessTimeUtc"].get<std::string>();
    }
    return old;
}

void Migration::MigrateMeta(const std::string& path) {
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        return;
    }
    const auto old = TryGetMetaV1(path);
    if (!old) {
        return;
    }
    CacheActions::DoSafely(
        [&] {
            // Serializing comes before the write, so a record that cannot be serialized leaves the
            // JSON file untouched; the throw hands the message to DoSafely.
            auto binary = VEXAFacade::TrySerialize(old->ToMetaV2());
            if (!binary.Ok()) throw std::runtime_error(binary.ErrorMessage());
            WriteFileAtomically(path, binary.Value());
        },
        _analytics, GameHandledException::migration_exeption, CachePaths::GetResourceIdByMetaPath(path));
}

void Migration::MigrateCoord() {
    const std::string coord = _folder + CachePaths::CoordCacheFileName;
    std::error_code ec;
    if (!fs::exists(coord, ec)) {
        return;
    }
    const auto bytes = ReadFile(coord, CachePaths::MaxRecordBytes);
    const auto json = bytes ? nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false) : nlohmann::json();
    if (!json.is_object()) {
        return;
    }
    CacheActions::DoSafely(
        [&] {
            CoordContentResponseModel old;
            if (json.contains("cdn") && json["cdn"].is_array()) {
                old.cdn = std::vector<std::string>{};
                for (const auto& c : json["cdn"]) {
                    if (c.is_string()) old.cdn->push_back(c.get<std::string>());
                }
            }
            auto binary = VEXAFacade::TrySerialize(old.ToV2());
            if (!binary.Ok()) throw std::runtime_error(binary.ErrorMessage());
            WriteFileAtomically(coord, binary.Value());
        },
        _analytics, GameHandledException::migration_exeption, coord);
}

}  // namespace Quillfern::VEXA
