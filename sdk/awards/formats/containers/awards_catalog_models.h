#pragma once
// The awards service's catalog bodies: the request (container 1, class 1)
// and the catalog (container 2, classes 3, 4 and 5). Collections and texts
// written empty read back absent; the accessors give an empty value in
// place of an absent one and store it.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "sdk/persistence/serializer/quill_serializer.h"
#include "sdk/persistence/serializer/record_declaration.h"

namespace Quillfern::Awards::AwardsSystem::RequestsModels {

using StringArray = Serializer::Array<std::string>;
using StringDictionary = std::map<std::string, std::string>;

struct AwardsCatalogRequestModel {
    // The player's A/B-test group names.
    std::optional<StringArray> ab;
    // Always empty in requests of this game.
    std::optional<StringArray> content;

    StringArray& Ab() { return ab ? *ab : ab.emplace(); }
    StringArray& Content() { return content ? *content : content.emplace(); }
};

// An award's description.
struct AwardsCatalogAwardMetaModel {
    std::uint32_t award_id = 0;                    // 0 never names an award
    std::uint32_t set_id = 0;                      // 0 = no set
    std::int16_t weight = 0;                       // rank inside its set; the highest is shown
    std::string type;                              // "dc", "liveops" or "tournaments"
    std::optional<StringDictionary> localization;  // texts by key ("title")
    std::optional<StringDictionary> uiParams;      // "dc_month", "dc_year"

    [[nodiscard]] std::uint32_t AwardId() const { return award_id; }
    void SetAwardId(std::uint32_t value) { award_id = value; }
    [[nodiscard]] std::uint32_t SetId() const { return set_id; }
    void SetSetId(std::uint32_t value) { set_id = value; }
    [[nodiscard]] std::int16_t Weight() const { return weight; }
    void SetWeight(std::int16_t value) { weight = value; }
    [[nodiscard]] const std::string& Type() const { return type; }
    StringDictionary& Localization() { return localization ? *localization : localization.emplace(); }
    StringDictionary& UiParams() { return uiParams ? *uiParams : uiParams.emplace(); }
};

// One catalog entry.
struct AwardsCatalogResponseAwardModel {
    std::string res;  // art folder relative to a CDN base
    // CRC-32 per art kind: element 0 the thumbnail, element 1 the full-screen picture.
    std::optional<Serializer::Array<std::uint32_t>> crc;
    std::uint8_t version = 0;  // carried, not read
    // Absent when the stored description has no class 5 record.
    std::optional<AwardsCatalogAwardMetaModel> meta;

    [[nodiscard]] const std::string& Res() const { return res; }
    // The CRC at that index, or 0 when there is none.
    [[nodiscard]] std::uint32_t GetCrc(std::int32_t index) const {
        if (!crc || index < 0 || static_cast<size_t>(index) >= crc->size()) {
            return 0;
        }
        return (*crc)[static_cast<size_t>(index)];
    }
};

struct AwardsCatalogResponseModel {
    std::optional<StringArray> cdn;  // CDN bases for award art
    std::optional<Serializer::Array<AwardsCatalogResponseAwardModel>> content;

    StringArray& Cdn() { return cdn ? *cdn : cdn.emplace(); }
    Serializer::Array<AwardsCatalogResponseAwardModel>& Content() { return content ? *content : content.emplace(); }
};

QUILL_CONTAINER(AwardsCatalogRequestModel, 1, 1, Generation::LenientV1, QUILL_FIELD(1, ab), QUILL_FIELD(2, content));
QUILL_CLASS(AwardsCatalogAwardMetaModel, 5, QUILL_FIELD(1, award_id), QUILL_FIELD(2, set_id), QUILL_FIELD(3, weight),
            QUILL_FIELD(4, type), QUILL_FIELD(5, localization), QUILL_FIELD(6, uiParams));
QUILL_CLASS(AwardsCatalogResponseAwardModel, 4, QUILL_FIELD(1, res), QUILL_FIELD(2, crc), QUILL_FIELD(3, version),
            QUILL_FIELD(4, meta));
QUILL_CONTAINER(AwardsCatalogResponseModel, 2, 3, Generation::LenientV1, QUILL_FIELD(1, cdn), QUILL_FIELD(2, content));

}  // namespace Quillfern::Awards::AwardsSystem::RequestsModels
