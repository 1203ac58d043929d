#include "sdk/events/types/quest/ui/bramblerun_event_screen_settings_reader.h"

#include <string>
#include <type_traits>
#include <vector>

#include "engine/ui/color.h"
#include "sdk/persistence/serializer/json_record_reader.h"

namespace Quillfern::Events::Bramblerun {

namespace {

using json = nlohmann::json;
using Quillfern::Serializer::JsonFloats;

// The value kinds of the settings asset: a null member is absent, and the
// first field of the wrong kind ends the read. Pictures and templates are
// names of the package's assets, resolved by the caller's lookups.
struct SettingsKinds : Quillfern::Serializer::JsonCommonKinds {
    using JsonCommonKinds::Decode;
    static constexpr bool NullIsAbsent = true;
    static constexpr bool StopAtFirstProblem = true;
    static constexpr const char* NotAnObject = "an object is expected";
    static constexpr const char* NotAListOfObjects = "an array of objects is expected";

    const BramblerunScreenSettingsLookups& Lookups;

    static bool Decode(const json& value, Engine::Anim::Ease& out) {
        return Quillfern::Serializer::DecodeJsonEnumByName(value, out, Engine::Anim::TryParseEase);
    }
    static bool Decode(const json& value, Engine::Vector2& out) {
        const auto v = JsonFloats<2>(value);
        if (!v) return false;
        out = {(*v)[0], (*v)[1]};
        return true;
    }
    static bool Decode(const json& value, Engine::Vector3& out) {
        const auto v = JsonFloats<3>(value);
        if (!v) return false;
        out = {(*v)[0], (*v)[1], (*v)[2]};
        return true;
    }
    // "#RRGGBB[AA]", or [r, g, b] or [r, g, b, a].
    static bool Decode(const json& value, Engine::Color& out) {
        if (value.is_string()) {
            const auto color = Engine::UI::ColorFromHex(value.get<std::string>());
            if (!color) return false;
            out = *color;
            return true;
        }
        if (const auto rgb = JsonFloats<3>(value)) {
            out = {(*rgb)[0], (*rgb)[1], (*rgb)[2], 1.0f};
            return true;
        }
        const auto rgba = JsonFloats<4>(value);
        if (!rgba) return false;
        out = {(*rgba)[0], (*rgba)[1], (*rgba)[2], (*rgba)[3]};
        return true;
    }
    bool Decode(const json& value, std::shared_ptr<const Engine::Sprite>& out) const {
        return DecodeName(value,
                          [&](const std::string& name) { out = Lookups.Picture ? Lookups.Picture(name) : nullptr; });
    }
    bool Decode(const json& value, std::shared_ptr<Engine::GameObject>& out) const {
        return DecodeName(value,
                          [&](const std::string& name) { out = Lookups.Template ? Lookups.Template(name) : nullptr; });
    }

