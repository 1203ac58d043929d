#include "sdk/events/types/preparation/assets/internal/settings_json.h"

#include <cstdint>
#include <limits>
#include <type_traits>

#include "sdk/events/types/preparation/assets/event_preparation_field_settings.h"
#include "sdk/events/types/preparation/assets/event_preparation_items_settings.h"
#include "sdk/events/types/preparation/assets/event_preparation_sprites_settings.h"
#include "sdk/persistence/serializer/json_record_reader.h"

namespace Quillfern::Event::Preparation {

QUILL_RECORD_FIELDS(EventPreparationItemSettings, QUILL_RECORD_FIELD(_id),
                    QUILL_RECORD_FIELD_NAMED("_sprite", _spriteName), QUILL_RECORD_FIELD(_color),
                    QUILL_RECORD_FIELD(_position), QUILL_RECORD_FIELD(_originalSize), QUILL_RECORD_FIELD(_sortingIndex),
                    QUILL_RECORD_FIELD(_animationType), QUILL_RECORD_FIELD(_sizeType));
QUILL_RECORD_FIELDS(EventPreparationLightingSettings, QUILL_RECORD_FIELD(_id), QUILL_RECORD_FIELD(_type),
                    QUILL_RECORD_FIELD(_color), QUILL_RECORD_FIELD(_sortingIndex));
QUILL_RECORD_FIELDS(EventPreparationItemsSettings, QUILL_RECORD_FIELD(_items), QUILL_RECORD_FIELD(_lighting));
QUILL_RECORD_FIELDS(EventPreparationFieldSettings, QUILL_RECORD_FIELD_NAMED("_background", _backgroundName),
                    QUILL_RECORD_FIELD(_landscapeSize), QUILL_RECORD_FIELD(_items));
QUILL_RECORD_FIELDS(EventPreparationFieldTabletSettings, QUILL_RECORD_FIELD_NAMED("_leftSide", _leftSideName),
                    QUILL_RECORD_FIELD_NAMED("_rightSide", _rightSideName));
QUILL_RECORD_FIELDS(EventPreparationSpriteSettings, QUILL_RECORD_FIELD(_id),
                    QUILL_RECORD_FIELD_NAMED("_sprite", _spriteName));
QUILL_RECORD_FIELDS(EventPreparationSpritesSettings, QUILL_RECORD_FIELD(_sprites));
QUILL_RECORD_FIELDS(EventPreparationSpritesGroupSettings, QUILL_RECORD_FIELD(_name), QUILL_RECORD_FIELD(_spritesIds));
QUILL_RECORD_FIELDS(EventPreparationSpritesGroupsSettings, QUILL_RECORD_FIELD(_spritesGroups));

namespace SettingsJson {

namespace {

using Serializer::DecodeJsonEnumAsInteger;
using Serializer::JsonFloats;

struct SettingsKinds {
    static constexpr bool NullIsAbsent = true;
    static constexpr bool StopAtFirstProblem = true;
    static constexpr bool ProblemNamesQuotedKey = true;
    static constexpr const char* NotAnObject = "is not an object";
    static constexpr const char* NotAListOfObjects = "is not an array";

    static bool Decode(const json& value, std::string& out) {
        if (!value.is_string()) return false;
        out = value.get<std::string>();
        return true;
    }
    // A whole number that fits 32 bits.
    static bool Decode(const json& value, int& out) {
        if (!value.is_number_integer() || value.get<std::int64_t>() < std::numeric_limits<std::int32_t>::min() ||
            value.get<std::int64_t>() > std::numeric_limits<std::int32_t>::max()) {
            return false;
        }
        out = value.get<int>();
        return true;
    }
    // [x, y].
    static bool Decode(const json& value, Engine::Vector2& out) {
        const auto xy = JsonFloats<2>(value);
        if (!xy) return false;
        out = {(*xy)[0], (*xy)[1]};
        return true;
    }
    // [r, g, b, a], each 0..1.
    static bool Decode(const json& value, Engine::Color& out) {
        const auto rgba = JsonFloats<4>(value);
        if (!rgba) return false;
        out = {(*rgba)[0], (*rgba)[1], (*rgba)[2], (*rgba)[3]};
        return true;
    }
    // The enumerations are stored as their integers.
    static bool Decode(const json& value, AnimationType& out) {
        return DecodeJsonEnumAsInteger(value, out, AnimationType::Lighting);
    }
    static bool Decode(const json& value, SizeType& out) {
        return DecodeJsonEnumAsInteger(value, out, SizeType::FullScreen);
    }
    static bool Decode(const json& value, LightingOverlayType& out) {
        return DecodeJsonEnumAsInteger(value, out, LightingOverlayType::Overlay);
    }

    static const char* Expected(std::type_identity<std::string>) { return "is not a text"; }
    static const char* Expected(std::type_identity<int>) { return "is not a whole number"; }
    static const char* Expected(std::type_identity<Engine::Vector2>) { return "is not two numbers"; }
    static const char* Expected(std::type_identity<Engine::Color>) { return "is not four numbers"; }
    static const char* Expected(std::type_identity<AnimationType>) { return "is not 0..1"; }
    static const char* Expected(std::type_identity<SizeType>) { return "is not 0..3"; }
    static const char* Expected(std::type_identity<LightingOverlayType>) { return "is not 0..1"; }
    static const char* Expected(std::type_identity<std::vector<std::string>>) { return "is not a list of texts"; }
};

template <typename Asset>
bool ReadAsset(const json& object, Asset& asset, std::string& error) {
    std::vector<std::string> problems;
    const SettingsKinds kinds;
    Serializer::JsonRecordReader reader(kinds, "", problems);
    reader.Read(object, asset);
    if (!reader.Failed()) return true;
    error = problems.front();
    return false;
}

}  // namespace

std::optional<json> ParseObject(const std::vector<std::uint8_t>& bytes, std::string_view asset, std::string& error) {
    json root = json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = std::string(asset) + " is not a JSON object";
        return std::nullopt;
    }
    return root;
}

bool Read(const json& object, EventPreparationFieldSettings& asset, std::string& error) {
    return ReadAsset(object, asset, error);
}

bool Read(const json& object, EventPreparationFieldTabletSettings& asset, std::string& error) {
    return ReadAsset(object, asset, error);
}

bool Read(const json& object, EventPreparationItemsSettings& asset, std::string& error) {
    return ReadAsset(object, asset, error);
}

bool Read(const json& object, EventPreparationSpritesSettings& asset, std::string& error) {
    return ReadAsset(object, asset, error);
}

bool Read(const json& object, EventPreparationSpritesGroupsSettings& asset, std::string& error) {
    // The groups start as an empty list in code; read, they are none unless the asset lists them.
    asset._spritesGroups.reset();
    return ReadAsset(object, asset, error);
}

}  // namespace SettingsJson
}  // namespace Quillfern::Event::Preparation
