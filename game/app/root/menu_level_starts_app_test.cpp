// Event and live-ops levels started from the main menu, in the running app:
// the menu hides its main window before the game scene loads and starts the
// level the app holds for the mode; an event level already played in part is
// offered to continue or restart first, and continuing it is reported as
// "action_sheet_restart"; an event level's booster report counts the earlier
// attempts stored for it.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/template_parts.h"
#include "game/adapters/events/harrowdeck_events_adapter_levels.h"
#include "game/adapters/events/harrowdeck_events_core_wrapper.h"
#include "game/adapters/liveops/harrowdeck_live_ops_app_state_sender.h"
#include "game/app/root/testing/events_server_app.h"
#include "game/menus/sheets/action_sheet_vc.h"
#include "game/rules/model/game_stats.h"
#include "game/save/records/live_ops_records.h"
#include "game/session/harrowdeck_game.h"
#include "sdk/core/project_context.h"
#include "sdk/liveops/core/host/play_request_data.h"
#include "sdk/persistence/stores/i_data_provider.h"

namespace Harrowdeck::App {
namespace {

using Adapters::Events::HarrowdeckEventsAdapterLevels;
using Adapters::Events::HarrowdeckEventsCoreWrapper;

// Starts levels through the adapters' RequestLevelStart, as the framework would, then looks at the
// menu's windows or at the game that opens. The helpers return null instead of failing, so each
// test asserts on the result and can say what went wrong.
class MenuLevelStartsApp : public Testing::EventsServerApp {
protected:
    void SetUp() override {
        EventsServerApp::SetUp();
        // Has to be set before the app starts, which happens later, when a test calls
        // StartAtMenuPastTheTutorial.
        Settings.AbGroups = {{"ab_newloop", "ab_newloop_off"}};
    }

    // The menu after the tutorial, with the live-event framework started.
    HarrowdeckEventsAdapterLevels* MenuWithEvents() {
        StartAtMenuPastTheTutorial();
        auto wrapper = Quillfern::Core::ProjectContext::GetInstance<HarrowdeckEventsCoreWrapper>();
        // A wrapper that is not registered and one that does not initialise in time both give
        // null, and the tests report either as the framework not starting.
        if (!wrapper || !RunUntilAnswered([&] { return wrapper->IsInitialized(); })) return nullptr;
        pump.StepFor(0.5);
        // The local shared pointer ends here, so the returned pointer stays valid only while the
        // project context keeps the wrapper.
        return wrapper->AdapterLevels();
    }

    // Only the progress varies: 0 stands for a level never played and 0.4 for one played in part.
    // Event 7 and level "1" are also the pair the booster test builds its save key from.
    static Quillfern::Events::Core::EventPlayRequest PreparationLevel(float progress) {
        Quillfern::Events::Core::EventPlayRequest request;
        request.EventType = 101;
        request.EventId = 7;
        request.LevelId = "1";
        request.LevelNum = 2;
        request.Progress = progress;
        return request;
    }

    // The game the scene runs once it is dealt; null when no table opened.
    Session::HarrowdeckGame* TheNewGame() {
        // The scene can exist before its table is ready, so the game is read only after settling.
        if (!pump.StepUntil([] { return GameSceneContext::Current() != nullptr; }, 600)) return nullptr;
        Settle();
        return GameSceneContext::Current()->Game();
    }

