/*
 * Fixes at compile time which types can be stored and what each is called in reports. Root records
 * are listed in SupportedRecordTypes, while a plain value reaches its box record through BoxOf.
 * IsSupportedDataType joins both routes, and TypeNameOf supplies the name. A new plain type needs
 * its entry in SupportedPlainTypes, in BoxOf and in the names, as nothing here checks that these
 * agree.
 */
#pragma once
// The game's stored record types in dispatch order, the plain types that
// travel in box records, and the names used for them in reports.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/records/high_scores_records.h"
#include "game/records/stats_model.h"
#include "game/save/records/box_records.h"
#include "game/save/records/game_save.h"
#include "game/save/records/live_ops_records.h"
#include "game/save/records/migration_keys.h"
#include "game/save/records/packaged_records.h"
#include "game/save/records/profile_records.h"

namespace Harrowdeck::Core::Data {

// Carries types as a parameter pack and holds no data. Code that walks a list gets the pack back
// by partial specialization.
template <typename... Ts>
struct TypeList {};

// The 23 root record types, in the order every dispatch tests them.
using SupportedRecordTypes =
    TypeList<GameSave, AnalyticsData, PlayerBoostersData, PlayerCustomizationData, PlayerDifficultyData, SettingsData,
             PlayerShopData, BrambleWinrateData, HighScoresData, HighScoresSessionData, MigrationKeys,
             HarrowdeckDCLevel, StatsModel, LiveOpsStatsSave, TutorialData, QuillSerializedInt, QuillSerializedLong,
             QuillSerializedBool, QuillSerializedString, QuillSerializedStringsDictionary, QuillSerializedStringList,
             Progress, LevelsSequenceData>;

using StringDictionary = std::map<std::string, std::string>;
using StringList = std::vector<std::string>;

// The plain types stored in files, each in its box record.
using SupportedPlainTypes = TypeList<std::int32_t, std::int64_t, bool, std::string, StringDictionary, StringList>;

// Left undefined on purpose of the match below: anything other than two TypeLists fails to
// compile.
template <typename A, typename B>
struct ConcatTypeListsOf;
// Keeps the order, first list then second, and does not remove duplicates: <int, bool> and <bool>
// give <int, bool, bool>.
template <typename... As, typename... Bs>
struct ConcatTypeListsOf<TypeList<As...>, TypeList<Bs...>> {
    using Type = TypeList<As..., Bs...>;
};
template <typename A, typename B>
using ConcatTypeLists = typename ConcatTypeListsOf<A, B>::Type;

// Plain type -> the box record it is stored in.
template <typename T>
struct BoxOf {};
// Specializations match the exact type. A const std::int32_t, or another integer type of the same
// width, finds the empty primary template and so has no box.
template <>
struct BoxOf<std::int32_t> {
    using Type = QuillSerializedInt;
};
template <>
struct BoxOf<std::int64_t> {
    using Type = QuillSerializedLong;
};
template <>
struct BoxOf<bool> {
    using Type = QuillSerializedBool;
};
template <>
struct BoxOf<std::string> {
    using Type = QuillSerializedString;
};
template <>
struct BoxOf<StringDictionary> {
    using Type = QuillSerializedStringsDictionary;
};
template <>
struct BoxOf<StringList> {
    using Type = QuillSerializedStringList;
};

template <typename T, typename List>
struct IsOneOf;
// Folds std::is_same over the list, so neither conversions nor base classes count. For an empty
// list the fold gives false.
template <typename T, typename... Ts>
struct IsOneOf<T, TypeList<Ts...>> : std::bool_constant<(std::is_same_v<T, Ts> || ...)> {};

// True for the box records too, since they are listed as root records themselves.
template <typename T>
inline constexpr bool IsRecordType = IsOneOf<T, SupportedRecordTypes>::value;

// Tests whether BoxOf<T> has a Type. The primary template is empty rather than undefined, so an
// unsupported type makes this false instead of stopping the build.
template <typename T>
concept PlainBoxedType = requires {
    typename BoxOf<T>::Type;
};

// True for exactly the 29 supported types: no derived types, no enums.
template <typename T>
inline constexpr bool IsSupportedDataType = IsRecordType<T> || PlainBoxedType<T>;

// The full name of a type as reports give it.
template <typename T>
struct TypeNameOf {
    // A type without an entry below still compiles and reports this text, so a forgotten name
    // shows up only in the reports.
    static constexpr std::string_view Value = "unsupported type";
};
// T must not contain a comma outside parentheses, because the preprocessor would split it into two
// arguments; the map type is therefore passed by its alias. The definition already ends in a
// semicolon, so uses take none.
#define HD_TYPE_NAME(T, NAME)                           \
    template <>                                         \
    struct TypeNameOf<T> {                              \
        static constexpr std::string_view Value = NAME; \
    };
// These strings do not follow the C++ namespaces, so they cannot be derived from the types. Having
// a name does not make a type supported: float has one, but neither a box nor a place in the
// record list.
HD_TYPE_NAME(GameSave, "Harrowdeck.Core.Data.GameSave")
HD_TYPE_NAME(AnalyticsData, "Harrowdeck.Core.Data.AnalyticsData")
HD_TYPE_NAME(PlayerBoostersData, "Harrowdeck.Core.Data.PlayerBoostersData")
HD_TYPE_NAME(PlayerCustomizationData, "Harrowdeck.Core.Data.PlayerCustomizationData")
HD_TYPE_NAME(PlayerDifficultyData, "Harrowdeck.Core.Data.PlayerDifficultyData")
HD_TYPE_NAME(SettingsData, "Harrowdeck.Core.Data.SettingsData")
HD_TYPE_NAME(PlayerShopData, "Harrowdeck.Core.Data.PlayerShopData")
HD_TYPE_NAME(BrambleWinrateData, "Harrowdeck.Core.Data.BrambleWinrateData")
HD_TYPE_NAME(HighScoresData, "Harrowdeck.Core.Data.HighScoresData")
HD_TYPE_NAME(HighScoresSessionData, "Harrowdeck.Core.Data.HighScoresSessionData")
HD_TYPE_NAME(MigrationKeys, "Harrowdeck.Core.Data.MigrationKeys")
HD_TYPE_NAME(HarrowdeckDCLevel, "Harrowdeck.Core.Data.HarrowdeckDCLevel")
HD_TYPE_NAME(StatsModel, "Harrowdeck.Core.Data.StatsModel")
HD_TYPE_NAME(LiveOpsStatsSave, "Harrowdeck.Core.Data.LiveOpsStatsSave")
HD_TYPE_NAME(TutorialData, "Harrowdeck.Core.Data.TutorialData")
HD_TYPE_NAME(QuillSerializedInt, "Quillfern.Serializer.QuillSerializedInt")
HD_TYPE_NAME(QuillSerializedLong, "Quillfern.Serializer.QuillSerializedLong")
HD_TYPE_NAME(QuillSerializedBool, "Quillfern.Serializer.QuillSerializedBool")
HD_TYPE_NAME(QuillSerializedString, "Quillfern.Serializer.QuillSerializedString")
HD_TYPE_NAME(QuillSerializedStringsDictionary, "Quillfern.Serializer.QuillSerializedStringsDictionary")
HD_TYPE_NAME(QuillSerializedStringList, "Quillfern.Serializer.QuillSerializedStringList")
HD_TYPE_NAME(Progress, "Harrowdeck.LiveOps.HarrowdeckLiveOpsProgressCollection.Progress")
HD_TYPE_NAME(LevelsSequenceData, "Harrowdeck.Stages.HighScoreLevelProvider.LevelsSequenceData")
HD_TYPE_NAME(std::int32_t, "System.Int32")
HD_TYPE_NAME(std::int64_t, "System.Int64")
HD_TYPE_NAME(bool, "System.Boolean")
HD_TYPE_NAME(std::string, "System.String")
HD_TYPE_NAME(StringDictionary, "System.Collections.Generic.Dictionary`2[System.String,System.String]")
HD_TYPE_NAME(StringList, "System.Collections.Generic.List`1[System.String]")
HD_TYPE_NAME(float, "System.Single")
#undef HD_TYPE_NAME

}  // namespace Harrowdeck::Core::Data
