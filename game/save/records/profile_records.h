/*
 * Keeps the player's settings, counters, boosters, looks, difficulty progress, shop state and
 * tutorial flags as plain structs, and pairs each struct with a numbered field list that
 * record_codecs.h turns into its binary form. On a load the data provider decodes a record and
 * then calls Validate on those that derive from IAfterSerializationValidate; the settings and
 * tutorial records have no such hook. Clamping happens in Validate alone, so code that fills a
 * record by hand can still leave a negative count in it. A new member needs an entry with an
 * unused index in the field list and, where equality is written by hand, a term there too.
 */
#pragma once
// The player profile's six records and the tutorial record. Constructor
// values are what a field keeps when a stored record lacks it; a player with
// no stored record gets the profile's own default records instead (see
// player_profile.h).

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "game/save/records/after_serialization_validate.h"
#include "sdk/persistence/serializer/field_list.h"

namespace Harrowdeck::Core::Data {

// Has no after-read hook, so a mode number outside its enumeration passes through this type as it
// was stored, and whoever converts it must cope with that.
struct SettingsData {
    bool ZendeskTicketsShown = false;
    bool AutoLock = false;
    bool Vibration = false;
    bool Sound = false;
    bool LeftHand = false;
    std::int32_t CurrentDrawMode = 0;  // DrawMode
    std::int32_t SuitsMode = 0;        // SuitsMode
    bool NoMoreMovesActive = false;
    std::int32_t ScoringMode = 0;  // ETypeScore
    bool AutoFD = false;
    // The one setting here that starts as true. A record without index 11 therefore reads back
    // with it on, while a missing value elsewhere in this struct reads as false or 0.
    bool IsScoreVisualiser = true;

    // Can be defaulted because the struct has no base class, and so takes in a new member by
    // itself, unlike the hand-written comparisons further down.
    bool operator==(const SettingsData&) const = default;
};
// The number ties a member to its stored value, not its place in the struct or in this list, so
// members may be moved but not renumbered. Index 10 is skipped: AutoFD is 9 and IsScoreVisualiser
// is 11.
QUILL_RECORD_FIELDS(SettingsData, QUILL_RECORD_FIELD_AT(0, ZendeskTicketsShown), QUILL_RECORD_FIELD_AT(1, AutoLock),
                    QUILL_RECORD_FIELD_AT(2, Vibration), QUILL_RECORD_FIELD_AT(3, Sound),
                    QUILL_RECORD_FIELD_AT(4, LeftHand), QUILL_RECORD_FIELD_AT(5, CurrentDrawMode),
                    QUILL_RECORD_FIELD_AT(6, SuitsMode), QUILL_RECORD_FIELD_AT(7, NoMoreMovesActive),
                    QUILL_RECORD_FIELD_AT(8, ScoringMode), QUILL_RECORD_FIELD_AT(9, AutoFD),
                    QUILL_RECORD_FIELD_AT(11, IsScoreVisualiser))

struct AnalyticsData : IAfterSerializationValidate {
    std::int32_t FinishedDeals = 0;
    std::int32_t TryCount = 0;
    std::int32_t WinCount = 0;
    std::int32_t FinishCount = 0;
    std::int32_t LevelAttempts = 0;
    std::int32_t StartCount = 0;
    std::int32_t Session = 0;
    std::int32_t DaysPlayedInARow = 0;
    // 64-bit, unlike the counters around it, so it could not join the list of 32-bit pointers in
    // Validate as that loop stands.
    std::int64_t LastDayPlayed = 0;
    bool DaysWithSessionSent = false;
    bool SecondDaySession = false;
    std::int32_t SessionShowMessageFtc = 0;
    std::int32_t GameScreenTime = 0;
    bool NeedSendTimeEvent = false;

