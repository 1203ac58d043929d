#pragma once
// The binary-serializer declarations of every record the game stores: class
// id, container id (equal to the class id, container version 1) and the
// (field index, field) list. Field indexes are what a stream records; they
// never change. All use the strict first generation: an absent nested record
// is refused when writing, a missing class description fails a read.
//
// The declarations of the rules engine's GameStats and LiveOpsStatsSave are
// made here, in their own namespaces, because only the save format needs
// them. The records with a field list (game/records, and the saved game, its
// moves and counters in game_save.h) take their fields from it, with the
// indexes written there.

#include "game/save/records/record_types.h"
#include "sdk/persistence/serializer/generated_container.h"
#include "sdk/persistence/serializer/listed_record_declaration.h"
#include "sdk/persistence/serializer/record_declaration.h"

namespace Harrowdeck::Core {
QUILL_CLASS_OF_FIELDS(GameStats, 15);
QUILL_CONTAINER(LiveOpsStatsSave, 170, 170, Generation::StrictV1, QUILL_FIELD(0, UsedHintsCount),
                QUILL_FIELD(1, UsedUndoCount), QUILL_FIELD(2, JokersCount), QUILL_FIELD(3, UsedAcesCount),
                QUILL_FIELD(4, UsedFaceUpsCount));
}  // namespace Harrowdeck::Core

