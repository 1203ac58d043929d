/*
 * Turns the quest event screen's settings from JSON into the settings struct in two steps.
 * FromBundleBytes parses the package's bytes and keeps the JSON tree in a record;
 * ReadBramblerunEventScreenSettings fills a default-made struct from such a tree, using the
 * caller's lookups to turn asset names into pictures and templates. The field lists tell the
 * reader which members each record has, while SettingsKinds decodes the single values and words
 * the errors. Members the JSON leaves out keep the struct's defaults, and a value that does not
 * fit makes the whole read return null with a message.
 */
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
    // So "SkyColor": null leaves the default sky colour in place and is not an error.
    static constexpr bool NullIsAbsent = true;
    // The caller reports only the first problem, so reading on would gain nothing.
    static constexpr bool StopAtFirstProblem = true;
    static constexpr const char* NotAnObject = "an object is expected";
    static constexpr const char* NotAListOfObjects = "an array of objects is expected";

    // A reference, so a SettingsKinds must not outlive the lookups it was made with.
    const BramblerunScreenSettingsLookups& Lookups;

    // An ease is written by its name, such as InOutQuad; a name TryParseEase does not know makes
    // the field a problem.
    static bool Decode(const json& value, Engine::Anim::Ease& out) {
        return Quillfern::Serializer::DecodeJsonEnumByName(value, out, Engine::Anim::TryParseEase);
    }
    // "#RRGGBB[AA]", or [r, g, b] or [r, g, b, a].
    static bool Decode(const json& value, Engine::Color& out) {
        // A string is only ever taken as hex: if it cannot be read, the decode fails here without
        // trying the array forms.
        if (value.is_string()) {
            const auto color = Engine::UI::ColorFromHex(value.get<std::string>());
            if (!color) return false;
            out = *color;
            return true;
        }
        // Three numbers get full opacity: [0.5, 0.72, 0.4] becomes 0.5, 0.72, 0.4, 1. Four numbers
        // do not match here and go on to the next form, which takes alpha from the last one.
        if (const auto rgb = JsonFloats<3>(value)) {
            out = {(*rgb)[0], (*rgb)[1], (*rgb)[2], 1.0f};
            return true;
        }
        const auto rgba = JsonFloats<4>(value);
        // Whatever is neither a string, three numbers nor four ends here as a problem, and out is
        // left untouched.
        if (!rgba) return false;
        out = {(*rgba)[0], (*rgba)[1], (*rgba)[2], (*rgba)[3]};
        return true;
    }
    // Not static, because it needs the lookups. Without a Picture lookup a named sprite becomes
    // null, replacing any earlier value, and the read still succeeds; a missing lookup is not
    // reported as a problem.
    bool Decode(const json& value, std::shared_ptr<const Engine::Sprite>& out) const {
        return DecodeName(value,
                          [&](const std::string& name) { out = Lookups.Picture ? Lookups.Picture(name) : nullptr; });
    }
    // Works as for pictures, through the Template lookup. The null it may leave is a valid
    // setting: the screen then uses its own template.
    bool Decode(const json& value, std::shared_ptr<Engine::GameObject>& out) const {
        return DecodeName(value,
                          [&](const std::string& name) { out = Lookups.Template ? Lookups.Template(name) : nullptr; });
    }

    // The overloads are chosen by an empty tag that carries the field's type, so no value is
    // needed and types such as bool, int and float cannot convert into one another. A field of a
    // new kind needs its own overload here next to its Decode.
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
    // Pictures and templates share one message, as both are written as asset names.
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
        // Only a value that is not a string is a problem. A name the lookup cannot resolve is not
        // checked here; the field takes whatever the lookup returns.
        if (!value.is_string()) return false;
        const auto name = value.get<std::string>();
        if (!name.empty()) resolve(name);
        return true;
    }
};

}  // namespace