    static Menus::ActionSheetEventVc* EventSheet() {
        auto* menu = MenuSceneContext::Current();
        // Gives null when there is no menu, when it has no windows or when another window is on
        // top, so it can be polled while scenes change.
        return menu && menu->Windows() ? dynamic_cast<Menus::ActionSheetEventVc*>(menu->Windows()->GetTop()) : nullptr;
    }
};

TEST_F(MenuLevelStartsApp, AnEventLevelHidesTheMainMenuAndPlaysTheHeldRequestWithItsTypesPlacement) {
    auto* levels = MenuWithEvents();
    ASSERT_NE(levels, nullptr) << "the live-event framework did not start";
    ASSERT_NE(MainMenu(), nullptr);
    ASSERT_TRUE(MainMenu()->IsShown());

    levels->RequestLevelStart(PreparationLevel(0));
    // Checked without stepping the app since the request, so the menu must hide within the call
    // itself; a main menu already gone passes as well.
    EXPECT_FALSE(MainMenu() && MainMenu()->IsShown()) << "the main menu stayed up while the game loads";
    EXPECT_EQ(EventSheet(), nullptr) << "a level never played offered the continue-or-restart sheet";
    auto* game = TheNewGame();
    ASSERT_NE(game, nullptr) << "the event level opened no table";
    EXPECT_EQ(game->Mode(), Core::GameMode::PreparationEvent);
    // The placement comes from the event's type here, whereas the same level continued from the
    // sheet carries the sheet's own placement.
    EXPECT_EQ(game->GameStartPlacement, "event_preparation");
    EXPECT_TRUE(levels->IsEventGame(game->Mode()));
}

TEST_F(MenuLevelStartsApp, AnEventLevelPlayedInPartOffersTheSheetAndContinuingItIsReportedAsTheSheets) {
    auto* levels = MenuWithEvents();
    ASSERT_NE(levels, nullptr) << "the live-event framework did not start";

    // A progress above 0 is what brings up the sheet; the request is otherwise the same as in the
    // test before.
    levels->RequestLevelStart(PreparationLevel(0.4f));
    ASSERT_TRUE(pump.StepUntil([] { return EventSheet() != nullptr; }, 60)) << "no continue-or-restart sheet";
    pump.StepFor(0.6);
    // Looked up again after the extra time, so a sheet that showed briefly and closed fails here
    // instead of leaving an old pointer in use.
    auto* sheet = EventSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(GameSceneContext::Current(), nullptr) << "the level started before the player chose";

    // Without a save of the level the restart has nothing to start over.
    TapUi(*static_cast<Engine::UI::RectTransform*>(Engine::FindDescendant(sheet->GetTransform(), "RestartButton")));
    pump.StepFor(0.3);
    // The restart tap must leave the sheet open too, as the continue button below is found in the
    // same sheet.
    EXPECT_EQ(GameSceneContext::Current(), nullptr);

    TapUi(*static_cast<Engine::UI::RectTransform*>(Engine::FindDescendant(sheet->GetTransform(), "ContinueButton")));
    auto* game = TheNewGame();
    ASSERT_NE(game, nullptr) << "continuing opened no table";
    EXPECT_EQ(game->Mode(), Core::GameMode::PreparationEvent);
    EXPECT_EQ(game->GameStartPlacement, HarrowdeckEventsAdapterLevels::ActionSheetRestartPlacement);
}

TEST_F(MenuLevelStartsApp, AnEventLevelsBoosterReportAddsTheEarlierAttemptsStoredForIt) {
    auto* levels = MenuWithEvents();
    ASSERT_NE(levels, nullptr) << "the live-event framework did not start";
    levels->RequestLevelStart(PreparationLevel(0));
    auto* game = TheNewGame();
    ASSERT_NE(game, nullptr);

    auto data = Quillfern::Core::ProjectContext::GetInstance<Quillfern::DataManagement::IDataProvider>();
    ASSERT_NE(data, nullptr);
    // Stored once the game is already running, so that starting the level cannot change these
    // counts before the report reads them.
    Core::LiveOpsStatsSave earlier;
    earlier.JokersCount = 2;
    earlier.UsedUndoCount = 3;
    earlier.UsedHintsCount = 4;
    earlier.UsedAcesCount = 1;
    // The key joins the event's id and the level's id, matching the request that started this
    // game.
    data->SetValue<Core::LiveOpsStatsSave>(Core::LiveOpsStatsSave::KeyOf(7, "1"), earlier);
    game->Stats.JokersCount = 1;
    game->Stats.UsedUndoCount = 1;
    game->Stats.FaceUpsCount = 2;

    // The stored and current counts are added for each booster and given as text: jokers 2 + 1 =
    // "3", undos 3 + 1 = "4". Hints and aces come from the save alone, as this game used none, and
    // face-ups from the game alone, as the save sets none.
    const auto used = levels->BoostersUsed(*game);
    const Quillfern::Events::Core::Boosters expected{
        {"joker", "3"}, {"undo", "4"}, {"hint", "4"}, {"aces", "1"}, {"faceup", "2"}};
    EXPECT_EQ(used, expected);
    // Another level's attempts are not counted.
    data->Delete(Core::LiveOpsStatsSave::KeyOf(7, "1"));
    // The same counts now sit under level "2" while the running game is still level "1". With the
    // first save deleted, the joker count falls back to the game's own 1; had it stayed, the
    // report would still say 3 and the check would prove nothing.
    data->SetValue<Core::LiveOpsStatsSave>(Core::LiveOpsStatsSave::KeyOf(7, "2"), earlier);
    EXPECT_EQ(levels->BoostersUsed(*game).at("joker"), "1");
}

TEST_F(MenuLevelStartsApp, ALiveOpsLevelHidesTheMainMenuAndPlaysTheLevelSetForIt) {
    StartAtMenuPastTheTutorial();
    // The sender is taken straight from the project context with no wait for the module to
    // initialise, unlike the event tests, which wait for their framework.
    auto sender = Quillfern::Core::ProjectContext::GetInstance<Adapters::LiveOps::HarrowdeckLiveOpsAppStateSender>();
    ASSERT_NE(sender, nullptr);
    ASSERT_NE(MainMenu(), nullptr);
    const ::LiveOps::PlayRequestData level(12, "1", 3, 0, 0.0f, {});
    sender->RequestLevelStart(level);
    EXPECT_FALSE(MainMenu() && MainMenu()->IsShown()) << "the main menu stayed up while the game loads";
    auto* game = TheNewGame();
    ASSERT_NE(game, nullptr) << "the live-ops level opened no table";
    // The mode shows that the request went through the live-ops path, and the placement below is
    // the sender's own constant, not one that depends on an event's type.
    EXPECT_EQ(game->Mode(), Core::GameMode::LiveOps);
    EXPECT_EQ(game->GameStartPlacement, Adapters::LiveOps::HarrowdeckLiveOpsAppStateSender::EventPlacement);
}

}  // namespace
}  // namespace Harrowdeck::App