    static const char* Expected(std::type_identity<float>) { return "a number is expected"; }
    static const char* Expected(std::type_identity<bool>) { return "true or false is expected"; }
    static const char* Expected(std::type_identity<int>) { return "an integer is expected"; }
    static const char* Expected(std::type_identity<std::uint32_t>) { return "an unsigned number is expected"; }
    static const char* Expected(std::type_identity<std::vector<std::uint32_t>>) {
        return "an array of unsigned numbers is expected";
    }
    static const char* Expected(std::type_identity<Engine::Vector2>) { return "[x, y] is expected"; }
    static const char* Expected(std::type_identity<std::vector<Engine::Vector2>>) {
        return "an array of [x, y] is expected";
    }
    static const char* Expected(std::type_identity<Engine::Vector3>) { return "[x, y, z] is expected"; }
    static const char* Expected(std::type_identity<EaseVector>) { return "[x1, y1, x2, y2] is expected"; }
    static const char* Expected(std::type_identity<Engine::Anim::Ease>) { return "the name of an ease is expected"; }
    static const char* Expected(std::type_identity<Engine::Color>) {
        return "a colour \"#RRGGBB[AA]\" or [r, g, b, a] is expected";
    }
    static const char* Expected(std::type_identity<std::vector<Engine::Color>>) {
        return "an array of colours is expected";
    }
    static const char* Expected(std::type_identity<std::shared_ptr<const Engine::Sprite>>) {
        return "the name of an asset is expected";
    }
    static const char* Expected(std::type_identity<std::shared_ptr<Engine::GameObject>>) {
        return "the name of an asset is expected";
    }

private:
    // An empty name is no picture or template: the field keeps its value.
    template <typename Resolve>
    static bool DecodeName(const json& value, Resolve resolve) {
        if (!value.is_string()) return false;
        const auto name = value.get<std::string>();
        if (!name.empty()) resolve(name);
        return true;
    }
};

}  // namespace

QUILL_JSON_RECORD(BramblerunEventScreenOpenSettings, QUILL_JSON_FIELD(HeaderShowDuration),
                  QUILL_JSON_FIELD(ButtonShowDuration), QUILL_JSON_FIELD(ButtonShowDelay),
                  QUILL_JSON_FIELD(ButtonShowOffset), QUILL_JSON_FIELD(ScrollShowDuration),
                  QUILL_JSON_FIELD(ScrollShowFromPos), QUILL_JSON_FIELD(ScrollShowEase),
                  QUILL_JSON_FIELD(ButtonHeaderShowEase), QUILL_JSON_FIELD(DisableScrollAnimationByDefault));
QUILL_JSON_RECORD(BramblerunEventScreenBackgroundFinishSettingsSetup, QUILL_JSON_FIELD(ChestTemplate),
                  QUILL_JSON_FIELD(CloudSprite), QUILL_JSON_FIELD(MiddleSprite), QUILL_JSON_FIELD(SideSprite),
                  QUILL_JSON_FIELD(CloudColor), QUILL_JSON_FIELD(MiddleColor), QUILL_JSON_FIELD(SideColor));
QUILL_JSON_RECORD(BramblerunEventScreenBackgroundSettings, QUILL_JSON_FIELD(SkyColor),
                  QUILL_JSON_FIELD(TiledWaterSprite), QUILL_JSON_FIELD(TiledWaterColor),
                  QUILL_JSON_FIELD(FinishSettings));
QUILL_JSON_RECORD(BramblerunEventScreenDecorationIslandSetup, QUILL_JSON_FIELD(DecorationTypeId),
                  QUILL_JSON_FIELD(Sprite), QUILL_JSON_FIELD(Color));
QUILL_JSON_RECORD(BramblerunEventScreenDecorationsSettings, QUILL_JSON_FIELD(StartPointSprite),
                  QUILL_JSON_FIELD(StartPointColor), QUILL_JSON_FIELD(DynamicIslandTemplate),
                  QUILL_JSON_FIELD(DynamicIslandTemplateTablet), QUILL_JSON_FIELD(DynamicIslandsTabletShowQueue),
                  QUILL_JSON_FIELD(DynamicIslandsTabletHideQueue), QUILL_JSON_FIELD(IslandsVariants));
QUILL_JSON_RECORD(BramblerunEventScreenLurkersSettings, QUILL_JSON_FIELD(Template), QUILL_JSON_FIELD(DirectionPattern),
                  QUILL_JSON_FIELD(XPositions), QUILL_JSON_FIELD(DynamicIslandsLimiter), QUILL_JSON_FIELD(SpaceYItems),
                  QUILL_JSON_FIELD(PreferredAreaWidth), QUILL_JSON_FIELD(MinXOffsets), QUILL_JSON_FIELD(BottomOffset),
                  QUILL_JSON_FIELD(PlayersOffset));
QUILL_JSON_RECORD(BramblerunEventScreenPlayerJumpSettings, QUILL_JSON_FIELD(JumpEase), QUILL_JSON_FIELD(JumpValue),
                  QUILL_JSON_FIELD(JumpFailValue), QUILL_JSON_FIELD(SquattingBeforeJumpScale),
                  QUILL_JSON_FIELD(SquattingBeforeJumpDuration), QUILL_JSON_FIELD(JumpDuration),
                  QUILL_JSON_FIELD(JumpFailDuration), QUILL_JSON_FIELD(JumpScale1Value),
                  QUILL_JSON_FIELD(JumpScale1Duration), QUILL_JSON_FIELD(JumpScale2Value),
                  QUILL_JSON_FIELD(JumpScale2Duration), QUILL_JSON_FIELD(JumpScale2Delay),
                  QUILL_JSON_FIELD(JumpScale3Value), QUILL_JSON_FIELD(JumpScale3Duration),
                  QUILL_JSON_FIELD(JumpScale3Delay), QUILL_JSON_FIELD(BounceScale1Value),
                  QUILL_JSON_FIELD(BounceScale1Duration), QUILL_JSON_FIELD(BounceScale2Value),
                  QUILL_JSON_FIELD(BounceScale2Duration), QUILL_JSON_FIELD(BounceScaleReleaseDuration));
QUILL_JSON_RECORD(BramblerunEventScreenPlayerLinePlacePatternVariant, QUILL_JSON_FIELD(Positions));
QUILL_JSON_RECORD(BramblerunEventScreenPlayerLinePlacePattern, QUILL_JSON_FIELD(LineMaxCapacity),
                  QUILL_JSON_FIELD(Variants));
QUILL_JSON_RECORD(BramblerunEventScreenPlayersSettings, QUILL_JSON_FIELD(PlayerTemplate),
                  QUILL_JSON_FIELD(ExtraOffsetY), QUILL_JSON_FIELD(MinimalFailedCountPerMove),
                  QUILL_JSON_FIELD(UserSize), QUILL_JSON_FIELD(EnemySize), QUILL_JSON_FIELD(UserColor),
                  QUILL_JSON_FIELD(BackgroundsPalette), QUILL_JSON_FIELD(LinesPatterns),
                  QUILL_JSON_FIELD(JumpSettings));
QUILL_JSON_RECORD(BramblerunEventScreenScrollSettings, QUILL_JSON_FIELD(TopOffset), QUILL_JSON_FIELD(MaxSkySize),
                  QUILL_JSON_FIELD(Open), QUILL_JSON_FIELD(Background), QUILL_JSON_FIELD(Decorations),
                  QUILL_JSON_FIELD(Lurkers), QUILL_JSON_FIELD(Players));
QUILL_JSON_RECORD(BramblerunEventScreenSettingsScriptable, QUILL_JSON_FIELD(PausePopupContent),
                  QUILL_JSON_FIELD(ScrollSettings));

std::shared_ptr<BramblerunEventScreenSettingsRecord> BramblerunEventScreenSettingsRecord::FromBundleBytes(
    std::vector<std::uint8_t> bytes, std::string& error) {
    auto root = json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = std::string(BundleAssetType) + " is not a JSON object";
        return nullptr;
    }
    auto record = std::make_shared<BramblerunEventScreenSettingsRecord>();
    record->Root = std::move(root);
    return record;
}

std::shared_ptr<BramblerunEventScreenSettingsScriptable> ReadBramblerunEventScreenSettings(
    const json& root, const BramblerunScreenSettingsLookups& lookups, std::string& error) {
    error.clear();
    if (!root.is_object()) {
        error = "an object is expected";
        return nullptr;
    }
    auto asset = std::make_shared<BramblerunEventScreenSettingsScriptable>();
    std::vector<std::string> problems;
    const SettingsKinds kinds{{}, lookups};
    Quillfern::Serializer::JsonRecordReader(kinds, "", problems).Read(root, *asset);
    if (!problems.empty()) {
        error = problems.front();
        return nullptr;
    }
    return asset;
}

}  // namespace Quillfern::Events::Bramblerun
