// The started app's daily challenge against the stand-in content service:
// today's deal comes from the day's downloaded pack, starts through the
// module's host, and its win lands in the module's progress.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "devserver/lib/dailychallenge_service.h"
#include "devserver/lib/dev_server.h"
#include "game/adapters/dailychallenge/daily_level_provider.h"
#include "game/adapters/dailychallenge/harrowdeck_daily_challenges_app_state_sender.h"
#include "game/adapters/dailychallenge/harrowdeck_daily_challenges_manager.h"
#include "game/app/root/root_deal_sources.h"
#include "game/app/root/testing/online_startup_fixture.h"
#include "game/app/root/testing/test_folder_app_paths.h"
#include "game/app/scenes/menu_scene_context.h"
#include "game/save/records/record_codecs.h"
#include "sdk/dailychallenge/core/date_time_extensions.h"
#include "sdk/dailychallenge/packs/daily_challenge_resources_provider.h"
#include "sdk/dailychallenge/root/daily_challenge_controller.h"
#include "sdk/net/qfr/qfr_package_writer.h"

namespace Harrowdeck::App {
namespace {

using namespace Adapters::DailyChallenge;
using Scenes = HarrowdeckSceneManager;
using Quillfern::DailyChallenge::PlayClickSource;
using Ctx = Quillfern::Core::ProjectContext;

constexpr int TodaysLevelId = 777;

class StartupDailyChallengeTest : public Testing::OnlineStartupFixture {
protected:
    // The module keeps its files under the platform's folders: here, the test's folder.
    void SetUp() override {
        OnlineStartupFixture::SetUp();
        Testing::UseTestFolderAppPaths(Folder);
    }
    void TearDown() override {
        OnlineStartupFixture::TearDown();
        Testing::UseDefaultAppPaths();
    }
    // Today's month with one pack that holds today's deal record.
    void ServeToday() {
        HarrowdeckDCLevel level;
        level.LevelId = TodaysLevelId;
        const auto deck = Core::GameDataProvider::DBRandomLevels::FallbackDeal();
        level.CardBytes.assign(deck.begin(), deck.end());
        std::vector<std::uint8_t> record;
        Quillfern::Serializer::SerializerError error;
        ASSERT_TRUE(
            Quillfern::Serializer::GeneratedContainer<HarrowdeckDCLevel>::SerializeContainerSafe(level, record, error));
        Quillfern::QFR::QfrPackageWriter writer;
        writer.AddResource(Quillfern::DailyChallenge::DailyChallengeResourcesProvider::LevelAssetName(Today), record);
        const auto pack = writer.Build(Quillfern::QFR::QFRDataType::TYPE_COMPRESSED).Value();
        DevServer::DailyChallengeServiceContent content;
        const auto month = Quillfern::DailyChallenge::DateTimeExtensions::ToUnixTimestamp(
            Engine::DateTime(Today.Year(), Today.Month(), 1));
        content.Months.push_back({month, 1, 0, 10});
        content.Packs.push_back({1, "packs/today.qfr", std::string(pack.begin(), pack.end()), std::nullopt, 10});
        dc.SetContent(std::move(content));
    }

    Engine::DateTime Today = Engine::DateTime::Now().Date();
    DevServer::Server server;
    DevServer::DailyChallengeService dc{server};
};

TEST_F(StartupDailyChallengeTest, TodaysDealComesFromItsPackStartsThroughTheModuleAndItsWinIsTheDaysProgress) {
    ServeToday();
    ASSERT_TRUE(server.Start());
    services = server.BaseUrl();
    StartApp();
    ASSERT_TRUE(RunUntilSecondPhase());
    const auto manager = Ctx::GetInstance<HarrowdeckDailyChallengesManager>();
    const auto sender = Ctx::GetInstance<HarrowdeckDailyChallengesAppStateSender>();
    const auto levels = Ctx::GetInstance<DailyLevelProvider>();
    ASSERT_TRUE(manager && sender && levels);
    ASSERT_TRUE(manager->IsInitialized());
    EXPECT_EQ(manager->DailyChallengesAppStateSender(), sender.get());
    const auto controller = manager->DailyChallengeController();
    ASSERT_TRUE(controller);
    // The month cups of the views come from the module's one provider, over the game's awards module.
    ASSERT_NE(controller->CupsProvider(), nullptr);
    EXPECT_EQ(controller->Services()->Cups, controller->CupsProvider());

    // The module downloads the month's pack; the provider then reads today's record from it.
    bool fromContent = false;
    ASSERT_TRUE(RunUntilAnswered([&] {
        const auto level = levels->GetLevel(Today, fromContent);
        return fromContent && level && level->LevelId == TodaysLevelId;
    }));
    // A first launch opens the tutorial's game; there is no menu scene to start from.
    ASSERT_TRUE(RunUntilScene(Scenes::GameScene));
    ASSERT_EQ(MenuSceneContext::Current(), nullptr);

    std::vector<std::string> started;
    auto token =
        sender->LevelStarted().Subscribe([&](const Engine::DateTime& date, float progress, PlayClickSource source) {
            started.push_back(date.ToInvariantString() + " " + std::to_string(progress) + " " +
                              std::to_string(static_cast<int>(source)));
        });
    // No save of today: the banner's start begins today's deal at once, through the games manager.
    sender->RequestLevelStart(Today, 0.0f, PlayClickSource::banner, false);
    ASSERT_TRUE(RunUntil([] {
        const auto& current = Session().Manager->Game();
        return current && current->Mode() == Core::GameMode::DailyChallenge &&
               Scenes::IsCurrentScene(Scenes::GameScene);
    }));
    ASSERT_EQ(started.size(), 1U);
    EXPECT_EQ(started[0], Today.ToInvariantString() + " 0.000000 1");
    EXPECT_EQ(sender->LevelId(), std::to_string(TodaysLevelId));
    const auto game = Session().Manager->Game();
    ASSERT_TRUE(game);
    EXPECT_EQ(game->Mode(), Core::GameMode::DailyChallenge);
    EXPECT_EQ(game->LevelNumber(), TodaysLevelId);
    EXPECT_EQ(manager->LastSelectedDate().Date, (Session::LocalDate{Today.Year(), Today.Month(), Today.Day()}));

    // The game scene deals the daily game from the provider: today's record, cards reversed.
    const auto deals = Ctx::GetInstance<RootDealSources>();
    ASSERT_TRUE(deals && deals->Factories.Daily);
    const auto source = deals->Factories.Daily();
    ASSERT_TRUE(source);
    const auto cards = source->GetCards();
    EXPECT_EQ(source->LevelNumber(), TodaysLevelId);
    EXPECT_EQ(cards.size(), 52U);

    // The win is today's progress in the module.
    EXPECT_LT(controller->GetProgressForDay(Today), 1.0f);
    game->Result = Core::GameResult::Won;
    game->ChangeState(Core::GameState::Finished);
    EXPECT_FLOAT_EQ(controller->GetProgressForDay(Today), 1.0f);
    EXPECT_EQ(controller->GetCompletedDaysForMonth(Today), 1);
}

}  // namespace
}  // namespace Harrowdeck::App
