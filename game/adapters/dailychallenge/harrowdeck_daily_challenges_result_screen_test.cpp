// The sender's result-screen hook with the real module and its screens in
// the host's windows manager: a won day opens the win screen and its
// calendar button opens the calendar with the star's corners; a lost day's
// restart starts the same day again through the sender with the source
// lose_screen.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/screen.h"
#include "game/adapters/dailychallenge/harrowdeck_daily_challenges_app_state_sender.h"
#include "sdk/core/subscription.h"
#include "sdk/dailychallenge/core/daily_challenge_context.h"
#include "sdk/dailychallenge/data/testing/daily_challenge_test_folder.h"
#include "sdk/dailychallenge/root/daily_challenge_controller.h"
#include "sdk/dailychallenge/root/testing/daily_challenge_test_host.h"
#include "sdk/dailychallenge/ui/calendar_opener/daily_challenge_calendar_opener.h"
#include "sdk/dailychallenge/ui/result/daily_challenge_lose_screen.h"
#include "sdk/dailychallenge/ui/result/daily_challenge_result_screen_template.h"
#include "sdk/dailychallenge/ui/result/daily_challenge_win_screen.h"
#include "sdk/ui/standard/testing/ui_screen.h"

namespace Harrowdeck::Adapters::DailyChallenge {
namespace {

namespace DC = Quillfern::DailyChallenge;
using Engine::DateTime;

// Wires the real sender, module root and windows manager together. The host's menu callback, the
// sender's LevelStarted event and the calendar opener append to one Log, so a test checks both
// what happened and in which order.
class DailyChallengesResultScreenTest : public DC::Testing::DailyChallengeFolderTest {
protected:
    void SetUp() override {
        DailyChallengeFolderTest::SetUp();
        const auto* device = Engine::FindDeviceProfile("phone-portrait");
        Engine::Screen::SetProfile(*device);
        Screen = std::make_unique<Quillfern::UI::Testing::UiScreen>(device->width, device->height);
        Screen->Step();
        // The result screens go into the settings before the manager is initialised with them.
        DC::InstallDailyChallengeResultScreens(*Screen->settings);
        Screen->manager->Initialize({Screen->settings}, nullptr, nullptr);
        DailyChallengesHost host;
        // WithScreens is read at each call through the captured fixture, so a test can take the
        // windows manager away after SetUp has run.
        host.WindowsManager = [this] { return WithScreens ? Screen->manager : nullptr; };
        host.StartFromMenu = [this](const std::string& placement) {
            Log.push_back("menu " + placement);
            return true;
        };
        // Root is still null at this point. The lambda reads it only when a restart is asked for,
        // by which time SetUp has assigned it.
        host.RestartFromLoseScreen = [this] { Root->RestartLevelFromLoseScreen(); };
        Sender->Init(std::move(host), {});
        Started =
            Sender->LevelStarted().Subscribe([this](const DC::Date& date, float progress, DC::PlayClickSource source) {
                // std::to_string prints a float with six decimals, so a progress of 0.4F is logged
                // as 0.400000.
                Log.push_back("started " + std::to_string(date.Day()) + " " + std::to_string(progress) + " " +
                              std::string(DC::EnumName(source)));
            });
        Settings->SetUseCustomQfr(true);
        Root = Engine::GameObject::Create("DailyChallenge")->AddComponent<DC::DailyChallengeController>();
        Root->Initialize(DC::DailyChallengeInitializationData(Settings, nullptr, nullptr, Sender, nullptr, nullptr,
                                                              Notifications, nullptr, nullptr, nullptr, nullptr,
                                                              nullptr, false, Sender));
        // RestartLevelFromLoseScreen takes no date; the restart test expects day 12 in its log,
        // the day set here.
        Root->LastRequestedLevelDate = DateTime(2024, 3, 12);
        // The opener is set through a static call, so this lambda, which points to the fixture,
        // would outlive the test if TearDown did not replace it.
        DC::DailyChallengeCalendarOpener::Set([this](const DC::OpenCalendarRequest& request) {
            Log.push_back(std::string("calendar ") + std::string(DC::EnumName(request.Placement)) +
                          (request.StarCorners ? " star" : ""));
        });
    }
    void TearDown() override {
        DC::DailyChallengeCalendarOpener::Set(nullptr);
        Screen->Shutdown();
        Engine::DestroyImmediate(Root->GetGameObject());
        // The context is static too: bindings left here would still be present when the next test
        // sets up its own root.
        for (const auto& type : DC::DailyChallengeContext::BoundTypes()) DC::DailyChallengeContext::Unbind(type);
        Screen.reset();
        DailyChallengeFolderTest::TearDown();
    }
    // Clicks a named control on the top window, then runs 90 frames so that the follow-up action
    // can reach the log. A failed ASSERT leaves only this function: the test is marked as failed,
    // but its body goes on.
    void Tap(const char* name) {
        auto* top = dynamic_cast<Engine::Component*>(Screen->manager->GetTop());
        ASSERT_NE(top, nullptr);
        ASSERT_TRUE(Screen->ClickOn(*top, name)) << name;
        Screen->Frames(90);
    }

