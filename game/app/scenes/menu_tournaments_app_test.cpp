// The tournament in the main menu of the running app, against the stand-in
// tournament and content services: the tournament's bundle comes from the
// content service, its banner stands in the carousel on a phone and a
// sideways tablet, and a tap on it opens the tournament's screen (the
// calibration screen while the player still has calibration games, the
// leaderboards once ranked).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/template_parts.h"
#include "engine/ui/rect_transform.h"
#include "game/adapters/tournaments/tournaments_menu_banner.h"
#include "game/app/scenes/testing/tournaments_app.h"
#include "nativesdk/native_sdk.h"
#include "sdk/tournaments/controller/tournaments_controller.h"
#include "sdk/tournaments/model/tournament_event.h"
#include "sdk/tournaments/ui/banner/tournaments_banner.h"
#include "sdk/tournaments/ui/calibration/tournaments_calibration_screen_controller.h"
#include "sdk/tournaments/ui/entries/leaderboard_player_entry_view.h"
#include "sdk/tournaments/ui/leaderboards/tournaments_leaderboards_screen_controller.h"
#include "sdk/tournaments/ui/popups/tournaments_ui_controller.h"
#include "sdk/tournaments/ui/tutorial/tournaments_tutorial_pop_up_vc.h"

namespace Harrowdeck::App {
namespace {

namespace QT = Quillfern::Tournaments;

class MenuTournamentsApp : public Testing::TournamentsApp {
protected:
    static std::shared_ptr<QT::TournamentsBanner> Banner() {
        auto* menu = MenuSceneContext::Current();
        return menu && menu->TournamentsBanner() ? menu->TournamentsBanner()->Banner() : nullptr;
    }
    static Quillfern::UI::IWindowController* MenuTop() {
        auto* menu = MenuSceneContext::Current();
        return menu && menu->Windows() ? menu->Windows()->GetTop() : nullptr;
    }
    // Rules a first visit brings in over the tournament's screen are stepped
    // through by their button (at most a few pages).
    void PastTheFirstRules() {
        for (int page = 0; page < 8; ++page) {
            auto* rules = dynamic_cast<QT::TournamentsTutorialPopUpVc*>(MenuTop());
            if (rules == nullptr) return;
            TapUi(*Engine::FindPart<Engine::UI::RectTransform>(*rules, "ActiveButton"));
            pump.StepFor(1.0);
        }
    }
    // The main menu once the tournament and its bundle are in, its banner on screen.
    void ReachTheMenuWithTheTournament() {
        ASSERT_NO_FATAL_FAILURE(TournamentsApp::ReachTheMenuWithTheTournament());
        // The menu comes again so that its carousel meets the running tournament.
        HarrowdeckSceneManager::LoadScene(HarrowdeckSceneManager::MenuScene);
        ASSERT_NO_FATAL_FAILURE(AwaitTheMenuWithTheBanner());
        // The strip's show animations and its scroll.
        pump.StepFor(4.0);
    }
    // Frames until the main menu is back, its tournaments banner active on it.
    void AwaitTheMenuWithTheBanner() {
        ASSERT_TRUE(pump.StepUntil([] { return MainMenu() != nullptr; }, 600)) << "the main menu did not come back";
        ASSERT_TRUE(pump.StepUntil(
            [] {
                const auto banner = Banner();
                return banner && banner->State() == Quillfern::UI::BannerState::Active && banner->View() &&
                       banner->View()->GetGameObject().ActiveInHierarchy();
            },
            300))
            << "no tournaments banner on the main menu";
    }
};

// A device and whether the player still has calibration games.
class MenuTournamentsBannerApp : public MenuTournamentsApp,
                                 public ::testing::WithParamInterface<std::tuple<const char*, bool>> {};

TEST_P(MenuTournamentsBannerApp, TheBannerStandsInTheCarouselAndATapOpensTheTournament) {
    const std::string device = std::get<0>(GetParam());
    const bool calibrating = std::get<1>(GetParam());
    const std::string shot = device + (calibrating ? "-calibrating" : "-ranked");
    UseNewLoopScreen(device);
    Serve(calibrating ? 2 : 0);
    ReachTheMenuWithTheTournament();
    const auto banner = Banner();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->View()->EventId, "tournament-winter-1");
    Shoot("MenuTournamentsBanner-" + shot);
    // The countdown strip stays inside the card, however narrow the carousel's slot.
    const auto card = static_cast<Engine::UI::RectTransform&>(banner->View()->GetTransform()).GetWorldCorners();
    auto* strip = static_cast<Engine::UI::RectTransform*>(
        Engine::FindDescendant(banner->View()->GetTransform(), "TimerContainer"));
    ASSERT_NE(strip, nullptr);
    const auto inner = strip->GetWorldCorners();
    EXPECT_GE(inner[0].x, card[0].x);
    EXPECT_LE(inner[2].x, card[2].x);

