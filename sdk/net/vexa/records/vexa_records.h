#pragma once
// The records the content-service client exchanges with the service and
// keeps in its disk cache, declared for the persistence serializer with their
// class and container ids (second generation). A string stored with zero
// length reads back as nullopt; an empty collection reads back as nullopt.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sdk/persistence/serializer/quill_serializer.h"
#include "sdk/persistence/serializer/record_declaration.h"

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
using Strings = Serializer::Array<OptionalString>;  // stored as an array (209)
using StringArray = std::optional<Strings>;

// What the cache knows about one cached resource (the ".qfm" file).
struct CachedResourceMetaV2 {
    OptionalString ETag;
    std::int32_t ExpirationSeconds = 0;  // 0 or less: never expires
    OptionalString LastAccessTimeUtc;    // "MM/dd/yyyy HH:mm:ss"
    std::uint32_t Crc = 0;               // 0: not checked
};
QUILL_CONTAINER(CachedResourceMetaV2, Constants::SerializerContainer::CachedResourceMetaV2,
                Constants::SerializerClass::CachedResourceMetaV2, Generation::V2, QUILL_FIELD(1, ETag),
                QUILL_FIELD(2, ExpirationSeconds), QUILL_FIELD(3, LastAccessTimeUtc), QUILL_FIELD(4, Crc));

// The CDN list.
struct CoordContentResponseModelV2 {
    StringArray Cdns;
};
QUILL_CONTAINER(CoordContentResponseModelV2, Constants::SerializerContainer::CoordContentResponseModelV2,
                Constants::SerializerClass::CoordContentResponseModelV2, Generation::V2, QUILL_FIELD(1, Cdns));

// The answer to "coord".
struct CoordResponseModelV2 {
    StringArray Errors;
    bool Success = false;
    std::optional<CoordContentResponseModelV2> Content;  // absent: cannot be written
};
QUILL_CONTAINER(CoordResponseModelV2, Constants::SerializerContainer::CoordResponseModelV2,
                Constants::SerializerClass::CoordResponseModelV2, Generation::V2, QUILL_FIELD(1, Errors),
                QUILL_FIELD(2, Success), QUILL_FIELD(3, Content));

// One resource to download.
struct ResourceResponseModel {
    OptionalString ResourceId;
    OptionalString Etag;
    OptionalString Url;  // path on every CDN, without a leading "/"
    std::int32_t ExpirationTime = 0;
    std::uint32_t Crc = 0;
};
QUILL_CLASS(ResourceResponseModel, Constants::SerializerClass::ResourceResponseModel, QUILL_FIELD(1, ResourceId),
            QUILL_FIELD(2, Etag), QUILL_FIELD(3, Url), QUILL_FIELD(4, ExpirationTime), QUILL_FIELD(5, Crc));

// The answer to "content".
struct ResourcesResponseModelV2 {
    std::optional<Serializer::Array<ResourceResponseModel>> Value;
};
QUILL_CONTAINER(ResourcesResponseModelV2, Constants::SerializerContainer::ResourcesResponseModelV2,
                Constants::SerializerClass::ResourcesResponseModelV2, Generation::V2, QUILL_FIELD(1, Value));

// The body of "content": resource id -> held entity tag ("" when none).
struct ResourcesRequest {
    std::optional<std::map<std::string, OptionalString>> Resources;
};
QUILL_CONTAINER(ResourcesRequest, Constants::SerializerContainer::ResourcesRequest,
                Constants::SerializerClass::ResourcesRequest, Generation::V2, QUILL_FIELD(1, Resources));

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
        v2.Cdns = Strings{};
        if (cdn) {
            for (const auto& c : *cdn) {
                v2.Cdns->push_back(c);
            }
        }
        return v2;
    }
};

}  // namespace Quillfern::VEXA