namespace Harrowdeck::Core::Data {

// Box records.
QUILL_CONTAINER(QuillSerializedInt, 1, 1, Generation::StrictV1, QUILL_FIELD(0, Value));
QUILL_CONTAINER(QuillSerializedLong, 2, 2, Generation::StrictV1, QUILL_FIELD(0, Value));
QUILL_CONTAINER(QuillSerializedBool, 3, 3, Generation::StrictV1, QUILL_FIELD(0, Value));
QUILL_CONTAINER(QuillSerializedString, 4, 4, Generation::StrictV1, QUILL_FIELD(0, Value));
QUILL_CONTAINER(QuillSerializedStringList, 150, 150, Generation::StrictV1, QUILL_FIELD(0, Values));
QUILL_CONTAINER(QuillSerializedStringsDictionary, 190, 190, Generation::StrictV1, QUILL_FIELD(0, Values));

// The saved game.
QUILL_CLASS_OF_FIELDS(SerializedMove, 20);
QUILL_CONTAINER_OF_FIELDS(GameSave, 10, 10, Generation::StrictV1);

// High scores, migrations, statistics, live-ops progress.
QUILL_CONTAINER_OF_FIELDS(HighScoresSessionData, 30, 30, Generation::StrictV1);
QUILL_CONTAINER(MigrationKeys, 40, 40, Generation::StrictV1, QUILL_FIELD(0, MigrationsCompleted));
QUILL_CONTAINER_OF_FIELDS(HighScoresData, 50, 50, Generation::StrictV1);
QUILL_CONTAINER_OF_FIELDS(StatsModel, 140, 140, Generation::StrictV1);
QUILL_CONTAINER(Progress, 180, 180, Generation::StrictV1, QUILL_FIELD(0, Ids));

// Packaged records.
QUILL_CLASS_OF_FIELDS(LevelData, 202);
QUILL_CONTAINER_OF_FIELDS(LevelsSequenceData, 101, 101, Generation::StrictV1);
QUILL_CONTAINER(HarrowdeckDCLevel, 200, 200, Generation::StrictV1, QUILL_FIELD(0, LevelId), QUILL_FIELD(1, CardBytes));
QUILL_CONTAINER(BrambleWinrateData, 220, 220, Generation::StrictV1, QUILL_FIELD(0, Winrates));

// The player profile and the tutorial.
QUILL_CONTAINER(SettingsData, 60, 60, Generation::StrictV1, QUILL_FIELD(0, ZendeskTicketsShown),
                QUILL_FIELD(1, AutoLock), QUILL_FIELD(2, Vibration), QUILL_FIELD(3, Sound), QUILL_FIELD(4, LeftHand),
                QUILL_FIELD(5, CurrentDrawMode), QUILL_FIELD(6, SuitsMode), QUILL_FIELD(7, NoMoreMovesActive),
                QUILL_FIELD(8, ScoringMode), QUILL_FIELD(9, AutoFD), QUILL_FIELD(11, IsScoreVisualiser));
QUILL_CONTAINER(AnalyticsData, 70, 70, Generation::StrictV1, QUILL_FIELD(0, FinishedDeals), QUILL_FIELD(1, TryCount),
                QUILL_FIELD(2, WinCount), QUILL_FIELD(3, FinishCount), QUILL_FIELD(4, LevelAttempts),
                QUILL_FIELD(5, StartCount), QUILL_FIELD(6, Session), QUILL_FIELD(7, DaysPlayedInARow),
                QUILL_FIELD(8, LastDayPlayed), QUILL_FIELD(9, DaysWithSessionSent), QUILL_FIELD(10, SecondDaySession),
                QUILL_FIELD(11, SessionShowMessageFtc), QUILL_FIELD(12, GameScreenTime),
                QUILL_FIELD(13, NeedSendTimeEvent));
QUILL_CONTAINER(TutorialData, 80, 80, Generation::StrictV1, QUILL_FIELD(0, IsTutorialCompleted),
                QUILL_FIELD(1, IsVariables2TutorialCompleted), QUILL_FIELD(2, IsBoostersTutorialCompleted),
                QUILL_FIELD(3, IsJokerTutorialCompleted), QUILL_FIELD(4, IsAcesTutorialCompleted),
                QUILL_FIELD(5, IsFaceUpTutorialCompleted), QUILL_FIELD(7, IsLastVersionTutorial));
QUILL_CONTAINER(PlayerBoostersData, 90, 90, Generation::StrictV1, QUILL_FIELD(0, UndoCount), QUILL_FIELD(1, HintsCount),
                QUILL_FIELD(2, AcesBoosterCount), QUILL_FIELD(3, JokersBoosterCount),
                QUILL_FIELD(4, FacesUpBoosterCount), QUILL_FIELD(5, HintsStartValueSet),
                QUILL_FIELD(6, UndoesStartValueSet), QUILL_FIELD(7, AcesStartValueSet),
                QUILL_FIELD(8, JokersStartValueSet), QUILL_FIELD(9, FaceUpStartValueSet));
QUILL_CONTAINER(PlayerCustomizationData, 120, 120, Generation::StrictV1, QUILL_FIELD(0, CardStyle),
                QUILL_FIELD(1, CardBackStyle), QUILL_FIELD(2, BackgroundStyle), QUILL_FIELD(3, CardStyleChanged),
                QUILL_FIELD(4, CardBackStyleChanged), QUILL_FIELD(5, BackgroundStyleChanged));
QUILL_CONTAINER(PlayerDifficultyData, 210, 210, Generation::StrictV1, QUILL_FIELD(0, EasyGamePlayedCount),
                QUILL_FIELD(1, MediumGamePlayedCount), QUILL_FIELD(2, HardGamePlayedCount),
                QUILL_FIELD(3, ExpertGamePlayedCount), QUILL_FIELD(4, MediumUnlockPopupShowed),
                QUILL_FIELD(5, HardUnlockPopupShowed), QUILL_FIELD(6, ExpertUnlockPopupShowed),
                QUILL_FIELD(7, MediumUnlocked), QUILL_FIELD(8, HardUnlocked), QUILL_FIELD(9, ExpertUnlocked),
                QUILL_FIELD(10, FirstValueSet), QUILL_FIELD(11, LastPlayedDifficult),
                QUILL_FIELD(12, IsWinScreenOpenedPopup), QUILL_FIELD(13, IsTryWinScreenOpenPopup));
QUILL_CLASS(PendingProduct, 231, QUILL_FIELD(0, Item1), QUILL_FIELD(1, Item2));
// Fields 20 on were added for the store's purchase lists; 6 to 8 are left to
// the readers of newer records, which may keep other data there.
QUILL_CONTAINER(PlayerShopData, 230, 230, Generation::StrictV1, QUILL_FIELD(0, CoinsCount),
                QUILL_FIELD(1, IsClaimedStartCoins), QUILL_FIELD(2, LastClaimedFreeCoinsTime),
                QUILL_FIELD(3, IsClaimedFreeCoins), QUILL_FIELD(4, LastClaimedAdsCoinsTime),
                QUILL_FIELD(5, IsClaimedAdsCoins), QUILL_FIELD(9, IsSpecialOfferUnlock),
                QUILL_FIELD(10, SpecialOfferUnlockTime), QUILL_FIELD(11, SpecialOfferBoughtDay),
                QUILL_FIELD(20, PurchasedProducts), QUILL_FIELD(21, PendingProducts), QUILL_FIELD(22, CompleteProducts),
                QUILL_FIELD(23, IsSpecialOfferPurchased), QUILL_FIELD(24, CreditedPurchases));

}  // namespace Harrowdeck::Core::Data
