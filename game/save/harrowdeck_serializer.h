#pragma once
// HarrowdeckSerializer: the game's serializer facade over its 23 root record
// types, in dispatch order. Its generic entry points accept exactly those
// types (no derived types, no plain values) and hand failures back as the
// error result; nothing is reported. The game's data provider does not go
// through it (it uses SerializerWrapper).

#include <string_view>

#include "game/save/records/record_codecs.h"
#include "sdk/persistence/serializer/serialization_facade.h"

namespace Harrowdeck::Core::Data {

class HarrowdeckSerializer
    : public Quillfern::Serializer::SerializationFacade<
          HarrowdeckSerializer, GameSave, AnalyticsData, PlayerBoostersData, PlayerCustomizationData,
          PlayerDifficultyData, SettingsData, PlayerShopData, BrambleWinrateData, HighScoresData, HighScoresSessionData,
          MigrationKeys, HarrowdeckDCLevel, StatsModel, LiveOpsStatsSave, TutorialData, QuillSerializedInt,
          QuillSerializedLong, QuillSerializedBool, QuillSerializedString, QuillSerializedStringsDictionary,
          QuillSerializedStringList, Progress, LevelsSequenceData> {
public:
    static constexpr std::string_view FacadeName = "HarrowdeckSerializer";
};

}  // namespace Harrowdeck::Core::Data
