#include "game/save/migrations/migration_controller.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/core/date_time.h"
#include "game/save/data_keys.h"
#include "game/save/migrations/legacy_records.h"
#include "game/save/migrations/legacy_style_converters.h"
#include "game/save/records/customization_styles.h"

namespace Harrowdeck::Migration {

using Core::DrawMode;
using Core::ETypeScore;
using Core::GameSave_10;
using Core::Data::DataKeys;

namespace {

std::string K(std::string_view key) {
    return std::string(key);
}

// "Daily_" + the Unix seconds of local midnight of the day of `day`.
std::string DailyKeyForDay(const Engine::DateTime& day) {
    const Engine::DateTime midnight =
        Engine::DateTime::SpecifyKind(day.Date(), Engine::DateTimeKind::Local).ToUniversalTime();
    return "Daily_" +
           std::to_string((midnight.Ticks() - Engine::DateTime::UnixEpochTicks) / Engine::DateTime::TicksPerSecond);
}

std::string DailyKeyForUnixNow(std::int64_t unixSeconds) {
    return DailyKeyForDay(Engine::DateTime::FromUnixMilliseconds(unixSeconds * 1000).ToLocalTime());
}

}  // namespace

// --- base ---------------------------------------------------------------

MigrationControllerBase::MigrationControllerBase(Core::Data::DataProviderWrapper& dataProvider, IMigrationHost& host)
    : DataProvider(dataProvider),
      Host(host),
      _settingsAtStart(dataProvider.HasSerializedValue(Core::Data::PlayerSettingsWrapper::SettingsDataKey)),
      _customizationAtStart(dataProvider.HasSerializedValue(Core::Data::PlayerCustomizationWrapper::SaveKey)),
      _highScoresAtStart(dataProvider.HasSerializedValue(HighScoresRecordKey)),
      _firstStart(!dataProvider.HasKey(MigrationKeysKey)) {
    if (auto stored = DataProvider.FileStore().TryGetValue<Core::Data::MigrationKeys>(MigrationKeysKey)) {
        _migrationKeys = std::move(*stored);
    } else if (DataProvider.HasSerializedValue(MigrationKeysKey)) {
        SendMigrationException(Host, DamagedKeysSource, "MigrationKeys",
                               "the completed steps cannot be read; every step runs again");
    } else {
        _migrationKeys = DataProvider.GetValue(MigrationKeysKey, Core::Data::MigrationKeys{});
    }
    _migrationKeys.Validate();
}

// Each phase is one all-or-nothing group: its converted data, the old
// per-step flags it removed and its completed-step list reach the disk
// together, so a start killed at any point leaves either the data before the
// phase (the steps run again on it) or the data after it.
void MigrationControllerBase::BeforeInitializationMigrate() {
    RunPhase(&MigrationControllerBase::BeforeInitializationMigrateInternal);
}

void MigrationControllerBase::PostInitializationMigrate() {
    RunPhase(&MigrationControllerBase::PostInitializationMigrateInternal);
}

void MigrationControllerBase::RunPhase(void (MigrationControllerBase::*declare)()) {
    DataProvider.BeginAllOrNothing();
    Quillfern::Core::MigrationRunner phase(
        {[this](const Quillfern::Core::MigrationStep& step) {
             MigrateMigrationKey(step.Target);
             return _migrationKeys.IsMigrated(step.Target);
         },
         [this](const Quillfern::Core::MigrationStep& step) { _migrationKeys.AddCompletedMigration(step.Target); }},
        [this](const Quillfern::Core::MigrationStep& step, const std::string& message) {
            SendMigrationException(Host, step.Target, "migration", message);
        },
        Quillfern::Core::AtFailedStep::GoOn);
    _phase = &phase;
    (this->*declare)();
    _phase = nullptr;
    const auto result = phase.Run();
    _ranThisStart.insert(_ranThisStart.end(), result.Ran.begin(), result.Ran.end());
    SaveMigrationKeys();
    DataProvider.EndAllOrNothing();
}

void MigrationControllerBase::SaveMigrationKeys() {
    DataProvider.SetValue(MigrationKeysKey, _migrationKeys);
}

void MigrationControllerBase::MigrateMigrationKey(const std::string& key) {
    if (_migrationKeys.IsMigrated(key)) return;
    if (!DataProvider.GetValue<bool>(key, false)) return;
    _migrationKeys.AddCompletedMigration(key);
    DataProvider.Delete(key);
}

void MigrationControllerBase::Migrate(const std::string& migrationKey, std::function<void()> logic) {
    if (_phase == nullptr) throw std::logic_error("Migrate: steps are declared while a phase is being built");
    _phase->Add({migrationKey, migrationKey, [logic = std::move(logic)] {
                     if (logic) logic();
                     return true;
                 }});
}

bool MigrationControllerBase::RanThisStart(const std::string& migrationKey) const {
    return std::find(_ranThisStart.begin(), _ranThisStart.end(), migrationKey) != _ranThisStart.end();
}

void MigrationControllerBase::MigrateProfileAfterStart(Core::Data::PlayerProfile& profile,
                                                       const std::string& beforeKey) {
    if (_settingsAtStart && RanThisStart(beforeKey)) return;
    profile.PostInitMigrationToSerializer(Host.IsNewLoopOn());
}

void MigrationControllerBase::SendMigrationException(IMigrationHost& host, const std::string& source,
                                                     const std::string& obj, const std::string& message) {
    std::vector<std::pair<std::string, std::string>> params = {
        {"module", "game"}, {"source", source}, {"object", obj}, {"reason", "logic_error"}};
    if (!message.empty()) params.emplace_back("message", message.substr(0, 127));
    try {
        host.SendEvent("game_handled_exception", params, "SendMigrationException");
    } catch (const std::exception&) {
        // A report that cannot be sent must not stop the migration.
    }
}

// --- the Klondike step list ------------------------------------------------

MigrationControllerAndroid::MigrationControllerAndroid(Core::Data::DataProviderWrapper& dataProvider,
                                                       Core::Data::PlayerProfile& profile, IMigrationHost& host,
                                                       std::string appVersion,
                                                       std::function<std::int64_t()> nowUnixSeconds)
    : MigrationControllerBase(dataProvider, host),
      _profile(profile),
      _appVersion(std::move(appVersion)),
      _now(std::move(nowUnixSeconds)) {}

void MigrationControllerAndroid::BeforeInitializationMigrateInternal() {
    Migrate(Before1, [this] { MigrateFrom152To240(); });
    Migrate(Before2, [this] { MigrateFrom241To250(); });
    Migrate(Before3, [this] { MigrateFrom260To270(); });
    Migrate(Before4, [this] { MigrateHighScore270(); });
    Migrate(Before5, [this] { MigrateFrom290To2100(); });
    Migrate(Before6, [this] { MigrateFrom210To211(); });
    Migrate(Before7, [this] { BeforeMigrateFrom370To400(); });
}

void MigrationControllerAndroid::PostInitializationMigrateInternal() {
    Migrate(Post1, [this] { MigrateFrom211To300(); });
    Migrate(Post2, [this] { MigrateFrom370To400(); });
}

std::int32_t MigrationControllerAndroid::ModeFromText(const std::string& text) {
    if (text.size() < 2) return 0;
    const char c = text[text.size() - 2];
    if (c >= '0' && c <= '9') return c - '0';
    return -1;
}

std::int32_t MigrationControllerAndroid::LastShowSuccessFor(std::int32_t count) {
    if (count < 1) return 0;
    // The tens are taken in single precision, as older versions did.
    auto tens = static_cast<std::int32_t>(std::floor(static_cast<float>(count) / 10.0f));
    if (count % 10 == 0) tens -= 1;
    return 10 * tens + 1;
}

std::vector<std::int32_t> MigrationControllerAndroid::ParseImpressions(const std::string& text,
                                                                       std::vector<std::int32_t> defaults) {
    std::vector<std::int32_t> parsed;
    bool ok = !text.empty();
    std::size_t start = 0;
    while (ok) {
        const std::size_t comma = text.find(',', start);
        std::string part = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        // Integer parsing accepts surrounding white space.
        const auto first = part.find_first_not_of(" \t");
        const auto last = part.find_last_not_of(" \t");
        part = first == std::string::npos ? std::string() : part.substr(first, last - first + 1);
        std::int32_t value = 0;
        const char* b = part.data();
        const char* e = b + part.size();
        // One sign at most: from_chars reads a minus, so a plus is stepped over only before a digit.
        if (b != e && *b == '+') ++b;
        const auto [ptr, ec] = std::from_chars(b, e, value);
        if (part.empty() || ec != std::errc() || ptr != e || (b != part.data() && *b == '-')) {
            ok = false;
            break;
        }
        parsed.push_back(value);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    std::vector<std::int32_t> result = ok ? parsed : std::move(defaults);
    std::sort(result.begin(), result.end());
    return result;
}

std::string MigrationControllerAndroid::DailySaveKeyForTicks(std::int64_t ticks) {
    return DailyKeyForDay(Engine::DateTime(ticks));
}

// Before 1: draw and score modes kept as text; the 1.5.2 saved game.
// Every step below converts only values that are stored, writes its default
// only where no value is stored, and touches no value whose today's form
// the player already has (the profile's records that had their files at the
// start, a value stored under the step's target key): when the record of
// completed steps is lost, the steps run again over a player's current data
// and must leave it as it is. A fresh install thus gets every default the
// steps name.
void MigrationControllerAndroid::MigrateFrom152To240() {
    auto& dp = DataProvider;
    // When the settings record had its file at the start it holds today's
    // modes and the texts are older than it: nothing is converted, and only
    // a first start writes the defaults (a player's missing mode, such as a
    // relaunch mode already taken, stays missing). Otherwise a missing mode
    // gets its default and a stored one is converted from its text.
    const auto migrateMode = [&](const char* key, auto defaultMode) {
        if (!dp.HasKey(key)) {
            if (!_settingsAtStart || _firstStart) dp.SetValue(key, defaultMode);
        } else if (!_settingsAtStart) {
            dp.SetValue(key, static_cast<decltype(defaultMode)>(ModeFromText(dp.GetValue<std::string>(key, ""))));
        }
    };
    for (const char* key : {"draw_mode", "draw_mode_relaunch"}) migrateMode(key, DrawMode::Draw1);
    for (const char* key : {"scoring_mode", "scoring_mode_relaunch"}) migrateMode(key, ETypeScore::Standard);
    if (!dp.HasKey(SaveKey_v1_5_2)) return;
    const auto old = dp.LegacyStore().TryGetValue<GameSave_v1_5_2>(SaveKey_v1_5_2);
    if (!old) return;
    const bool isDaily = dp.GetValue<bool>(ActiveDailyKey, false);
    const GameSave_10 converted = GameSave_10::Clone(*old, isDaily, dp.GetValue<DrawMode>("draw_mode", DrawMode::Draw1),
                                                     dp.GetValue<ETypeScore>("scoring_mode", ETypeScore::Standard));
    std::string key = converted.GameName;
    if (isDaily) {
        const std::int64_t ticks = dp.GetValue<std::int64_t>(K(DataKeys::ActiveDailyDate), 0);
        if (ticks > 0 && ticks <= Engine::DateTime::MaxTicks) {
            key = DailySaveKeyForTicks(ticks);
        } else {
            // Without a stored date the key would name year 1 and the game
            // would never be found again; keep it as today's daily game.
            key = DailyKeyForUnixNow(_now());
            SendMigrationException(Host, "[migration 1.5.2 -> 2.4.0]", "active_daily_date",
                                   "no date stored for the daily game; saved as today's");
        }
    }
    dp.SetValue(key, converted);
    dp.Delete(SaveKey_v1_5_2);
}

// Before 2: customization styles renumbered. The numbers overlap (a face
// of 2.4.1 and today's face differ by one step), so a number cannot tell
// its form: when the customization record has its file (readable or not:
// a damaged one is the profile's to report), that record is today's form
// and a stored style is left as it is.
void MigrationControllerAndroid::MigrateFrom241To250() {
    auto& dp = DataProvider;
    // A missing style gets its default's converted value (background 10,
    // card face 10, card back 170), with today's record only at a first
    // start; a stored one converts.
    const auto migrate = [&](std::string_view name, auto legacyDefault, auto convert) {
        const std::string key = K(name);
        if (!dp.HasKey(key)) {
            if (!_customizationAtStart || _firstStart) dp.SetValue(key, convert(legacyDefault));
        } else if (!_customizationAtStart) {
            dp.SetValue(key, convert(dp.GetValue(key, legacyDefault)));
        }
    };
    migrate(DataKeys::BACKGROUND_STYLE, BackgroundStyle_v2_4_1::Cloth, BackgroundStyle_v2_4_1Extension::ConvertToV250);
    migrate(DataKeys::CARD_FACES_STYLE, CardStyle_v2_4_1::Default, CardStyle_v2_4_1Extension::ConvertToV250);
    migrate(DataKeys::CARD_BACK_STYLE, CardBackStyle_v2_4_1::Style17, CardBackStyle_v2_4_1Extension::ConvertToV250);
}

// Before 3: draw-one high score; start event of the saved random game.
void MigrationControllerAndroid::MigrateFrom260To270() {
    auto& dp = DataProvider;
    if (dp.HasKey("highscore")) {
        dp.SetValue<std::int32_t>("highscoreDraw1", dp.GetValue<std::int32_t>("highscore", 0));
        dp.Delete("highscore");
    }
    auto save = dp.LegacyStore().TryGetValue<GameSave_10>("Random");
    if (save && !save->StartEventSent) {
        save->StartEventSent = true;
        dp.SetValue("Random", *save);
    }
}

// Before 4: best high score; score of the started game.
void MigrationControllerAndroid::MigrateHighScore270() {
    auto& dp = DataProvider;
    const std::int32_t draw1 = dp.GetValue<std::int32_t>("highscoreDraw1", 0);
    const std::int32_t draw3 = dp.GetValue<std::int32_t>("highscoreDraw3", 0);
    const std::int32_t best = dp.GetValue<std::int32_t>("highscore", 0);
    if (best < std::max(draw1, draw3)) dp.SetValue<std::int32_t>("highscore", std::max(draw1, draw3));
    const auto save = dp.LegacyStore().TryGetValue<GameSave_10>(Core::ToString(Core::GameType::Random));
    // An older game's score never replaces the high-score run's own.
    if (save && save->Stats && save->Stats->Score >= 1 && !dp.HasKey(K(DataKeys::HighScoreKey))) {
        dp.SetValue<std::int32_t>(K(DataKeys::HighScoreKey), save->Stats->Score);
    }
}

// Before 5: all-time high score.
void MigrationControllerAndroid::MigrateFrom290To2100() {
    auto& dp = DataProvider;
    if (!dp.HasKey("highscoreDraw1") && !dp.HasKey("highscoreDraw3") && !dp.HasKey("highscore")) {
        // Nothing to fold: a fresh install gets the all-time 0. Where the
        // all-time value or the high-score keeper's record has a file, even
        // one that cannot be read, the player is not new and the file is left
        // for the keeper that reports it.
        if (!_highScoresAtStart && !dp.HasKey(AllTimeHighScoreKey)) dp.SetValue<std::int32_t>(AllTimeHighScoreKey, 0);
        return;
    }
    const std::int32_t best =
        std::max({dp.GetValue<std::int32_t>("highscoreDraw1", 0), dp.GetValue<std::int32_t>("highscoreDraw3", 0),
                  dp.GetValue<std::int32_t>("highscore", 0), dp.GetValue<std::int32_t>(AllTimeHighScoreKey, 0)});
    dp.SetValue<std::int32_t>(AllTimeHighScoreKey, best);
    dp.Delete("highscoreDraw1");
    dp.Delete("highscoreDraw3");
    dp.Delete("highscore");
}

// Before 6: sound switch kept as an integer; last started draw mode.
void MigrationControllerAndroid::MigrateFrom210To211() {
    MigrateSoundSwitch();
    auto& dp = DataProvider;
    const std::string last = K(DataKeys::CURRENT_DRAW_MODE);
    const std::string mode = K(DataKeys::DRAW_MODE);
    if (dp.HasKey(last) || (_settingsAtStart && !_firstStart)) return;
    dp.SetValue(last, dp.GetValue(mode, DrawMode::Draw1));
}

void MigrationControllerBase::MigrateSoundSwitch() {
    auto& dp = DataProvider;
    auto& prefs = dp.LegacyStore().Preferences();
    const std::string key = K(DataKeys::SOUNDS_ENABLED_KEY);
    std::int32_t sounds = 1;
    if (const auto text = prefs.GetString(key)) {
        const auto [ptr, ec] = std::from_chars(text->data(), text->data() + text->size(), sounds);
        if (ec != std::errc() || ptr != text->data() + text->size()) sounds = 1;
    }
    if (sounds == 0) {
        prefs.DeleteKey(key);
        dp.SetValue<bool>(key, false);
    }
}

// Before 7: the per-key preferences of 3.7.0 into record files.
void MigrationControllerAndroid::BeforeMigrateFrom370To400() {
    auto& dp = DataProvider;
    std::string label = "player profile to serializer";
    try {
        _profile.MigrateToSerializer();
        auto move = [&](std::string_view key, auto defaultValue) {
            label = std::string(key);
            dp.MigrateFromLegacyDataProvider(label, defaultValue);
        };
        move(DataKeys::INSTALLED_VERSION, std::string("4.0.0"));
        move(DataKeys::GameDBCopied, false);
        move(DataKeys::CURRENT_RECYCLE_WASTE_COUNT, std::int32_t{0});
        move(DataKeys::Dcfirstdatemigrated(_appVersion), false);
        MoveSessionLegacyValues(label, _now());
        move(DataKeys::ShowStatsInGame, false);
        move(DataKeys::TournamentBannerID, std::string());
        move(DataKeys::LiveOpsBannerID, std::numeric_limits<std::int32_t>::min());
        move(DataKeys::KEY_VEGAS_CUMULATIVE, false);
        move(DataKeys::AdaptivediffIndex, std::int32_t{-1});
        move(DataKeys::AdaptivediffRecalc, std::int32_t{0});
        label = "force save";
        dp.ForceSave();
    } catch (const std::exception& e) {
        SendMigrationException(Host, "[migration 3.7.0 -> 4.0.0] before init", label, e.what());
    }
}

void MigrationControllerBase::MoveSessionLegacyValues(std::string& label, std::int64_t nowUnixSeconds) {
    auto move = [&](std::string_view key, auto defaultValue) {
        label = std::string(key);
        DataProvider.MigrateFromLegacyDataProvider(label, defaultValue);
    };
    move(DataKeys::SUITS_MODE, Core::SuitsMode::Suits1);
    move(DataKeys::HighScoreCurrentSuitsMode, Core::SuitsMode::Suits1);
    move(DataKeys::DailychallengeMigrationstate, std::int32_t{0});
    move(DataKeys::CurrentLevelScore, std::int32_t{0});
    move(DataKeys::CURRENT_SCORE_KEY, std::int32_t{0});
    move(DataKeys::SecondsSinceGamescene, nowUnixSeconds);
    move(DataKeys::ActiveDailyDate, std::int64_t{0});
    move(DataKeys::FirstLiveOpsSegmentPassed, false);
    move(DataKeys::HighScoreKey, std::int32_t{0});
}

// Post 1: rate prompt counters; finished deals.
void MigrationControllerAndroid::MigrateFrom211To300() {
    const std::int32_t count = MigrateRateCounters();
    Core::Data::FinishedDealsProvider finished(_profile);
    if (finished.FinishedDeals() == 0) finished.SetFinishedDealsV300(count);
}

std::int32_t MigrationControllerBase::MigrateRateCounters() {
    using Android = MigrationControllerAndroid;
    const std::int32_t count = Host.OpenedWinScreensCount();
    std::vector<std::int32_t> defaults = Host.RateUsDefaultImpressions();
    std::string joined;
    for (std::size_t i = 0; i < defaults.size(); ++i) {
        if (i > 0) joined += ",";
        joined += std::to_string(defaults[i]);
    }
    const std::vector<std::int32_t> thresholds =
        Android::ParseImpressions(Host.GetConfigValue(Android::ImpressionsRateUsKey, joined), defaults);
    RateUsMigrationValues data;
    data.SuccessCounter = count;
    data.ActualImpressionIndex = static_cast<std::int32_t>(
        std::count_if(thresholds.begin(), thresholds.end(), [&](std::int32_t t) { return t <= count; }));
    data.LastShowSuccess = Android::LastShowSuccessFor(count);
    Host.MigrateFromCustomRate(data);
    return count;
}

// Post 2: tutorial, settings, high-score and statistics records.
void MigrationControllerAndroid::MigrateFrom370To400() {
    MigrateRecordsToSerializer(_profile, "[migration 3.7.0 -> 4.0.0]", Before7, true);
}

void MigrationControllerBase::MigrateRecordsToSerializer(Core::Data::PlayerProfile& profile, const std::string& source,
                                                         const std::string& beforeKey, bool withStatsAndDifficulty) {
    std::string label = "init";
    try {
        label = "get tutorial provider";
        const bool gameTutorial = Host.HasGameTutorialProvider();
        label = "tutorial to serializer";
        if (gameTutorial) Host.TutorialMigrateToSerializer();
        label = "player profile to serializer";
        MigrateProfileAfterStart(profile, beforeKey);
        label = "high score to serializer";
        Host.HighScoreMigrateToSerializer();
        if (withStatsAndDifficulty) {
            label = "stats controller to serializer";
            Host.StatsControllerMigrateToSerializer();
            label = "high score difficulty";
            Host.HighScoreMigrate2140To2150IOS();
        }
        label = "force save";
        DataProvider.ForceSave();
    } catch (const std::exception& e) {
        SendMigrationException(Host, source, label, e.what());
    }
}

MigrationController::MigrationController(Core::Data::DataProviderWrapper& dataProvider,
                                         Core::Data::PlayerProfile& profile, IMigrationHost& host,
                                         std::string appVersion, std::function<std::int64_t()> nowUnixSeconds)
    : _implementation(std::make_unique<MigrationControllerAndroid>(dataProvider, profile, host, std::move(appVersion),
                                                                   std::move(nowUnixSeconds))) {}

}  // namespace Harrowdeck::Migration
