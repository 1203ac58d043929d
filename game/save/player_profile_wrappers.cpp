/*
 * Gives each player record its defaults, its load-time checks and its migration from the older
 * one-key-per-value preferences. A constructor passes the record's key and defaults to the shared
 * base, and some then validate what was loaded. The migrations fill `_data` in memory only, and
 * the owning profile saves afterwards. A record that already has its file is left alone by
 * `MigrateToSerializer`, while the scoring mode has a separate step without that check.
 */
#include "game/save/player_profile_wrappers.h"

#include <algorithm>

#include "game/save/data_keys.h"

namespace Harrowdeck::Core::Data {

namespace {

// The provider takes its keys as `std::string`, and a `string_view` does not convert to one
// implicitly.
std::string K(std::string_view key) {
    return std::string(key);
}

}  // namespace

// --- settings -------------------------------------------------------------

SettingsData PlayerSettingsWrapper::DefaultRecord() {
    SettingsData data;
    data.Vibration = DefaultVibrationEnabled;
    data.Sound = true;
    data.CurrentDrawMode = static_cast<std::int32_t>(DrawMode::Draw1);
    data.SuitsMode = static_cast<std::int32_t>(Core::SuitsMode::Suits1);
    data.ScoringMode = static_cast<std::int32_t>(ETypeScore::Standard);
    return data;
}

PlayerSettingsWrapper::PlayerSettingsWrapper(DataProviderWrapper& dataProvider)
    : PlayerRecordWrapper(dataProvider, SettingsDataKey, DefaultRecord()) {}

// Works one way: false is ignored, so the flag cannot be cleared here, and the event is raised
// only on the step from false to true.
void PlayerSettingsWrapper::SetZendeskTicketsShown(bool value) {
    if (!value) return;
    const bool was = _data.ZendeskTicketsShown;
    _data.ZendeskTicketsShown = true;
    if (!was) OnZendeskTicketsShownChange.Raise();
}

void PlayerSettingsWrapper::SetCurrentDrawMode(DrawMode value) {
    const auto stored = static_cast<std::int32_t>(value);
    const bool changed = _data.CurrentDrawMode != stored;
    // Stored before the event is raised, so a handler that reads the mode gets the new one.
    _data.CurrentDrawMode = stored;
    if (changed) OnDrawModeChange.Raise();
}

void PlayerSettingsWrapper::MigrateToSerializer() {
    // Each migration from the per-key values of older versions leaves a
    // record that has its file alone: the player has it in today's form (a
    // damaged file is not rewritten from older values either).
    if (_dataProvider.HasSerializedValue(_key)) return;
    auto& p = _dataProvider;
    // Goes through the setter, so a stored true also raises the event for anyone already
    // subscribed; the plain assignments below raise nothing.
    SetZendeskTicketsShown(p.GetValue<bool>(K(DataKeys::ZENDESK_MY_TICKETS_SHOWN), false));
    _data.AutoLock = p.GetValue<bool>(K(DataKeys::KEY_AUTOLOCK), false);
    _data.Vibration = p.GetValue<bool>(K(DataKeys::KEY_VIBRATION), false);
    _data.Sound = p.GetValue<bool>(K(DataKeys::SOUNDS_ENABLED_KEY), true);
    _data.LeftHand = p.GetValue<bool>(K(DataKeys::KEY_LEFT_HAND_MODE), false);
    _data.NoMoreMovesActive = p.GetValue<bool>(K(DataKeys::NO_MORE_MOVES_ACTIVE), true);
    SetCurrentDrawMode(p.GetValue<DrawMode>(K(DataKeys::CURRENT_DRAW_MODE), DrawMode::Draw1));
    SetSuitsMode(p.GetValue<Core::SuitsMode>(K(DataKeys::SUITS_MODE), Core::SuitsMode::Suits1));
    // The old value is a number and only 1 means on. A missing key reads as 1 and gives true; a
    // stored 2 gives false.
    _data.AutoFD = p.GetValue<std::int32_t>(K(DataKeys::KEY_QUICKGAME), 1) == 1;
}

// Runs apart from the migration above because its default depends on the player's group. It has no
// check for an existing record: each call sets the mode again from the old preference or, without
// one, from the group.
void PlayerSettingsWrapper::PostInitMigrationToSerializer(bool newLoopOn) {
    const ETypeScore fallback = newLoopOn ? ETypeScore::HighScore : ETypeScore::Standard;
    SetScoringMode(_dataProvider.GetValue<ETypeScore>(K(DataKeys::KEY_MODE), fallback));
}

// --- analytics ------------------------------------------------------------

PlayerAnalyticsWrapper::PlayerAnalyticsWrapper(DataProviderWrapper& dataProvider)
    : PlayerRecordWrapper(dataProvider, AnalyticsDataKey, AnalyticsData{}) {
    // Corrects what was loaded before anyone can read it: a stored session of -2 becomes 0.
    _data.Validate();
}

void PlayerAnalyticsWrapper::MigrateToSerializer() {
    if (_dataProvider.HasSerializedValue(_key)) return;
    auto& p = _dataProvider;
    auto i = [&](std::string_view key, std::int32_t def) { return p.GetValue<std::int32_t>(K(key), def); };
    _data.FinishedDeals = i(DataKeys::KEY_FINISHED_DEALS_COUNT, 0);
    _data.TryCount = i(DataKeys::ENDLESS_MODE_TRY_COUNT, 0);
    _data.WinCount = i(DataKeys::KEY_SAVE_WIN_COUNT, 0);
    _data.FinishCount = i(DataKeys::KEY_FINISHED_GAMES_COUNT, 0);
    _data.LevelAttempts = i(DataKeys::LEVEL_ATTEMPTS_KEY, 0);
    _data.StartCount = i(DataKeys::KEY_STARTED_LEVELS_COUNT, 0);
    _data.Session = i(DataKeys::KEY_NUMBER_SESSION, 0);
    _data.GameScreenTime = i(DataKeys::KEY_TIME_M_COUNT, 0);
    // -1 stands for a missing key, which keeps it apart from a stored 0.
    const std::int32_t needSend = i(DataKeys::NEED_SEND_TIME_EVENT, -1);
    // Needs `Session`, so it must stay below that assignment. Without a stored value the event is
    // due only at session 0: session 4 gives false. A stored value decides alone: 0 gives false, 7
    // gives true.
    _data.NeedSendTimeEvent = needSend < 0 ? _data.Session == 0 : needSend != 0;
    _data.DaysPlayedInARow = i("days_played_in_a_row", 0);
    // Read as 64 bits, since a value such as 638000000000000000 does not fit in 32.
    _data.LastDayPlayed = p.GetValue<std::int64_t>("last_day_played", 0);
    _data.DaysWithSessionSent = p.GetValue<bool>("5_days_with_sessions_sent", false);
    // The old key says first day while the field says second day; the pairing must stay as it is
    // for stored flags to carry over.
    _data.SecondDaySession = p.GetValue<bool>("first_day_session_sent", false);
}

// --- boosters -------------------------------------------------------------

PlayerBoostersWrapper::PlayerBoostersWrapper(DataProviderWrapper& dataProvider)
    : PlayerRecordWrapper(dataProvider, BoostersDataKey, PlayerBoostersData{}) {
    _data.Validate();
}

void PlayerBoostersWrapper::MigrateToSerializer() {
    if (_dataProvider.HasSerializedValue(_key)) return;
    auto& p = _dataProvider;
    // A missing count becomes 0 and a missing flag false, so a player without old values starts
    // this record empty.
    auto i = [&](std::string_view key) { return p.GetValue<std::int32_t>(K(key), 0); };
    auto b = [&](std::string_view key) { return p.GetValue<bool>(K(key), false); };
    _data.UndoCount = i(DataKeys::UNDO_COUNT_KEY);
    _data.HintsCount = i(DataKeys::HINTS_COUNT_KEY);
    _data.AcesBoosterCount = i(DataKeys::ACES_BOOSTER_COUNT_KEY);
    _data.JokersBoosterCount = i(DataKeys::JOKERS_COUNT_KEY);
    _data.FacesUpBoosterCount = i(DataKeys::FACES_UP_BOOSTER_COUNT_KEY);
    // One old flag covered both hints and undos.
    _data.HintsStartValueSet = b(DataKeys::HINTS_AND_UNDO_CONFIG_VALUE_SET);
    _data.UndoesStartValueSet = b(DataKeys::HINTS_AND_UNDO_CONFIG_VALUE_SET);
    _data.AcesStartValueSet = b(DataKeys::ACES_START_CONFIG_VALUE_SET);
    _data.JokersStartValueSet = b(DataKeys::JOKERS_START_CONFIG_VALUE_SET);
    _data.FaceUpStartValueSet = b(DataKeys::FACEUPS_START_CONFIG_VALUE_SET);
}

// --- customization --------------------------------------------------------

namespace {
// The record stores plain integers, so the enum defaults are cast here. The changed flags are not
// touched, as a default is not a choice made by the player.
PlayerCustomizationData DefaultCustomization() {
    PlayerCustomizationData data;
    data.CardStyle = static_cast<std::int32_t>(PlayerCustomizationWrapper::DefaultCardStyle);
    data.CardBackStyle = static_cast<std::int32_t>(PlayerCustomizationWrapper::DefaultCardBackStyle);
    data.BackgroundStyle = static_cast<std::int32_t>(PlayerCustomizationWrapper::DefaultBackgroundStyle);
    return data;
}
}  // namespace

PlayerCustomizationWrapper::PlayerCustomizationWrapper(DataProviderWrapper& dataProvider)
    : PlayerRecordWrapper(dataProvider, SaveKey, DefaultCustomization()) {}

void PlayerCustomizationWrapper::SetCardStyle(Data::CardStyle value) {
    _data.CardStyle = static_cast<std::int32_t>(value);
    // Set even when the value is the same as before: it marks that a style was chosen, not that it
    // differs.
    _data.CardStyleChanged = true;
}

void PlayerCustomizationWrapper::SetCardBackStyle(Data::CardBackStyle value) {
    _data.CardBackStyle = static_cast<std::int32_t>(value);
    _data.CardBackStyleChanged = true;
}

void PlayerCustomizationWrapper::SetBackgroundStyle(Data::BackgroundStyle value) {
    _data.BackgroundStyle = static_cast<std::int32_t>(value);
    _data.BackgroundStyleChanged = true;
}

void PlayerCustomizationWrapper::MigrateToSerializer() {
    if (_dataProvider.HasSerializedValue(_key)) return;
    auto& p = _dataProvider;
    const std::string faces = K(DataKeys::CARD_FACES_STYLE);
    const std::string backs = K(DataKeys::CARD_BACK_STYLE);
    const std::string background = K(DataKeys::BACKGROUND_STYLE);
    // Whether the key exists is what counts, not its value: an old choice equal to the default
    // still marks the style as changed, while a missing key takes the default and leaves the flag
    // false.
    _data.CardStyleChanged = p.HasKey(faces);
    _data.CardBackStyleChanged = p.HasKey(backs);
    _data.BackgroundStyleChanged = p.HasKey(background);
    _data.BackgroundStyle =
        static_cast<std::int32_t>(p.GetValue<Data::BackgroundStyle>(background, Data::BackgroundStyle::Background1));
    _data.CardStyle = static_cast<std::int32_t>(p.GetValue<Data::CardStyle>(faces, Data::CardStyle::CardFace1));
    _data.CardBackStyle =
        static_cast<std::int32_t>(p.GetValue<Data::CardBackStyle>(backs, Data::CardBackStyle::CardBack17));
}

// --- difficulty and shop --------------------------------------------------

PlayerDifficultyWrapper::PlayerDifficultyWrapper(DataProviderWrapper& dataProvider)
    : PlayerRecordWrapper(dataProvider, DifficultyDataKey, PlayerDifficultyData{}) {
    _data.Validate();
}

PlayerShopWrapper::PlayerShopWrapper(DataProviderWrapper& dataProvider)
    : PlayerRecordWrapper(dataProvider, ShopDataKey, PlayerShopData{}) {
    // Negative values from storage are corrected on load: a coin count of -5 becomes 0, and a
    // special-offer day of -7 becomes -1, its default.
    _data.Validate();
}

}  // namespace Harrowdeck::Core::Data
