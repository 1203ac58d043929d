#pragma once
// Migration: converts, once per install, the cache that older versions left
// in JSON (meta records and the CDN list) to the binary records. The tag file
// "migrated_to_binary.qfm" marks it done. A meta that does not read is
// reported and deleted; a CDN list that does not read stays as it is (its
// reader refuses it later).

#include <optional>
#include <string>

#include "sdk/net/vexa/cache_files.h"
#include "sdk/net/vexa/records/vexa_records.h"

namespace Quillfern::VEXA {

class Migration {
public:
    static constexpr const char* _MigrationFlagName = CachePaths::MigrationFlagName;

    // cacheFolder ends with "/".
    Migration(std::string cacheFolder, Analytics& analytics);

    // Everything below, unless the tag file exists; then writes the tag.
    void MigrateToBinary();
    // Every "*.qfm" of the folder and its sub-folders; creates a missing folder.
    void MigrateMetaFiles();
    // Rewrites one JSON meta as a binary record (Crc 0); deletes it when it does not read.
    void MigrateMeta(const std::string& path);
    // Rewrites a JSON "coord" as a binary record.
    void MigrateCoord();
    // The older JSON meta in the file; nothing (reported, file deleted) when it does not read.
    std::optional<CachedResourceMeta> TryGetMetaV1(const std::string& path);

private:
    void Report(const std::string& object, const std::string& message);

    std::string _folder;
    Analytics& _analytics;
};

}  // namespace Quillfern::VEXA