// C++ cannot list a struct's members by itself, so a setting added to one of these structs must be
// added to its list too, or the reader does not know of it.
QUILL_RECORD_FIELDS(BramblerunEventScreenOpenSettings, QUILL_RECORD_FIELD(HeaderShowDuration),
                    QUILL_RECORD_FIELD(ButtonShowDuration), QUILL_RECORD_FIELD(ButtonShowDelay),
                    QUILL_RECORD_FIELD(ButtonShowOffset), QUILL_RECORD_FIELD(ScrollShowDuration),
                    QUILL_RECORD_FIELD(ScrollShowFromPos), QUILL_RECORD_FIELD(ScrollShowEase),
                    QUILL_RECORD_FIELD(ButtonHeaderShowEase), QUILL_RECORD_FIELD(DisableScrollAnimationByDefault));
QUILL_RECORD_FIELDS(BramblerunEventScreenBackgroundFinishSettingsSetup, QUILL_RECORD_FIELD(ChestTemplate),
                    QUILL_RECORD_FIELD(CloudSprite), QUILL_RECORD_FIELD(MiddleSprite), QUILL_RECORD_FIELD(SideSprite),
                    QUILL_RECORD_FIELD(CloudColor), QUILL_RECORD_FIELD(MiddleColor), QUILL_RECORD_FIELD(SideColor));
// FinishSettings is a record of its own, read through the list above.
QUILL_RECORD_FIELDS(BramblerunEventScreenBackgroundSettings, QUILL_RECORD_FIELD(SkyColor),
                    QUILL_RECORD_FIELD(TiledWaterSprite), QUILL_RECORD_FIELD(TiledWaterColor),
                    QUILL_RECORD_FIELD(FinishSettings));
QUILL_RECORD_FIELDS(BramblerunEventScreenDecorationIslandSetup, QUILL_RECORD_FIELD(DecorationTypeId),
                    QUILL_RECORD_FIELD(Sprite), QUILL_RECORD_FIELD(Color));
// IslandsVariants is a list of records, so each element is read through the island setup's list.
QUILL_RECORD_FIELDS(BramblerunEventScreenDecorationsSettings, QUILL_RECORD_FIELD(StartPointSprite),
                    QUILL_RECORD_FIELD(StartPointColor), QUILL_RECORD_FIELD(DynamicIslandTemplate),
                    QUILL_RECORD_FIELD(DynamicIslandTemplateTablet), QUILL_RECORD_FIELD(DynamicIslandsTabletShowQueue),
                    QUILL_RECORD_FIELD(DynamicIslandsTabletHideQueue), QUILL_RECORD_FIELD(IslandsVariants));
QUILL_RECORD_FIELDS(BramblerunEventScreenLurkersSettings, QUILL_RECORD_FIELD(Template),
                    QUILL_RECORD_FIELD(DirectionPattern), QUILL_RECORD_FIELD(XPositions),
                    QUILL_RECORD_FIELD(DynamicIslandsLimiter), QUILL_RECORD_FIELD(SpaceYItems),
                    QUILL_RECORD_FIELD(PreferredAreaWidth), QUILL_RECORD_FIELD(MinXOffsets),
                    QUILL_RECORD_FIELD(BottomOffset), QUILL_RECORD_FIELD(PlayersOffset));
// FullDuration is computed and so is not listed. With the default values it is 0.1 + 0.35 + 0.07 +
// 0.1 + 0.48 = 1.1 seconds, and changing one of those five fields in the asset changes it too.
QUILL_RECORD_FIELDS(BramblerunEventScreenPlayerJumpSettings, QUILL_RECORD_FIELD(JumpEase),
                    QUILL_RECORD_FIELD(JumpValue), QUILL_RECORD_FIELD(JumpFailValue),
                    QUILL_RECORD_FIELD(SquattingBeforeJumpScale), QUILL_RECORD_FIELD(SquattingBeforeJumpDuration),
                    QUILL_RECORD_FIELD(JumpDuration), QUILL_RECORD_FIELD(JumpFailDuration),
                    QUILL_RECORD_FIELD(JumpScale1Value), QUILL_RECORD_FIELD(JumpScale1Duration),
                    QUILL_RECORD_FIELD(JumpScale2Value), QUILL_RECORD_FIELD(JumpScale2Duration),
                    QUILL_RECORD_FIELD(JumpScale2Delay), QUILL_RECORD_FIELD(JumpScale3Value),
                    QUILL_RECORD_FIELD(JumpScale3Duration), QUILL_RECORD_FIELD(JumpScale3Delay),
                    QUILL_RECORD_FIELD(BounceScale1Value), QUILL_RECORD_FIELD(BounceScale1Duration),
                    QUILL_RECORD_FIELD(BounceScale2Value), QUILL_RECORD_FIELD(BounceScale2Duration),
                    QUILL_RECORD_FIELD(BounceScaleReleaseDuration));
