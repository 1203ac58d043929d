#pragma once
// The records the content-service client exchanges with the service and
// keeps in its disk cache, with their class and container ids. A string
// stored with zero length reads back as nullopt; an empty collection reads
// back as nullopt.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Quillfern::VEXA {

struct Constants {
    static constexpr const char* ModuleName = "VEXA";
    static constexpr const char* PackageVersion = "1.7.1";

    struct SerializerClass {
        static constexpr std::uint8_t CachedResourceMetaV2 = 1;
        static constexpr std::uint8_t CoordResponseModelV2 = 2;
        static constexpr std::uint8_t CoordContentResponseModelV2 = 3;
        static constexpr std::uint8_t ResourcesResponseModelV2 = 4;
        static constexpr std::uint8_t ResourceResponseModel = 5;
        static constexpr std::uint8_t ResourcesRequest = 6;
    };
    struct SerializerContainer {
        static constexpr std::uint16_t CachedResourceMetaV2 = 1;
        static constexpr std::uint16_t CoordResponseModelV2 = 2;
        static constexpr std::uint16_t CoordContentResponseModelV2 = 3;
        static constexpr std::uint16_t ResourcesResponseModelV2 = 4;
        static constexpr std::uint16_t ResourcesRequest = 5;
    };
};

using OptionalString = std::optional<std::string>;
using StringArray = std::optional<std::vector<OptionalString>>;

// What the cache knows about one cached resource (the ".qfm" file).
struct CachedResourceMetaV2 {
    OptionalString ETag;
    std::int32_t ExpirationSeconds = 0;  // 0 or less: never expires
    OptionalString LastAccessTimeUtc;    // "MM/dd/yyyy HH:mm:ss"
    std::uint32_t Crc = 0;               // 0: not checked
};

// The CDN list.
struct CoordContentResponseModelV2 {
    StringArray Cdns;
};

// The answer to "coord".
struct CoordResponseModelV2 {
    StringArray Errors;
    bool Success = false;
    std::optional<CoordContentResponseModelV2> Content;
};

// One resource to download.
struct ResourceResponseModel {
    OptionalString ResourceId;
    OptionalString Etag;
    OptionalString Url;  // path on every CDN, without a leading "/"
    std::int32_t ExpirationTime = 0;
    std::uint32_t Crc = 0;
};

// The answer to "content".
struct ResourcesResponseModelV2 {
    std::optional<std::vector<ResourceResponseModel>> Value;
};

// The body of "content": resource id -> held entity tag ("" when none), in
// request order.
struct ResourcesRequest {
    std::optional<std::vector<std::pair<std::string, OptionalString>>> Resources;
};

// The older JSON records, read only by the cache migration.
struct CachedResourceMeta {
    OptionalString ETag;
    std::int32_t ExpirationSeconds = 0;
    OptionalString LastAccessTimeUtc;

    [[nodiscard]] CachedResourceMetaV2 ToMetaV2() const { return {ETag, ExpirationSeconds, LastAccessTimeUtc, 0}; }
};

struct CoordContentResponseModel {
    std::optional<std::vector<std::string>> cdn;

    [[nodiscard]] CoordContentResponseModelV2 ToV2() const {
        CoordContentResponseModelV2 v2;
        v2.Cdns = std::vector<OptionalString>{};
        if (cdn) {
            for (const auto& c : *cdn) {
                v2.Cdns->push_back(c);
            }
        }
        return v2;
    }
};

}  // namespace Quillfern::VEXA