    // Counters never go below 0; DaysPlayedInARow and LastDayPlayed are kept.
    void Validate() override {
        // The list holds addresses of members, so the loop changes the record in place: a stored
        // TryCount of -3 becomes 0, and 7 stays 7. A counter added to the struct is not clamped
        // until its address is added here.
        for (std::int32_t* v : {&FinishedDeals, &TryCount, &WinCount, &FinishCount, &LevelAttempts, &StartCount,
                                &Session, &SessionShowMessageFtc, &GameScreenTime}) {
            *v = std::max(*v, 0);
        }
    }
    // Written out because the hook's base class has no equality operator, which would make a
    // defaulted one deleted. A member left out here would let two differing records compare equal
    // without any compile error.
    bool operator==(const AnalyticsData& o) const {
        return FinishedDeals == o.FinishedDeals && TryCount == o.TryCount && WinCount == o.WinCount &&
               FinishCount == o.FinishCount && LevelAttempts == o.LevelAttempts && StartCount == o.StartCount &&
               Session == o.Session && DaysPlayedInARow == o.DaysPlayedInARow && LastDayPlayed == o.LastDayPlayed &&
               DaysWithSessionSent == o.DaysWithSessionSent && SecondDaySession == o.SecondDaySession &&
               SessionShowMessageFtc == o.SessionShowMessageFtc && GameScreenTime == o.GameScreenTime &&
               NeedSendTimeEvent == o.NeedSendTimeEvent;
    }
};
// Indexes run from 0 to 13 without a gap, so the next new field would take 14.
QUILL_RECORD_FIELDS(AnalyticsData, QUILL_RECORD_FIELD_AT(0, FinishedDeals), QUILL_RECORD_FIELD_AT(1, TryCount),
                    QUILL_RECORD_FIELD_AT(2, WinCount), QUILL_RECORD_FIELD_AT(3, FinishCount),
                    QUILL_RECORD_FIELD_AT(4, LevelAttempts), QUILL_RECORD_FIELD_AT(5, StartCount),
                    QUILL_RECORD_FIELD_AT(6, Session), QUILL_RECORD_FIELD_AT(7, DaysPlayedInARow),
                    QUILL_RECORD_FIELD_AT(8, LastDayPlayed), QUILL_RECORD_FIELD_AT(9, DaysWithSessionSent),
                    QUILL_RECORD_FIELD_AT(10, SecondDaySession), QUILL_RECORD_FIELD_AT(11, SessionShowMessageFtc),
                    QUILL_RECORD_FIELD_AT(12, GameScreenTime), QUILL_RECORD_FIELD_AT(13, NeedSendTimeEvent))

struct PlayerBoostersData : IAfterSerializationValidate {
    std::int32_t UndoCount = 0;
    std::int32_t HintsCount = 0;
    std::int32_t AcesBoosterCount = 0;
    std::int32_t JokersBoosterCount = 0;
    std::int32_t FacesUpBoosterCount = 0;
    // Validate leaves these flags as they were read. A record holding HintsCount -2 with
    // HintsStartValueSet true comes out with a count of 0 and the flag still true.
    bool HintsStartValueSet = false;
    bool UndoesStartValueSet = false;
    bool AcesStartValueSet = false;
    bool JokersStartValueSet = false;
    bool FaceUpStartValueSet = false;

