/*
 * Keeps the player's saved state as six separate records, each loaded by its wrapper's constructor
 * and from then on read and changed in memory. The generated setters only assign the field, so a
 * change reaches the data provider when the owner calls `Save`, which writes that one record whole
 * and none of the other five. Settings and styles that need more than an assignment have setters
 * declared by hand.
 */
#pragma once
// The six record wrappers of the player profile.

#include <cstdint>

#include "game/rules/model/card_enums.h"
#include "game/save/player_record_wrapper.h"
#include "game/save/records/customization_styles.h"
#include "game/save/records/profile_records.h"
#include "sdk/core/event.h"

namespace Harrowdeck::Core::Data {

class PlayerSettingsWrapper : public PlayerRecordWrapper<SettingsData> {
public:
    static constexpr const char* SettingsDataKey = "player_settings";
    static constexpr bool DefaultVibrationEnabled = false;

    // The base keeps a reference to `dataProvider` and uses it again in `Save`, so the provider
    // has to outlive the wrapper.
    explicit PlayerSettingsWrapper(DataProviderWrapper& dataProvider);

    // Once true it stays true; becoming true raises OnZendeskTicketsShownChange.
    [[nodiscard]] bool ZendeskTicketsShown() const { return _data.ZendeskTicketsShown; }
    // This setter and `SetCurrentDrawMode` are the ones tied to events; assigning the same fields
    // through `MutableData` raises nothing.
    void SetZendeskTicketsShown(bool value);
    HD_RECORD_PROPERTY(bool, AutoLock)
    HD_RECORD_PROPERTY(bool, Vibration)
    HD_RECORD_PROPERTY(bool, Sound)
    HD_RECORD_PROPERTY(bool, LeftHand)
    // Raises OnDrawModeChange when the value changes.
    [[nodiscard]] DrawMode CurrentDrawMode() const { return static_cast<DrawMode>(_data.CurrentDrawMode); }
    void SetCurrentDrawMode(DrawMode value);
    // The enum is written `Core::SuitsMode` because the generated getter has the same name and
    // hides the type inside the class. The getter casts the stored number back as it is, whether
    // or not an enumerator matches.
    HD_RECORD_ENUM_PROPERTY(Core::SuitsMode, SuitsMode, SuitsMode)
    HD_RECORD_PROPERTY(bool, NoMoreMovesActive)
    HD_RECORD_ENUM_PROPERTY(ETypeScore, ScoringMode, ScoringMode)
    HD_RECORD_PROPERTY(bool, AutoFD)
    HD_RECORD_PROPERTY(bool, IsScoreVisualiser)

    Quillfern::Core::Event<> OnZendeskTicketsShownChange;
    Quillfern::Core::Event<> OnDrawModeChange;

    // Fills the record from the per-key values of older versions.
    void MigrateToSerializer();
    // The scoring mode from "scoring_mode"; `newLoopOn` picks its default.
    void PostInitMigrationToSerializer(bool newLoopOn);

    static SettingsData DefaultRecord();
};

class PlayerAnalyticsWrapper : public PlayerRecordWrapper<AnalyticsData> {
public:
    static constexpr const char* AnalyticsDataKey = "player_analytics";

    explicit PlayerAnalyticsWrapper(DataProviderWrapper& dataProvider);

    // A counter is raised by reading and setting it, as in `SetWinCount(WinCount() + 1)`; no
    // setter checks a range or touches another field. Several counters can change before one
    // `Save` writes them together.
    HD_RECORD_PROPERTY(std::int32_t, FinishedDeals)
    HD_RECORD_PROPERTY(std::int32_t, TryCount)
    HD_RECORD_PROPERTY(std::int32_t, WinCount)
    HD_RECORD_PROPERTY(std::int32_t, FinishCount)
    HD_RECORD_PROPERTY(std::int32_t, LevelAttempts)
    HD_RECORD_PROPERTY(std::int32_t, StartCount)
    HD_RECORD_PROPERTY(std::int32_t, Session)
    HD_RECORD_PROPERTY(std::int32_t, DaysPlayedInARow)
    HD_RECORD_PROPERTY(std::int64_t, LastDayPlayed)
    HD_RECORD_PROPERTY(bool, DaysWithSessionSent)
    HD_RECORD_PROPERTY(bool, SecondDaySession)
    HD_RECORD_PROPERTY(std::int32_t, SessionShowMessageFtc)
    HD_RECORD_PROPERTY(std::int32_t, GameScreenTime)
    HD_RECORD_PROPERTY(bool, NeedSendTimeEvent)

    void MigrateToSerializer();
};

class PlayerBoostersWrapper : public PlayerRecordWrapper<PlayerBoostersData> {
public:
    static constexpr const char* BoostersDataKey = "boosters_data";

    explicit PlayerBoostersWrapper(DataProviderWrapper& dataProvider);

    // Counts and `StartValueSet` flags are independent here: after `SetUndoCount(0)`,
    // `UndoesStartValueSet()` still returns what it did before, so a caller that hands out a first
    // amount sets both, then saves once.
    HD_RECORD_PROPERTY(std::int32_t, UndoCount)
    HD_RECORD_PROPERTY(std::int32_t, HintsCount)
    HD_RECORD_PROPERTY(std::int32_t, AcesBoosterCount)
    HD_RECORD_PROPERTY(std::int32_t, JokersBoosterCount)
    HD_RECORD_PROPERTY(std::int32_t, FacesUpBoosterCount)
    HD_RECORD_PROPERTY(bool, HintsStartValueSet)
    HD_RECORD_PROPERTY(bool, UndoesStartValueSet)
    HD_RECORD_PROPERTY(bool, AcesStartValueSet)
    HD_RECORD_PROPERTY(bool, JokersStartValueSet)
    HD_RECORD_PROPERTY(bool, FaceUpStartValueSet)

