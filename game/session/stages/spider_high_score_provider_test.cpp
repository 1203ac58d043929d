/*
 * Exercises the Spider keeper across simulated restarts: the session and provider are rebuilt
 * while the stores stay, so what a test reads after Restart() has come through storage. The tests
 * cover the suits mode, stored numbers that name no mode, and the two record migrations.
 */
#include "game/session/stages/spider_high_score_provider.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/session/testing/app_stores.h"

namespace Harrowdeck::Session {
namespace {

// The Spider keeper over stores that outlive it, so a test can restart it.
class SpiderHighScoreTest : public ::testing::Test, protected Testing::AppStores {
protected:
    void SetUp() override { Restart(); }
    // The old provider was built on the old session, so it is destroyed before that session is
    // replaced.
    void Restart() {
        provider.reset();
        session = std::make_unique<HighScoresGameSession>(sessionStore, values, settings);
        provider = std::make_unique<SpiderHighScoreProvider>(*session, recordStore, values, clock, settings);
        provider->InitInternal(nullptr);
    }
    std::int32_t AllTime() const { return provider->Record().GetHighScoreForPeriod(HighScorePeriod::AllTime); }

    // Declared before the provider so that it is destroyed after it.
    std::unique_ptr<HighScoresGameSession> session;
    std::unique_ptr<SpiderHighScoreProvider> provider;
};

TEST_F(SpiderHighScoreTest, TheSuitsModeIsKeptAcrossARestartAndANewRunTakesThePlayersOne) {
    EXPECT_EQ(provider->CurrentSuitsMode(), SuitsMode::Suits1) << "nothing stored plays one suit";
    EXPECT_FALSE(values.HasKey(SpiderHighScoreProvider::SuitsModeKey));
    provider->SetCurrentSuitsMode(SuitsMode::Suits4);
    EXPECT_EQ(values.GetInt(SpiderHighScoreProvider::SuitsModeKey, 0), 4);
    Restart();
    EXPECT_EQ(provider->CurrentSuitsMode(), SuitsMode::Suits4);

    // Changing the settings alone does not touch the keeper; the new mode arrives with Reset(),
    // which also stores it, as the restart below shows.
    settings.Suits = SuitsMode::Suits2;
    provider->Reset();
    EXPECT_EQ(provider->CurrentSuitsMode(), SuitsMode::Suits2);
    Restart();
    EXPECT_EQ(provider->CurrentSuitsMode(), SuitsMode::Suits2);
}

TEST_F(SpiderHighScoreTest, AStoredValueThatNamesNoSuitsModePlaysOneSuit) {
    for (const int stored : {0, 3, 8, -1}) {
        SCOPED_TRACE(stored);
        // Written straight to the store, since the keeper's setter takes a SuitsMode and not a raw
        // number.
        values.SetInt(SpiderHighScoreProvider::SuitsModeKey, stored);
        Restart();
        EXPECT_EQ(provider->CurrentSuitsMode(), SuitsMode::Suits1);
    }
}

TEST_F(SpiderHighScoreTest, TheMigrationsFoldTheOldRecordsIntoTheAllTimeOneAndAndroidMovesTheOldScore) {
    struct Case {
        const char* name;
        bool android;
        std::int32_t before;
        std::vector<std::int32_t> old;
        std::int32_t after;
    };
    const Case cases[] = {
        {"the largest old record wins", true, 0, {120, 900, 450}, 900},
        {"a smaller old record changes nothing", false, 1000, {120, 900}, 1000},
        {"no old records", false, 300, {}, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stores are emptied in place, so references to them stay valid, and the restart then
        // drops what the keeper had loaded in the previous row.
        values = {};
        recordStore = {};
        Restart();
        if (c.before > 0) provider->Record().UpdateHighscore(HighScorePeriod::AllTime, c.before);
        // Set for both platforms: Android must move the 77 to the new key and delete the old one,
        // while iOS must leave it alone, so the new key reads as the default -1.
        values.SetInt(SpiderHighScoreProvider::LegacyCurrentScoreKey, 77);
        if (c.android) {
            provider->MigrateAndroid110To120(c.old);
        } else {
            provider->MigrateIOS100To110(c.old);
        }
        EXPECT_EQ(AllTime(), c.after);
        Restart();
        EXPECT_EQ(AllTime(), c.after) << "the record is saved";
        EXPECT_EQ(values.HasKey(SpiderHighScoreProvider::LegacyCurrentScoreKey), !c.android);
        EXPECT_EQ(values.GetInt(SpiderHighScoreProvider::ScoreSaveKey, -1), c.android ? 77 : -1);
    }
}

}  // namespace
}  // namespace Harrowdeck::Session