    void Validate() override {
        // Covers the five counts, which are all the integers of this record. There is no upper
        // limit, so a very large stored count is kept.
        for (std::int32_t* v :
             {&UndoCount, &HintsCount, &AcesBoosterCount, &JokersBoosterCount, &FacesUpBoosterCount}) {
            *v = std::max(*v, 0);
        }
    }
    bool operator==(const PlayerBoostersData& o) const {
        return UndoCount == o.UndoCount && HintsCount == o.HintsCount && AcesBoosterCount == o.AcesBoosterCount &&
               JokersBoosterCount == o.JokersBoosterCount && FacesUpBoosterCount == o.FacesUpBoosterCount &&
               HintsStartValueSet == o.HintsStartValueSet && UndoesStartValueSet == o.UndoesStartValueSet &&
               AcesStartValueSet == o.AcesStartValueSet && JokersStartValueSet == o.JokersStartValueSet &&
               FaceUpStartValueSet == o.FaceUpStartValueSet;
    }
};
// Counts and flags are not in the same order: undo comes before hints among the counts (0 and 1),
// but hints come before undoes among the flags (5 and 6). A flag's index can't be worked out by
// adding a fixed offset to its count's index.
QUILL_RECORD_FIELDS(PlayerBoostersData, QUILL_RECORD_FIELD_AT(0, UndoCount), QUILL_RECORD_FIELD_AT(1, HintsCount),
                    QUILL_RECORD_FIELD_AT(2, AcesBoosterCount), QUILL_RECORD_FIELD_AT(3, JokersBoosterCount),
                    QUILL_RECORD_FIELD_AT(4, FacesUpBoosterCount), QUILL_RECORD_FIELD_AT(5, HintsStartValueSet),
                    QUILL_RECORD_FIELD_AT(6, UndoesStartValueSet), QUILL_RECORD_FIELD_AT(7, AcesStartValueSet),
                    QUILL_RECORD_FIELD_AT(8, JokersStartValueSet), QUILL_RECORD_FIELD_AT(9, FaceUpStartValueSet))

struct PlayerCustomizationData : IAfterSerializationValidate {
    // The three style members hold plain style numbers. They start at 0, which is below the first
    // named style, 10, and Validate doesn't replace it, so a reader has to expect 0. The members
    // share their names with the enumerations in customization_styles.h; inside this struct the
    // bare name means the member.
    std::int32_t CardStyle = 0;
    std::int32_t CardBackStyle = 0;
    std::int32_t BackgroundStyle = 0;
    bool CardStyleChanged = false;
    bool CardBackStyleChanged = false;
    bool BackgroundStyleChanged = false;

    // The hook exists but repairs nothing.
    void Validate() override {}
    bool operator==(const PlayerCustomizationData& o) const {
        return CardStyle == o.CardStyle && CardBackStyle == o.CardBackStyle && BackgroundStyle == o.BackgroundStyle &&
               CardStyleChanged == o.CardStyleChanged && CardBackStyleChanged == o.CardBackStyleChanged &&
               BackgroundStyleChanged == o.BackgroundStyleChanged;
    }
};
QUILL_RECORD_FIELDS(PlayerCustomizationData, QUILL_RECORD_FIELD_AT(0, CardStyle),
                    QUILL_RECORD_FIELD_AT(1, CardBackStyle), QUILL_RECORD_FIELD_AT(2, BackgroundStyle),
                    QUILL_RECORD_FIELD_AT(3, CardStyleChanged), QUILL_RECORD_FIELD_AT(4, CardBackStyleChanged),
                    QUILL_RECORD_FIELD_AT(5, BackgroundStyleChanged))

struct PlayerDifficultyData : IAfterSerializationValidate {
    std::int32_t EasyGamePlayedCount = 0;
    std::int32_t MediumGamePlayedCount = 0;
    std::int32_t HardGamePlayedCount = 0;
    std::int32_t ExpertGamePlayedCount = 0;
    // The popup and unlock flags exist for medium, hard and expert only; the easy level has just
    // its play count.
    bool MediumUnlockPopupShowed = false;
    bool HardUnlockPopupShowed = false;
    bool ExpertUnlockPopupShowed = false;
    bool MediumUnlocked = false;
    bool HardUnlocked = false;
    bool ExpertUnlocked = false;
    bool FirstValueSet = false;
    std::int32_t LastPlayedDifficult = 0;  // DifficultGame
    bool IsWinScreenOpenedPopup = false;
    std::int32_t IsTryWinScreenOpenPopup = 0;  // an integer despite its name