QUILL_RECORD_FIELDS(BramblerunEventScreenPlayerLinePlacePatternVariant, QUILL_RECORD_FIELD(Positions));
QUILL_RECORD_FIELDS(BramblerunEventScreenPlayerLinePlacePattern, QUILL_RECORD_FIELD(LineMaxCapacity),
                    QUILL_RECORD_FIELD(Variants));
QUILL_RECORD_FIELDS(BramblerunEventScreenPlayersSettings, QUILL_RECORD_FIELD(PlayerTemplate),
                    QUILL_RECORD_FIELD(ExtraOffsetY), QUILL_RECORD_FIELD(MinimalFailedCountPerMove),
                    QUILL_RECORD_FIELD(UserSize), QUILL_RECORD_FIELD(EnemySize), QUILL_RECORD_FIELD(UserColor),
                    QUILL_RECORD_FIELD(BackgroundsPalette), QUILL_RECORD_FIELD(LinesPatterns),
                    QUILL_RECORD_FIELD(JumpSettings));
QUILL_RECORD_FIELDS(BramblerunEventScreenScrollSettings, QUILL_RECORD_FIELD(TopOffset), QUILL_RECORD_FIELD(MaxSkySize),
                    QUILL_RECORD_FIELD(Open), QUILL_RECORD_FIELD(Background), QUILL_RECORD_FIELD(Decorations),
                    QUILL_RECORD_FIELD(Lurkers), QUILL_RECORD_FIELD(Players));
// The outermost record, where the read starts; ScrollSettings leads from here to all the other
// lists.
QUILL_RECORD_FIELDS(BramblerunEventScreenSettingsScriptable, QUILL_RECORD_FIELD(PausePopupContent),
                    QUILL_RECORD_FIELD(ScrollSettings));

std::shared_ptr<BramblerunEventScreenSettingsRecord> BramblerunEventScreenSettingsRecord::FromBundleBytes(
    std::vector<std::uint8_t> bytes, std::string& error) {
    // The last argument turns exceptions off: malformed or empty input gives a discarded value,
    // which the next line tests. Valid JSON of another kind, such as an array, is refused there as
    // well.
    auto root = json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = std::string(BundleAssetType) + " is not a JSON object";
        return nullptr;
    }
    // Only the JSON's outer form has been checked at this point; wrong fields come to light in
    // ReadBramblerunEventScreenSettings. On success error is left as it was.
    auto record = std::make_shared<BramblerunEventScreenSettingsRecord>();
    record->Root = std::move(root);
    return record;
}

std::shared_ptr<BramblerunEventScreenSettingsScriptable> ReadBramblerunEventScreenSettings(
    const json& root, const BramblerunScreenSettingsLookups& lookups, std::string& error) {
    // Cleared first, so after the call a message left in error belongs to this read.
    error.clear();
    if (!root.is_object()) {
        error = "an object is expected";
        return nullptr;
    }
    // Starts from the struct's own defaults, which is what lets an asset list only the settings it
    // changes.
    auto asset = std::make_shared<BramblerunEventScreenSettingsScriptable>();
    std::vector<std::string> problems;
    // The empty braces initialise the base class, and the lookups are bound by reference for the
    // length of this call.
    const SettingsKinds kinds{{}, lookups};
    Quillfern::Serializer::JsonRecordReader(kinds, "", problems).Read(root, *asset);
    // The struct may be partly filled by now, so it is dropped and the caller gets either a
    // complete result or null.
    if (!problems.empty()) {
        error = problems.front();
        return nullptr;
    }
    return asset;
}

}  // namespace Quillfern::Events::Bramblerun
