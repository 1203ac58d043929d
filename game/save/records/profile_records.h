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

namespace Harrowdeck::Core::Data {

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
    bool IsScoreVisualiser = true;

    bool operator==(const SettingsData&) const = default;
};

struct AnalyticsData : IAfterSerializationValidate {
    std::int32_t FinishedDeals = 0;
    std::int32_t TryCount = 0;
    std::int32_t WinCount = 0;
    std::int32_t FinishCount = 0;
    std::int32_t LevelAttempts = 0;
    std::int32_t StartCount = 0;
    std::int32_t Session = 0;
    std::int32_t DaysPlayedInARow = 0;
    std::int64_t LastDayPlayed = 0;
    bool DaysWithSessionSent = false;
    bool SecondDaySession = false;
    std::int32_t SessionShowMessageFtc = 0;
    std::int32_t GameScreenTime = 0;
    bool NeedSendTimeEvent = false;

    // Counters never go below 0; DaysPlayedInARow and LastDayPlayed are kept.
    void Validate() override {
        for (std::int32_t* v : {&FinishedDeals, &TryCount, &WinCount, &FinishCount, &LevelAttempts, &StartCount,
                                &Session, &SessionShowMessageFtc, &GameScreenTime}) {
            *v = std::max(*v, 0);
        }
    }
    bool operator==(const AnalyticsData& o) const {
        return FinishedDeals == o.FinishedDeals && TryCount == o.TryCount && WinCount == o.WinCount &&
               FinishCount == o.FinishCount && LevelAttempts == o.LevelAttempts && StartCount == o.StartCount &&
               Session == o.Session && DaysPlayedInARow == o.DaysPlayedInARow && LastDayPlayed == o.LastDayPlayed &&
               DaysWithSessionSent == o.DaysWithSessionSent && SecondDaySession == o.SecondDaySession &&
               SessionShowMessageFtc == o.SessionShowMessageFtc && GameScreenTime == o.GameScreenTime &&
               NeedSendTimeEvent == o.NeedSendTimeEvent;
    }
};

struct PlayerBoostersData : IAfterSerializationValidate {
    std::int32_t UndoCount = 0;
    std::int32_t HintsCount = 0;
    std::int32_t AcesBoosterCount = 0;
    std::int32_t JokersBoosterCount = 0;
    std::int32_t FacesUpBoosterCount = 0;
    bool HintsStartValueSet = false;
    bool UndoesStartValueSet = false;
    bool AcesStartValueSet = false;
    bool JokersStartValueSet = false;
    bool FaceUpStartValueSet = false;

    void Validate() override {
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

struct PlayerCustomizationData : IAfterSerializationValidate {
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

struct PlayerDifficultyData : IAfterSerializationValidate {
    std::int32_t EasyGamePlayedCount = 0;
    std::int32_t MediumGamePlayedCount = 0;
    std::int32_t HardGamePlayedCount = 0;
    std::int32_t ExpertGamePlayedCount = 0;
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

// A purchase moved from pending to purchased by a payment report: the
// purchase token and the product id.
struct PendingProduct {
    std::string Item1;
    std::string Item2;

    bool operator==(const PendingProduct&) const = default;
};

struct PlayerShopData : IAfterSerializationValidate {
    std::int64_t CoinsCount = 0;
    bool IsClaimedStartCoins = false;
    std::int64_t LastClaimedFreeCoinsTime = 0;  // UTC file time
    bool IsClaimedFreeCoins = false;
    std::int64_t LastClaimedAdsCoinsTime = 0;  // UTC file time
    bool IsClaimedAdsCoins = false;
    bool IsSpecialOfferUnlock = false;
    std::int64_t SpecialOfferUnlockTime = 0;      // Unix seconds
    std::int32_t SpecialOfferBoughtDay = -1;      // -1: never
    std::vector<std::string> PurchasedProducts;   // product ids, one per credited unit
    std::vector<PendingProduct> PendingProducts;  // tokens still to credit at the next start
    std::vector<std::string> CompleteProducts;    // remote-grant tokens already applied
    bool IsSpecialOfferPurchased = false;
    std::vector<std::string> CreditedPurchases;  // purchase tokens already credited

    void Validate() override {
        CoinsCount = std::max<std::int64_t>(CoinsCount, 0);
        SpecialOfferBoughtDay = std::max(SpecialOfferBoughtDay, -1);
    }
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

struct TutorialData {
    bool IsTutorialCompleted = false;
    bool IsVariables2TutorialCompleted = false;
    bool IsBoostersTutorialCompleted = false;
    bool IsJokerTutorialCompleted = false;
    bool IsAcesTutorialCompleted = false;
    bool IsFaceUpTutorialCompleted = false;
    bool IsLastVersionTutorial = false;  // stored at index 7; index 6 is unused

    bool operator==(const TutorialData&) const = default;
};

}  // namespace Harrowdeck::Core::Data