    void Validate() override {
        // Only the four play counts are clamped. LastPlayedDifficult and IsTryWinScreenOpenPopup
        // are 32-bit integers as well but keep whatever was stored, so -1 in either of them
        // survives a load.
        for (std::int32_t* v :
             {&EasyGamePlayedCount, &MediumGamePlayedCount, &HardGamePlayedCount, &ExpertGamePlayedCount}) {
            *v = std::max(*v, 0);
        }
    }
    bool operator==(const PlayerDifficultyData& o) const {
        return EasyGamePlayedCount == o.EasyGamePlayedCount && MediumGamePlayedCount == o.MediumGamePlayedCount &&
               HardGamePlayedCount == o.HardGamePlayedCount && ExpertGamePlayedCount == o.ExpertGamePlayedCount &&
               MediumUnlockPopupShowed == o.MediumUnlockPopupShowed &&
               HardUnlockPopupShowed == o.HardUnlockPopupShowed &&
               ExpertUnlockPopupShowed == o.ExpertUnlockPopupShowed && MediumUnlocked == o.MediumUnlocked &&
               HardUnlocked == o.HardUnlocked && ExpertUnlocked == o.ExpertUnlocked &&
               FirstValueSet == o.FirstValueSet && LastPlayedDifficult == o.LastPlayedDifficult &&
               IsWinScreenOpenedPopup == o.IsWinScreenOpenedPopup &&
               IsTryWinScreenOpenPopup == o.IsTryWinScreenOpenPopup;
    }
};
QUILL_RECORD_FIELDS(PlayerDifficultyData, QUILL_RECORD_FIELD_AT(0, EasyGamePlayedCount),
                    QUILL_RECORD_FIELD_AT(1, MediumGamePlayedCount), QUILL_RECORD_FIELD_AT(2, HardGamePlayedCount),
                    QUILL_RECORD_FIELD_AT(3, ExpertGamePlayedCount), QUILL_RECORD_FIELD_AT(4, MediumUnlockPopupShowed),
                    QUILL_RECORD_FIELD_AT(5, HardUnlockPopupShowed), QUILL_RECORD_FIELD_AT(6, ExpertUnlockPopupShowed),
                    QUILL_RECORD_FIELD_AT(7, MediumUnlocked), QUILL_RECORD_FIELD_AT(8, HardUnlocked),
                    QUILL_RECORD_FIELD_AT(9, ExpertUnlocked), QUILL_RECORD_FIELD_AT(10, FirstValueSet),
                    QUILL_RECORD_FIELD_AT(11, LastPlayedDifficult), QUILL_RECORD_FIELD_AT(12, IsWinScreenOpenedPopup),
                    QUILL_RECORD_FIELD_AT(13, IsTryWinScreenOpenPopup))

// A purchase moved from pending to purchased by a payment report: the
// purchase token and the product id.
struct PendingProduct {
    std::string Item1;
    std::string Item2;

    // Needed by PlayerShopData, whose own equality compares whole lists of this type.
    bool operator==(const PendingProduct&) const = default;
};
// This record is declared as a class without a container of its own, so it is stored as an element
// of PlayerShopData's list at index 21, not under a key by itself.
QUILL_RECORD_FIELDS(PendingProduct, QUILL_RECORD_FIELD_AT(0, Item1), QUILL_RECORD_FIELD_AT(1, Item2))

struct PlayerShopData : IAfterSerializationValidate {
    std::int64_t CoinsCount = 0;
    bool IsClaimedStartCoins = false;
    std::int64_t LastClaimedFreeCoinsTime = 0;  // UTC file time
    bool IsClaimedFreeCoins = false;
    std::int64_t LastClaimedAdsCoinsTime = 0;  // UTC file time
    bool IsClaimedAdsCoins = false;
    bool IsSpecialOfferUnlock = false;
    // Counts in a different unit from the two claim times above: one second is 1 here but
    // 10,000,000 in file time, and the starting years differ too (1970 and 1601). Convert before
    // comparing them.
    std::int64_t SpecialOfferUnlockTime = 0;      // Unix seconds
    std::int32_t SpecialOfferBoughtDay = -1;      // -1: never
    // Repeats carry meaning: a product credited twice is listed twice, so removing duplicates
    // would lose a unit.
    std::vector<std::string> PurchasedProducts;   // product ids, one per credited unit
    std::vector<PendingProduct> PendingProducts;  // tokens still to credit at the next start
    std::vector<std::string> CompleteProducts;    // remote-grant tokens already applied
    bool IsSpecialOfferPurchased = false;
    std::vector<std::string> CreditedPurchases;  // purchase tokens already credited