    TapUi(static_cast<Engine::UI::RectTransform&>(banner->View()->GetTransform()));
    pump.StepFor(1.0);
    PastTheFirstRules();
    auto* top = MenuTop();
    if (calibrating) {
        EXPECT_NE(dynamic_cast<QT::TournamentsCalibrationScreenController*>(top), nullptr)
            << "the calibration screen for a player with calibration games left";
    } else {
        EXPECT_NE(dynamic_cast<QT::TournamentsLeaderboardsScreenController*>(top), nullptr)
            << "the leaderboards for a ranked player";
    }
    EXPECT_TRUE(Ui()->IsOnTournamentsScreen());
    Shoot("MenuTournamentsScreen-" + shot);

    // Back on the main menu the banner opens the tournament again.
    MenuSceneContext::Current()->Windows()->BackKey();
    ASSERT_TRUE(pump.StepUntil([] { return MainMenu() != nullptr; }, 600)) << "back did not reach the main menu";
    EXPECT_FALSE(Ui()->IsOnTournamentsScreen());
    ASSERT_TRUE(pump.StepUntil(
        [] {
            const auto again = Banner();
            return again && again->View() && again->View()->GetGameObject().ActiveInHierarchy();
        },
        300));
    pump.StepFor(2.0);
    TapUi(static_cast<Engine::UI::RectTransform&>(Banner()->View()->GetTransform()));
    pump.StepFor(1.0);
    EXPECT_EQ(MenuTop() != nullptr && MenuTop() == top, true) << "the second tap opened no tournament screen";
}

// A game left by the device's back key leads to a main menu that works: its carousel
// shows the tournament's banner again (the game's own banner view, a template of the menu
// scene that made it, is made again for the next menu), the menu takes taps, and no
// exception was reported on the way.
TEST_F(MenuTournamentsApp, TheBackKeyAtTheTableLeadsToAWorkingMenuWithTheBannerAgain) {
    UseNewLoopScreen("phone-portrait");
    Serve(0);
    ReachTheMenuWithTheTournament();
    for (int game = 0; game < 2; ++game) {
        SCOPED_TRACE(testing::Message() << "game " << game);
        NewGameFromTheMenu();
        PressBackKey();
        ASSERT_NO_FATAL_FAILURE(AwaitTheMenuWithTheBanner());
        pump.StepFor(1.0);
    }
    Sdk->WaitIdle();
    for (const auto& line : Sdk->Recorder().ReadLines(NativeSdk::EventRecorder::CrashesFile))
        EXPECT_FALSE(line.contains("exception")) << line.dump();
}

// A deep link to the tournaments reaches the root's deep-link controller: the app's
// scheme and target in any case open the tournament's screen, a web address ending in
// the word opens nothing, and a link while the leaderboards are open opens no second one.
TEST_F(MenuTournamentsApp, ADeepLinkOpensTheLeaderboardsOnceAndAWebAddressNothing) {
    UseNewLoopScreen("phone-portrait");
    Serve(0);
    ReachTheMenuWithTheTournament();
    auto* root = QT::TournamentsController::Instance();
    ASSERT_NE(root, nullptr);
    auto* menu = MenuTop();
    EXPECT_FALSE(root->OpenTournamentsScreenFromDeeplink("https://example.com/tournaments"));
    EXPECT_FALSE(root->OpenTournamentsScreenFromDeeplink("quillfernharrowdeck://tournaments/"));
    pump.StepFor(1.0);
    EXPECT_EQ(MenuTop(), menu) << "a text that is no link to the tournaments opened a window";

    EXPECT_TRUE(root->OpenTournamentsScreenFromDeeplink("QuillfernHarrowdeck://Tournaments"));
    pump.StepFor(1.0);
    PastTheFirstRules();
    auto* top = MenuTop();
    ASSERT_NE(dynamic_cast<QT::TournamentsLeaderboardsScreenController*>(top), nullptr)
        << "the leaderboards for a ranked player";
    EXPECT_TRUE(root->OpenTournamentsScreenFromDeeplink("quillfernharrowdeck://universal?from=push"))
        << "the leaderboards are open already";
    pump.StepFor(1.0);
    EXPECT_EQ(MenuTop(), top) << "a second screen opened over the leaderboards";
}

// The leaderboard's rows in the running app: the app's text styles give the
// rows their faces, the rows keep their own sizes, so a first place's name is
// as tall as the row template draws it, not the app's larger subheadline.
class MenuTournamentsRowsApp : public MenuTournamentsApp, public ::testing::WithParamInterface<const char*> {
protected:
    // The height, in the row's units, of the name's ink: the pixel rows of the
    // name's box and the row's height around it that hold the name's colour.
    float NameInkHeight(QT::LeaderboardPlayerEntryView& row) {
        auto* name = row.Username();
        const auto colour = name->GetColor();
        const auto box = static_cast<Engine::UI::RectTransform&>(name->GetTransform()).GetWorldCorners();
        const auto line = row.Rt()->GetWorldCorners();
        const float pixelsPerUnit = (line[2].y - line[0].y) / row.Rt()->Size().y;
        pump.Step(Frame);
        const auto frame = driver->Frames().Capture();
        const auto near = [&](Engine::Color32 p) {
            return std::abs(p.r - colour.r * 255) < 40 && std::abs(p.g - colour.g * 255) < 40 &&
                   std::abs(p.b - colour.b * 255) < 40;
        };
        int top = -1, bottom = -1;
        for (int y = static_cast<int>(line[0].y) + 1; y < static_cast<int>(line[2].y) - 1; ++y) {
            bool inked = false;
            for (int x = static_cast<int>(box[0].x); x < static_cast<int>(box[2].x) && !inked; ++x)
                inked = near(frame->GetPixel(x, frame->Height() - 1 - y));
            if (!inked) continue;
            if (bottom < 0) bottom = y;
            top = y;
        }
        return bottom < 0 ? 0.0f : static_cast<float>(top - bottom + 1) / pixelsPerUnit;
    }
};

TEST_P(MenuTournamentsRowsApp, TheRowsTakeTheAppsFacesAtTheirOwnSizes) {
    const std::string device = GetParam();
    // The tablet in a long language.
    const bool russian = device == "tablet-landscape";
    UseNewLoopScreen(device, russian ? std::optional<std::string>("ru") : std::nullopt);
    Serve(0);
    ReachTheMenuWithTheTournament();
    TapUi(static_cast<Engine::UI::RectTransform&>(Banner()->View()->GetTransform()));
    // The leaderboards, or the rules a first visit brings in over them.
    ASSERT_TRUE(pump.StepUntil(
        [] {
            return dynamic_cast<QT::TournamentsLeaderboardsScreenController*>(MenuTop()) != nullptr ||
                   dynamic_cast<QT::TournamentsTutorialPopUpVc*>(MenuTop()) != nullptr;
        },
        300));
    pump.StepFor(2.0);
    PastTheFirstRules();
    ASSERT_NE(dynamic_cast<QT::TournamentsLeaderboardsScreenController*>(MenuTop()), nullptr);
    auto* screen = MenuTop()->GetView();
    ASSERT_NE(screen, nullptr);
    std::vector<QT::LeaderboardPlayerEntryView*> rows;
    for (const auto& row : screen->GetComponentsInChildren<QT::LeaderboardPlayerEntryView>())
        if (row->GetGameObject().ActiveInHierarchy() && row->UserInfo() && row->Username() && row->Score())
            rows.push_back(row.get());
    Shoot("MenuTournamentsRows-" + device + (russian ? "-ru" : ""));
    ASSERT_FALSE(rows.empty()) << "the leaderboard shows no rows";

    bool sawFirst = false;
    for (auto* row : rows) {
        SCOPED_TRACE("place " + std::to_string(row->Position));
        const auto& name = row->Username()->Settings();
        const auto& score = row->Score()->Settings();
        // The template's sizes, whatever size the app's subheadline has.
        EXPECT_LE(score.fontSize, 17.0f);
        EXPECT_EQ(name.fontSize, score.fontSize) << "the name takes the score's size";
        EXPECT_EQ(score.bold, row->IsHighlighted());
        EXPECT_EQ(name.bold, row->IsHighlighted());
        if (row->Position == 0) {
            sawFirst = true;
            ASSERT_TRUE(row->IsHighlighted());
            // The first place's name, drawn bold in its colour, stands within its box's height.
            const float ink = NameInkHeight(*row);
            EXPECT_GT(ink, 6.0f) << "no name drawn";
            EXPECT_LE(ink, static_cast<Engine::UI::RectTransform&>(row->Username()->GetTransform()).Size().y);
        }
    }
    EXPECT_TRUE(sawFirst);
}

INSTANTIATE_TEST_SUITE_P(Devices, MenuTournamentsRowsApp, ::testing::Values("phone-portrait", "tablet-landscape"),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::erase(name, '-');
                             return name;
                         });

INSTANTIATE_TEST_SUITE_P(Devices, MenuTournamentsBannerApp,
                         ::testing::Combine(::testing::Values("phone-portrait", "tablet-landscape"), ::testing::Bool()),
                         [](const auto& info) {
                             std::string name = std::get<0>(info.param);
                             std::erase(name, '-');
                             return name + (std::get<1>(info.param) ? "Calibrating" : "Ranked");
                         });

}  // namespace
}  // namespace Harrowdeck::App
