#pragma once
// JSON forms of the records (members named after the fields), as older
// versions kept them in the preference store and as the debug export writes
// them.

#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/records/record_json.h"
#include "game/save/records/record_types.h"

namespace Harrowdeck::Core::Data::Json {

nlohmann::json FromMove(const SerializedMove& move);
SerializedMove ToMove(const nlohmann::json& j);
nlohmann::json FromMoves(const std::vector<SerializedMove>& moves);
// The moves under `name`, or none when it is missing or not an array.
std::vector<SerializedMove> ToMoves(const nlohmann::json& j, std::string_view name);
nlohmann::json FromStats(const GameStats& stats);
GameStats ToStats(const nlohmann::json& j);

// Reads the member `name` into `out` when it is present and not null.
template <typename T>
void Get(const nlohmann::json& j, std::string_view name, T& out) {
    const auto it = j.find(name);
    if (it != j.end() && !it->is_null()) it->get_to(out);
}

template <typename E>
void GetEnum(const nlohmann::json& j, std::string_view name, E& out) {
    auto raw = static_cast<std::int32_t>(out);
    Get(j, name, raw);
    out = static_cast<E>(raw);
}

}  // namespace Harrowdeck::Core::Data::Json

// The JSON forms of every record, as the preference store keeps values that
// have no file (members named after the fields; missing members keep the
// record's defaults). Those of the shared records (game/records) come from
// their field lists.
namespace Harrowdeck::Core {
void to_json(nlohmann::json& j, const GameStats& stats);
void from_json(const nlohmann::json& j, GameStats& stats);
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LiveOpsStatsSave, UsedHintsCount, UsedUndoCount, JokersCount,
                                                UsedAcesCount, UsedFaceUpsCount)
}  // namespace Harrowdeck::Core

namespace Harrowdeck::Core::Data {
void to_json(nlohmann::json& j, const SerializedMove& move);
void from_json(const nlohmann::json& j, SerializedMove& move);
void to_json(nlohmann::json& j, const GameSave& save);
void from_json(const nlohmann::json& j, GameSave& save);

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(QuillSerializedInt, Value)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(QuillSerializedLong, Value)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(QuillSerializedBool, Value)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(QuillSerializedString, Value)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(QuillSerializedStringList, Values)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(QuillSerializedStringsDictionary, Values)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MigrationKeys, MigrationsCompleted)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Progress, Ids)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(HarrowdeckDCLevel, LevelId, CardBytes)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BrambleWinrateData, Winrates)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SettingsData, ZendeskTicketsShown, AutoLock, Vibration, Sound, LeftHand,
                                                CurrentDrawMode, SuitsMode, NoMoreMovesActive, ScoringMode, AutoFD,
                                                IsScoreVisualiser)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AnalyticsData, FinishedDeals, TryCount, WinCount, FinishCount,
                                                LevelAttempts, StartCount, Session, DaysPlayedInARow, LastDayPlayed,
                                                DaysWithSessionSent, SecondDaySession, SessionShowMessageFtc,
                                                GameScreenTime, NeedSendTimeEvent)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TutorialData, IsTutorialCompleted, IsVariables2TutorialCompleted,
                                                IsBoostersTutorialCompleted, IsJokerTutorialCompleted,
                                                IsAcesTutorialCompleted, IsFaceUpTutorialCompleted,
                                                IsLastVersionTutorial)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PlayerBoostersData, UndoCount, HintsCount, AcesBoosterCount,
                                                JokersBoosterCount, FacesUpBoosterCount, HintsStartValueSet,
                                                UndoesStartValueSet, AcesStartValueSet, JokersStartValueSet,
                                                FaceUpStartValueSet)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PlayerCustomizationData, CardStyle, CardBackStyle, BackgroundStyle,
                                                CardStyleChanged, CardBackStyleChanged, BackgroundStyleChanged)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PlayerDifficultyData, EasyGamePlayedCount, MediumGamePlayedCount,
                                                HardGamePlayedCount, ExpertGamePlayedCount, MediumUnlockPopupShowed,
                                                HardUnlockPopupShowed, ExpertUnlockPopupShowed, MediumUnlocked,
                                                HardUnlocked, ExpertUnlocked, FirstValueSet, LastPlayedDifficult,
                                                IsWinScreenOpenedPopup, IsTryWinScreenOpenPopup)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PendingProduct, Item1, Item2)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PlayerShopData, CoinsCount, IsClaimedStartCoins,
                                                LastClaimedFreeCoinsTime, IsClaimedFreeCoins, LastClaimedAdsCoinsTime,
                                                IsClaimedAdsCoins, IsSpecialOfferUnlock, SpecialOfferUnlockTime,
                                                SpecialOfferBoughtDay, PurchasedProducts, PendingProducts,
                                                CompleteProducts, IsSpecialOfferPurchased, CreditedPurchases)
}  // namespace Harrowdeck::Core::Data
