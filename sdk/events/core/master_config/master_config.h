#pragma once
// The master configuration of live events: the body of the event service's
// configuration answer and of the cached file "master_config". Container 1,
// root class 1, written and read with the strict second-generation rules:
// a record that must be present (an event's Meta) cannot be written absent,
// and a class missing from the stored description cannot be read.
//
// Texts are empty when absent; collections are nullopt when absent, and an
// empty collection reads back as nullopt (both are stored with count 0).

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "sdk/persistence/serializer/generated_container.h"
#include "sdk/persistence/serializer/record_declaration.h"

namespace Quillfern::Events::Core {

// What a downloadable package of an event holds. Records keep the type as
// its number: the service may send a type this game does not know.
enum class EventPackageType : std::uint32_t { Banner = 1, Resources = 2, Localization = 3, Levels = 4 };

// Identity and timing of one configured event.
struct MasterConfigEventMeta {
    std::uint32_t EventType = 0;      // event type id (101 preparation, 106 quest)
    std::uint32_t EventId = 0;        // unique within its type
    std::uint32_t UpdatedAtUnix = 0;  // version of the event's configuration
    std::string AnalyticsId;          // `id` in the event's analytics
    std::uint32_t DurationSec = 0;    // run time from the event's start
    std::optional<std::map<std::uint32_t, std::uint32_t>> StartConditions;  // kind -> parameter

    friend bool operator==(const MasterConfigEventMeta&, const MasterConfigEventMeta&) = default;
};
QUILL_CLASS(MasterConfigEventMeta, 3, QUILL_FIELD(1, EventType), QUILL_FIELD(2, EventId), QUILL_FIELD(3, UpdatedAtUnix),
            QUILL_FIELD(4, AnalyticsId), QUILL_FIELD(5, DurationSec), QUILL_FIELD(6, StartConditions));

// One downloadable package of an event.
struct MasterConfigEventPackage {
    std::uint32_t PackageType = 0;    // an EventPackageType
    std::uint32_t PackageId = 0;      // within the event
    std::uint32_t UpdatedAtUnix = 0;  // package version
    std::uint32_t SizeBytes = 0;      // download size
    std::string Url;                  // relative to a CDN base
    std::uint32_t Crc = 0;            // CRC-32 of the file; 0: not checked

    friend bool operator==(const MasterConfigEventPackage&, const MasterConfigEventPackage&) = default;
};
QUILL_CLASS(MasterConfigEventPackage, 4, QUILL_FIELD(1, PackageType), QUILL_FIELD(2, PackageId),
            QUILL_FIELD(3, UpdatedAtUnix), QUILL_FIELD(4, SizeBytes), QUILL_FIELD(5, Url), QUILL_FIELD(6, Crc));

// An award the event grants (id in the awards catalog).
struct MasterConfigEventAward {
    std::uint32_t AwardId = 0;
    std::uint32_t Value = 0;

    friend bool operator==(const MasterConfigEventAward&, const MasterConfigEventAward&) = default;
};
QUILL_CLASS(MasterConfigEventAward, 5, QUILL_FIELD(1, AwardId), QUILL_FIELD(2, Value));

struct MasterConfigEventAvatar {
    std::uint32_t AvatarId = 0;
    std::uint32_t Value = 0;

    friend bool operator==(const MasterConfigEventAvatar&, const MasterConfigEventAvatar&) = default;
};
QUILL_CLASS(MasterConfigEventAvatar, 6, QUILL_FIELD(1, AvatarId), QUILL_FIELD(2, Value));

// One configured event. Meta is written inline, so an event without Meta
// cannot be written; it reads back absent only from a damaged description.
struct MasterConfigEvent {
    std::optional<MasterConfigEventMeta> Meta;
    std::optional<Serializer::Array<MasterConfigEventPackage>> Packages;
    std::optional<Serializer::Array<MasterConfigEventAward>> Awards;
    std::optional<Serializer::ByteArray> SpecificConfigData;  // read only by the event type
    std::optional<Serializer::Array<MasterConfigEventAvatar>> Avatars;

    friend bool operator==(const MasterConfigEvent&, const MasterConfigEvent&) = default;
};
QUILL_CLASS(MasterConfigEvent, 2, QUILL_FIELD(1, Meta), QUILL_FIELD(2, Packages), QUILL_FIELD(3, Awards),
            QUILL_FIELD(4, SpecificConfigData), QUILL_FIELD(5, Avatars));

struct MasterConfig {
    bool Success = false;  // false when the service reports errors
    std::optional<Serializer::Array<MasterConfigEvent>> Content;
    std::optional<Serializer::Array<std::string>> Errors;

    friend bool operator==(const MasterConfig&, const MasterConfig&) = default;
};
QUILL_CONTAINER(MasterConfig, 1, 1, Generation::V2, QUILL_FIELD(1, Success), QUILL_FIELD(2, Content),
                QUILL_FIELD(3, Errors));

// SerializeContainer(Safe), DeserializeContainer(Safe), SerializeContent,
// DeserializeContent; messages name "MasterConfigGeneratedContainer".
using MasterConfigGeneratedContainer = Serializer::GeneratedContainer<MasterConfig>;

}  // namespace Quillfern::Events::Core
