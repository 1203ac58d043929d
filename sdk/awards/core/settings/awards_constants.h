#pragma once
// The awards module's constants: service paths and request names, header
// names, versions, storage names, the tab cross-fade timings and the keys of
// an event award's parameters. Also the medal kinds and the catalog's award
// kinds.

#include <cstdint>
#include <optional>
#include <string_view>

namespace Quillfern::Awards {

// The crown of an event award (parameter key 1).
enum class MedalSubType : std::uint16_t { None = 0, Gold = 100, Silver = 200, Bronze = 300, White = 400 };

// The catalog's award kinds; the names are the catalog's type texts.
enum class AwardBackendType : std::int32_t { liveops = 0, tournaments = 1, dc = 2 };

std::string_view EnumName(MedalSubType value);
std::string_view EnumName(AwardBackendType value);
// The kind named by a catalog type text; none for any other text.
std::optional<AwardBackendType> ParseAwardBackendType(std::string_view text);

struct Constants {
    // Paths below the two services' hosts.
    static constexpr const char* AwardsServerPath = "/api/v1/";
    static constexpr const char* UpServerPath = "/api/v2/awards";
    static constexpr const char* AwardMetaCall = "awards";
    static constexpr const char* MigrateCall = "migrate";

    static constexpr const char* QuidHeader = "x-quill-quid";
    static constexpr const char* QaidHeader = "x-quill-qaid";
    static constexpr const char* EtagHeader = "x-quill-etag";
    static constexpr const char* FromHeader = "x-quill-from";
    static constexpr const char* LanguageHeader = "accept-language";
    static constexpr const char* IfNoneMatchHeader = "If-None-Match";
    static constexpr const char* UserAgentHeader = "user-agent";
    static constexpr int NotModified = 304;

    static constexpr const char* Version160 = "1.6.0";
    static constexpr const char* Version200 = "2.0.0";
    static constexpr const char* ActualVersion = "2.2.0";
    // The module version sent in analytics and stored in migrated data.
    static constexpr const char* VersionStr = "2.2.0";

    static constexpr const char* PackageId = "com.quillfern.awards";
    static constexpr const char* PackageShortName = "awards";
    static constexpr const char* ModuleSaveFileName = "ModuleData";
    static constexpr const char* SavedCatalogFileName = "Catalog";
    static constexpr const char* MigrationGameHandledException = "Awards.MigrateTo200";
    static constexpr const char* DataKey = "AwardsManager.Data";
    static constexpr const char* SavedCatalogEtagKey = "Awards.CatalogEtag";
    static constexpr const char* SavedUserAwardsTimestampKey = "Awards.UserAwardsTimestamp";

    // Tablet tab cross-fade (seconds): the whole fade, each half, the delay
    // of the fade-in; eased in-out cubic.
    static constexpr float AnimInnerTotalDuration = 0.3f;
    static constexpr float AnimInnerChangeDuration = 0.15f;
    static constexpr float AnimInnerChangeDelay = 0.15f;

    // Catalog presentation parameters of a cup's month and year.
    static constexpr const char* DcMonth = "dc_month";
    static constexpr const char* DcYear = "dc_year";

    // Keys of an event award's parameters.
    struct AdditionalParams {
        static constexpr std::uint16_t CrownTypeKey = 1;  // MedalSubType
        static constexpr std::uint16_t RankKey = 2;       // the place reached
    };
};

}  // namespace Quillfern::Awards