    void Validate() override {
        // The template argument is spelled out because the literal 0 is an int, and std::max can't
        // deduce one type from it and a 64-bit count.
        CoinsCount = std::max<std::int64_t>(CoinsCount, 0);
        // The floor is -1 rather than 0 so that "never" survives: -5 becomes -1, -1 stays, and day
        // 0 remains a real day. The lists need no repair, since an absent one reads back empty.
        SpecialOfferBoughtDay = std::max(SpecialOfferBoughtDay, -1);
    }
    // The lists are compared element by element in order, so the same tokens in another order make
    // the records unequal.
    bool operator==(const PlayerShopData& o) const {
        return CoinsCount == o.CoinsCount && IsClaimedStartCoins == o.IsClaimedStartCoins &&
               LastClaimedFreeCoinsTime == o.LastClaimedFreeCoinsTime && IsClaimedFreeCoins == o.IsClaimedFreeCoins &&
               LastClaimedAdsCoinsTime == o.LastClaimedAdsCoinsTime && IsClaimedAdsCoins == o.IsClaimedAdsCoins &&
               IsSpecialOfferUnlock == o.IsSpecialOfferUnlock && SpecialOfferUnlockTime == o.SpecialOfferUnlockTime &&
               SpecialOfferBoughtDay == o.SpecialOfferBoughtDay && PurchasedProducts == o.PurchasedProducts &&
               PendingProducts == o.PendingProducts && CompleteProducts == o.CompleteProducts &&
               IsSpecialOfferPurchased == o.IsSpecialOfferPurchased && CreditedPurchases == o.CreditedPurchases;
    }
};
// Fields 20 on were added for the store's purchase lists; 6 to 8 are left to
// the readers of newer records, which may keep other data there.
QUILL_RECORD_FIELDS(PlayerShopData, QUILL_RECORD_FIELD_AT(0, CoinsCount), QUILL_RECORD_FIELD_AT(1, IsClaimedStartCoins),
                    QUILL_RECORD_FIELD_AT(2, LastClaimedFreeCoinsTime), QUILL_RECORD_FIELD_AT(3, IsClaimedFreeCoins),
                    QUILL_RECORD_FIELD_AT(4, LastClaimedAdsCoinsTime), QUILL_RECORD_FIELD_AT(5, IsClaimedAdsCoins),
                    QUILL_RECORD_FIELD_AT(9, IsSpecialOfferUnlock), QUILL_RECORD_FIELD_AT(10, SpecialOfferUnlockTime),
                    QUILL_RECORD_FIELD_AT(11, SpecialOfferBoughtDay), QUILL_RECORD_FIELD_AT(20, PurchasedProducts),
                    QUILL_RECORD_FIELD_AT(21, PendingProducts), QUILL_RECORD_FIELD_AT(22, CompleteProducts),
                    QUILL_RECORD_FIELD_AT(23, IsSpecialOfferPurchased), QUILL_RECORD_FIELD_AT(24, CreditedPurchases))

struct TutorialData {
    // A flag missing from a stored record reads as false, which means that tutorial counts as not
    // completed.
    bool IsTutorialCompleted = false;
    bool IsVariables2TutorialCompleted = false;
    bool IsBoostersTutorialCompleted = false;
    bool IsJokerTutorialCompleted = false;
    bool IsAcesTutorialCompleted = false;
    bool IsFaceUpTutorialCompleted = false;
    bool IsLastVersionTutorial = false;  // stored at index 7; index 6 is unused

    bool operator==(const TutorialData&) const = default;
};
QUILL_RECORD_FIELDS(TutorialData, QUILL_RECORD_FIELD_AT(0, IsTutorialCompleted),
                    QUILL_RECORD_FIELD_AT(1, IsVariables2TutorialCompleted),
                    QUILL_RECORD_FIELD_AT(2, IsBoostersTutorialCompleted),
                    QUILL_RECORD_FIELD_AT(3, IsJokerTutorialCompleted),
                    QUILL_RECORD_FIELD_AT(4, IsAcesTutorialCompleted),
                    QUILL_RECORD_FIELD_AT(5, IsFaceUpTutorialCompleted),
                    QUILL_RECORD_FIELD_AT(7, IsLastVersionTutorial))

}  // namespace Harrowdeck::Core::Data