    void MigrateToSerializer();
};

class PlayerCustomizationWrapper : public PlayerRecordWrapper<PlayerCustomizationData> {
public:
    static constexpr const char* SaveKey = "customization_data";
    // The enum names need their `Data::` prefix because the getters below have the same names and
    // would hide them. The base's method `Data()` does not get in the way, since a name before
    // `::` is not looked up among functions.
    static constexpr Data::CardStyle DefaultCardStyle = Data::CardStyle::CardFace1;
    static constexpr Data::CardBackStyle DefaultCardBackStyle = Data::CardBackStyle::CardBack17;
    static constexpr Data::BackgroundStyle DefaultBackgroundStyle = Data::BackgroundStyle::Background1;

    explicit PlayerCustomizationWrapper(DataProviderWrapper& dataProvider);

    // Setting a style marks it as chosen by the player, even when unchanged.
    [[nodiscard]] Data::CardStyle CardStyle() const { return static_cast<Data::CardStyle>(_data.CardStyle); }
    void SetCardStyle(Data::CardStyle value);
    [[nodiscard]] Data::CardBackStyle CardBackStyle() const {
        return static_cast<Data::CardBackStyle>(_data.CardBackStyle);
    }
    void SetCardBackStyle(Data::CardBackStyle value);
    [[nodiscard]] Data::BackgroundStyle BackgroundStyle() const {
        return static_cast<Data::BackgroundStyle>(_data.BackgroundStyle);
    }
    void SetBackgroundStyle(Data::BackgroundStyle value);

    void MigrateToSerializer();
};

class PlayerDifficultyWrapper : public PlayerRecordWrapper<PlayerDifficultyData> {
public:
    static constexpr const char* DifficultyDataKey = "Difficulty_data";

    explicit PlayerDifficultyWrapper(DataProviderWrapper& dataProvider);

    // No setter links a played count to its unlock flag: raising `MediumGamePlayedCount` leaves
    // `MediumUnlocked()` as it was until the caller sets it.
    HD_RECORD_PROPERTY(std::int32_t, EasyGamePlayedCount)
    HD_RECORD_PROPERTY(std::int32_t, MediumGamePlayedCount)
    HD_RECORD_PROPERTY(std::int32_t, HardGamePlayedCount)
    HD_RECORD_PROPERTY(std::int32_t, ExpertGamePlayedCount)
    HD_RECORD_PROPERTY(bool, MediumUnlockPopupShowed)
    HD_RECORD_PROPERTY(bool, HardUnlockPopupShowed)
    HD_RECORD_PROPERTY(bool, ExpertUnlockPopupShowed)
    HD_RECORD_PROPERTY(bool, MediumUnlocked)
    HD_RECORD_PROPERTY(bool, HardUnlocked)
    HD_RECORD_PROPERTY(bool, ExpertUnlocked)
    HD_RECORD_PROPERTY(bool, FirstValueSet)
    HD_RECORD_PROPERTY(std::int32_t, LastPlayedDifficult)
    HD_RECORD_PROPERTY(std::int32_t, IsTryWinScreenOpenPopup)
};

class PlayerShopWrapper : public PlayerRecordWrapper<PlayerShopData> {
public:
    static constexpr const char* ShopDataKey = "Shop_data";

    explicit PlayerShopWrapper(DataProviderWrapper& dataProvider);

    // Coins and the purchase lists share this record, so changing `CoinsCount` and
    // `CreditedPurchases` before a single `Save` puts both in the same write; a `Save` between
    // them would let a run end with one and not the other.
    HD_RECORD_PROPERTY(std::int64_t, CoinsCount)
    HD_RECORD_PROPERTY(bool, IsClaimedStartCoins)
    HD_RECORD_PROPERTY(std::int64_t, LastClaimedFreeCoinsTime)
    HD_RECORD_PROPERTY(bool, IsClaimedFreeCoins)
    HD_RECORD_PROPERTY(std::int64_t, LastClaimedAdsCoinsTime)
    HD_RECORD_PROPERTY(bool, IsClaimedAdsCoins)
    HD_RECORD_PROPERTY(bool, IsSpecialOfferUnlock)
    HD_RECORD_PROPERTY(std::int64_t, SpecialOfferUnlockTime)
    HD_RECORD_PROPERTY(std::int32_t, SpecialOfferBoughtDay)
    HD_RECORD_PROPERTY(bool, IsSpecialOfferPurchased)
    // The store's purchase lists; changed in place, saved with `Save`.
    [[nodiscard]] std::vector<std::string>& PurchasedProducts() { return _data.PurchasedProducts; }
    // This refers to the list inside the record: adding an element may move the others, so a
    // reference or iterator to an element must not be kept across a `push_back`.
    [[nodiscard]] std::vector<PendingProduct>& PendingProducts() { return _data.PendingProducts; }
    [[nodiscard]] std::vector<std::string>& CompleteProducts() { return _data.CompleteProducts; }
    [[nodiscard]] std::vector<std::string>& CreditedPurchases() { return _data.CreditedPurchases; }
};

}  // namespace Harrowdeck::Core::Data
