// The step lists of the older Spider builds on the running app: their
// high-score steps reach the session's Spider keeper through the app's
// migration host, do their work on the app's storage and complete.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/app/root/testing/startup_fixture.h"
#include "game/save/data_provider_wrapper.h"
#include "game/save/migrations/spider_migration_controllers.h"
#include "game/save/player_profile.h"
#include "game/save/records/migration_keys.h"
#include "game/session/stages/spider_high_score_provider.h"
#include "game/session/storage/data_provider_value_store.h"
#include "sdk/core/project_context.h"

namespace Harrowdeck::App {
namespace {

using Quillfern::Core::ProjectContext;
using Session::SpiderHighScoreProvider;

// Adds a look into the stored migration record to the start-up fixture, so a test can tell a step
// that completed from one that merely ran.
class AppMigrationHostTest : public Testing::StartupFixture {
protected:
    // The record is read again on each call, with an empty one as the fallback, so the answer
    // reflects what the provider holds at that moment.
    static bool Completed(Core::Data::DataProviderWrapper& provider, const std::string& key) {
        const auto keys = provider.GetValue("migrations_keys", Core::Data::MigrationKeys{}).MigrationsCompleted;
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    }
};

// Each case starts its own app, plants an old score, runs one platform's list by hand and then
// checks the step's completion mark and its effect on storage separately.
TEST_F(AppMigrationHostTest, TheSpiderListsHighScoreStepsRunOnTheAppsSpiderKeeper) {
    struct Case {
        bool ios;
        const char* highScoreStep;
        bool movesTheOldScore;
    };
    const Case cases[] = {
        {false, Migration::MigrationControllerAndroidSpider::Post1, true},
        {true, Migration::MigrationControllerIOSSpider::Post1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ios ? "iOS" : "Android");
        auto& root = StartApp();
        // The keeper and the migration host are looked up only after the second phase has been
        // reached.
        ASSERT_TRUE(RunUntilSecondPhase());
        ASSERT_NE(ProjectContext::GetInstance<SpiderHighScoreProvider>(), nullptr) << "no Spider keeper is bound";
        auto provider = ProjectContext::GetInstance<Core::Data::DataProviderWrapper>();
        auto profile = ProjectContext::GetInstance<Core::Data::PlayerProfile>();
        ASSERT_NE(provider, nullptr);
        ASSERT_NE(profile, nullptr);
        ASSERT_NE(root.MigrationHost(), nullptr);
        Session::DataProviderValueStore values(*provider);
        // The old score is planted after start-up, so it is there for the list built below to
        // find. This wrapper and the list share one provider, which is why the effects can be read
        // back through it.
        values.SetInt(SpiderHighScoreProvider::LegacyCurrentScoreKey, 1234);

        std::unique_ptr<Migration::MigrationControllerBase> list;
        // A fixed clock keeps the run independent of the real time.
        const auto now = [] { return std::int64_t{1'700'000'000}; };
        if (c.ios) {
            list = std::make_unique<Migration::MigrationControllerIOSSpider>(*provider, *profile, *root.MigrationHost(),
                                                                             now);
        } else {
            list = std::make_unique<Migration::MigrationControllerAndroidSpider>(*provider, *profile,
                                                                                 *root.MigrationHost(), now);
        }
        ASSERT_NO_THROW(list->PostInitializationMigrate());
        EXPECT_TRUE(Completed(*provider, c.highScoreStep));
        if (c.movesTheOldScore) {
            // On Android the 1234 planted under the old key must turn up under the new one, and
            // the old key must be gone. The fallback of 0 makes a missing value fail the check.
            EXPECT_EQ(values.GetInt(SpiderHighScoreProvider::ScoreSaveKey, 0), 1234);
            EXPECT_FALSE(values.HasKey(SpiderHighScoreProvider::LegacyCurrentScoreKey));
        } else {
            EXPECT_TRUE(values.HasKey(SpiderHighScoreProvider::LegacyCurrentScoreKey)) << "iOS folds records only";
        }
        // A failure inside a step can also surface as a handled-exception event instead of a
        // throw, so the events are searched as well.
        for (const auto& [name, json] : Events())
            if (name == "game_handled_exception" && json.find("migration") != std::string::npos) ADD_FAILURE() << json;
        StopApp();
    }
}

}  // namespace
}  // namespace Harrowdeck::App