    std::shared_ptr<HarrowdeckDailyChallengesAppStateSender> Sender =
        std::make_shared<HarrowdeckDailyChallengesAppStateSender>();
    std::shared_ptr<DC::Testing::Host> Notifications = std::make_shared<DC::Testing::Host>();
    std::shared_ptr<DC::DailyChallengeSettings> Settings = std::make_shared<DC::DailyChallengeSettings>();
    std::unique_ptr<Quillfern::UI::Testing::UiScreen> Screen;
    std::shared_ptr<DC::DailyChallengeController> Root;
    std::vector<std::string> Log;
    bool WithScreens = true;
    Quillfern::Core::Subscription Started;
};

// Comparing the whole Log also proves that this path starts no level and makes no menu call.
TEST_F(DailyChallengesResultScreenTest, AWonDayLeadsThroughItsWinScreenToTheCalendarWithTheStar) {
    ASSERT_TRUE(Sender->ShowResultScreen(DateTime(2024, 3, 12), 1, true));
    Screen->Frames(60);
    ASSERT_NE(dynamic_cast<DC::DailyChallengeWinScreen*>(Screen->manager->GetTop()), nullptr);
    Tap("CalendarButton");
    EXPECT_EQ(Log, (std::vector<std::string>{"calendar win_screen star"}));
}

TEST_F(DailyChallengesResultScreenTest, ALostDaysRestartStartsTheSameDayAgain) {
    // Day 12 gets 0.4 in the module's data as well as in the call below, and the restart is
    // expected to report that progress, not 0.
    Root->DataController()->UpdateProgressForDay(DateTime(2024, 3, 12), 0.4F);
    ASSERT_TRUE(Sender->ShowResultScreen(DateTime(2024, 3, 12), 0.4F, false));
    Screen->Frames(60);
    auto* lose = dynamic_cast<DC::DailyChallengeLoseScreen*>(Screen->manager->GetTop());
    ASSERT_NE(lose, nullptr);
    Tap("RestartButton");
    // The order matters: the host's menu start comes before LevelStarted. The placement names the
    // calendar even though the source is the lose screen.
    EXPECT_EQ(Log, (std::vector<std::string>{"menu daily_challenge_calendar", "started 12 0.400000 lose_screen"}));
    // The pointer was taken before the tap, so this check relies on the closed window being
    // deactivated and not destroyed.
    EXPECT_FALSE(lose->GetGameObject().ActiveSelf());
}

// The button has the same name as on the win screen, but the request carries the placement
// game_screen and no star corners, so the log entry has no suffix.
TEST_F(DailyChallengesResultScreenTest, ALostDaysCalendarButtonOpensTheCalendarWithoutAStar) {
    ASSERT_TRUE(Sender->ShowResultScreen(DateTime(2024, 3, 12), 0.4F, false));
    Screen->Frames(60);
    Tap("CalendarButton");
    EXPECT_EQ(Log, (std::vector<std::string>{"calendar game_screen"}));
}

TEST_F(DailyChallengesResultScreenTest, WithoutAWindowsManagerNothingIsShown) {
    // Switched off after SetUp, so the module is fully initialised and only the host's null
    // windows manager makes the call return false.
    WithScreens = false;
    EXPECT_FALSE(Sender->ShowResultScreen(DateTime(2024, 3, 12), 1, true));
}

}  // namespace
}  // namespace Harrowdeck::Adapters::DailyChallenge
