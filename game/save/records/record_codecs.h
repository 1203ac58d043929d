#pragma once
// The binary-serializer declarations of every record the game stores: class
// id, container id (equal to the class id, container version 1); the fields
// and their stream indexes come from each record's field list, declared next
// to the record. Field indexes are what a stream records; they never change.
// All use the strict first generation: an absent nested record is refused
// when writing, a missing class description fails a read.
//
// The declarations of the rules engine's GameStats and LiveOpsStatsSave are
// made here, in their own namespaces, because only the save format needs
// them (their field lists are in game_save.h).

#include "game/save/records/record_types.h"
#include "sdk/persistence/serializer/generated_container.h"
#include "sdk/persistence/serializer/listed_record_declaration.h"
#include "sdk/persistence/serializer/record_declaration.h"

namespace Harrowdeck::Core {
QUILL_CLASS_OF_FIELDS(GameStats, 15);
QUILL_CONTAINER_OF_FIELDS(LiveOpsStatsSave, 170, 170, Generation::StrictV1);
}  // namespace Harrowdeck::Core

namespace Harrowdeck::Core::Data {

// Box records.
QUILL_CONTAINER_OF_FIELDS(QuillSerializedInt, 1, 1, Generation::StrictV1);
QUILL_CONTAINER_OF_FIELDS(QuillSerializedLong, 2, 2, Generation::StrictV1);
QUILL_CONTAINER_OF_FIELDS(QuillSerializedBool, 3, 3, Generation::StrictV1);
QUILL_CONTAINER_OF_FIELDS(QuillSerializedString, 4, 4, Generation::StrictV1);
QUILL_CONTAINER_OF_FIELDS(QuillSerializedStringList, 150, 150, Generation::StrictV1);
QUILL_CONTAINER_OF_FIELDS(QuillSerializedStringsDictionary, 190, 190, Generation::StrictV1);

// The saved game.
QUILL_CLASS_OF_FIELDS(SerializedMove, 20);
QUILL_CONTAINER_OF_FIELDS(GameSave, 10, 10, Generation::StrictV1);

// High scores, migrations, statistics, live-ops progress.
QUILL_CONTAINER_OF_FIELDS(HighScoresSessionData, 30, 30, Generation::StrictV1);
QUILL_CONTAINER_OF_FIELDS(MigrationKeys, 40, 40, Generation::StrictV1);
QUILL_CONTAINER_OF_FIELDS(HighScoresData, 50, 50, Generation::StrictV1);
QUILL_CONTAINER_OF_FIELDS(StatsModel, 140, 140, Generation::StrictV1);
QUILL_CONTAINER_OF_FIELDS(Progress, 180, 180, Generation::StrictV1);

// Packaged records.
QUILL_CLASS_OF_FIELDS(LevelData, 202);
QUILL_CONTAINER_OF_FIELDS(LevelsSequenceData, 101, 101, Generation::StrictV1);
QUILL_CONTAINER_OF_FIELDS(HarrowdeckDCLevel, 200, 200, Generation::StrictV1);
QUILL_CONTAINER_OF_FIELDS(BrambleWinrateData, 220, 220, Generation::StrictV1);

// The player profile and the tutorial.
QUILL_CONTAINER_OF_FIELDS(SettingsData, 60, 60, Generation::StrictV1);
QUILL_CONTAINER_OF_FIELDS(AnalyticsData, 70, 70, Generation::StrictV1);
QUILL_CONTAINER_OF_FIELDS(TutorialData, 80, 80, Generation::StrictV1);
QUILL_CONTAINER_OF_FIELDS(PlayerBoostersData, 90, 90, Generation::StrictV1);
QUILL_CONTAINER_OF_FIELDS(PlayerCustomizationData, 120, 120, Generation::StrictV1);
QUILL_CONTAINER_OF_FIELDS(PlayerDifficultyData, 210, 210, Generation::StrictV1);
QUILL_CLASS_OF_FIELDS(PendingProduct, 231);
QUILL_CONTAINER_OF_FIELDS(PlayerShopData, 230, 230, Generation::StrictV1);

}  // namespace Harrowdeck::Core::Data
