/*
 * Drives the popup controller against a fake module, fake tournament screens and a real windows
 * manager, and checks what opens, in which order, and what is left pending. Module.Calls logs the
 * module calls, clicks and callbacks in one list, while Screens.Opened logs the tournament screens
 * asked for. A test sets up a tournament with Tournament() or Finished(), calls the controller,
 * then compares both logs exactly, so an extra call fails as well as a missing one. Standard
 * popups and the loading screen are real windows that need Screen->Frames() to settle. The other
 * screens are only recorded, so a test closes them by running their stored OnClose.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/network_reachability.h"
#include "engine/platform/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "engine/ui/text.h"
#include "sdk/core/q_time.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/services/localization/testing/packaged_language.h"
#include "sdk/tournaments/data/testing/sample_records.h"
#include "sdk/tournaments/files/tournaments_file_wrappers.h"
#include "sdk/tournaments/integration/testing/tournaments_host_fixture.h"
#include "sdk/tournaments/integration/tournaments_settings.h"
#include "sdk/tournaments/scheduling/time_stamp_controller.h"
#include "sdk/tournaments/ui/popups/testing/ui_controller_fakes.h"
#include "sdk/tournaments/ui/popups/tournaments_ui_controller.h"
#include "sdk/tournaments/ui/popups/tournaments_ui_widgets_provider.h"
#include "sdk/ui/standard/loading_screens.h"
#include "sdk/ui/standard/quill_popup.h"
#include "sdk/ui/standard/testing/popup_templates.h"
#include "sdk/ui/standard/testing/ui_screen.h"
#include "sdk/ui/testing/pixel_probe.h"
#include "sdk/ui/transitions/modal_window_transition.h"
#include "sdk/ui/transitions/quill_transition.h"
#include "sdk/ui/widgets/quill_base_widget.h"
#include "sdk/ui/widgets/quill_promo_widget_content.h"
#include "sdk/ui/widgets/quill_widget_timer.h"
#include "sdk/ui/windows/ui_scene_settings.h"

namespace Quillfern::Tournaments {
namespace {

using Testing::Log;

// Medal and Type are the same for all achievements made here, so the award id is the one thing a
// case varies: {5, 5} is a duplicate and 0 stands for no medal.
TournamentsResponseTournamentAchievementData Achievement(std::uint32_t award) {
    TournamentsResponseTournamentAchievementData a;
    a.Award = award;
    a.Medal = "gold";
    a.Type = "total_score";
    return a;
}

// Like Achievement(), with the avatar id as the one varying part. Id 0 must be dropped by the code
// under test, and repeated ids must be merged.
TournamentsResponseAchievementAvatarData AvatarWon(std::uint32_t id) {
    TournamentsResponseAchievementAvatarData a;
    a.Id = id;
    a.BoardType = "total_score";
    return a;
}

// The controller works on objects this fixture owns, so member order matters: Controller is
// declared last and is therefore destroyed first, and Clock, whose address goes into each
// TournamentEvent, is declared before the Module that holds the event. TearDown() releases the
// main ones explicitly in a matching order.
class TournamentsUiTest : public Testing::TournamentsHostFixture {
protected:
    // Builds the world from the outside in: services, network, language and screen first, then the
    // data and settings, and the controller last, because its handlers take the sorting order when
    // they are constructed.
    void SetUp() override {
        TournamentsHostFixture::SetUp();
        StartServices(nlohmann::json::object());
        // Discards the events recorded while the services started, so a later TakeEvents() returns
        // what the test itself caused.
        TakeEvents();
        // The override is global state. It keeps the machine's real network out of the result, and
        // TearDown() lifts it with nullopt so that other tests don't inherit it.
        Engine::NetworkReachability::SetOverride(Engine::Reachability::ReachableViaLocalAreaNetwork);
        Language = Localization::Testing::PackagedLanguage("en");
        MakeScreen("phone-portrait", 375, 667);
        // The UI host and the help desk write into the module's log too. That gives one common
        // order for click sound, help centre and callback, which separate logs could not show.
        Ui->Calls = &Module.Calls;
        Desk->Calls = &Module.Calls;
        Data = std::make_shared<TournamentsInitializationData>(Host, Ui, Ui, Prefs, Storage, Requests, true, Ab,
                                                               Resources, Host, App, Config, Desk);
        // Any value >= 0 switches the sorting override on. 30 is the number the tests later look
        // for on the popup canvas and in the recorded settings.
        Settings->_popUpSortingOrder = 30;
        Module.Bundle = std::make_shared<TournamentsBundleData>();
        Module.Bundle->UiScreenSettings = std::make_shared<UI::UiSceneSettings>();
        Module.Bundle->TutorialPages = std::make_shared<UI::SlidedPages>();
        // The two award templates are distinct objects, so a test can tell a medal page from an
        // avatar page by comparing pointers.
        Module.Bundle->AwardPageTemplate = Engine::GameObject::Create("AwardPage");
        Module.Bundle->AwardPageTemplateAvatar = Engine::GameObject::Create("AwardPageAvatar");
        MakeController();
    }
    // The controller goes first because it works with the windows manager, the module and the
    // data; only then may the screen and the tournament go.
    void TearDown() override {
        Controller.reset();
        Screen.reset();
        Module.Tournament.reset();
        Language.reset();
        Engine::NetworkReachability::SetOverride(std::nullopt);
        TournamentsHostFixture::TearDown();
    }

    // Can be called again in the middle of a test to change device. The controller isn't rebuilt:
    // it asks the UI host for the windows manager when it needs one, so pointing Ui->Windows at
    // the new manager is enough.
    void MakeScreen(const char* device, int width, int height) {
        // The old screen goes before the profile changes, so no window of the old size lives under
        // the new device's profile.
        Screen.reset();
        Engine::Screen::SetProfile(*Engine::FindDeviceProfile(device));
        Screen = std::make_unique<UI::Testing::UiScreen>(width, height);
        Screen->AddWindow(UI::Testing::MakePopupTemplate(Screen->templates));
        Screen->AddViewController(UI::Testing::MakeLoadingTemplate<UI::LoadingScreen>("Loading", Screen->templates));
        Screen->Start();
        // A raw pointer into Screen, valid until the next Screen.reset(); this line has to follow
        // each rebuild.
        Ui->Windows = Screen->manager.get();
        Screen->Frames(1);
    }
    // Also used by tests to act out an app restart: the new controller starts with no state in
    // memory but gets the same Data, Settings and storage. The reset comes first so that two
    // controllers are not alive together.
    void MakeController() {
        Controller.reset();
        Controller = std::make_unique<TournamentsUiController>(Module, Screens, Data, Settings);
    }
    // A tournament of the sample answer; `change` adjusts it.
    std::shared_ptr<TournamentEvent> Tournament(TournamentState state, int calibrationLeft = 0, bool boards = true) {
        Module.Tournament.reset();
        TournamentsResponseData answer;
        answer.TournamentOptionalField = {Testing::SampleTournament("t-1")};
        auto tournament = std::make_shared<TournamentEvent>(
            answer, TournamentEventContext{Storage.get(), &Clock, {}, {}, {}, {}, {}});
        // The sample's own state and lists are overwritten, so a case depends on what it adds
        // itself and not on the contents of the sample answer.
        tournament->State = state;
        tournament->Silent = false;
        tournament->Achievements.clear();
        tournament->AchievedAvatars.clear();
        tournament->Leaderboards.clear();
        tournament->CalibrationGamesLeft = calibrationLeft;
        // One empty board is enough to count as having boards. With `boards` false the banner has
        // nothing to show and leads to the loading screen instead.
        if (boards) tournament->Leaderboards.push_back({LeaderboardType::total_score, {}});
        // Marked as visited by default, since an offline player who has never visited gets the
        // no-internet popup instead of the boards.
        tournament->Data.Progress().VisitedTournamentScreen = true;
        Module.Tournament = tournament;
        return tournament;
    }
    // A finished tournament whose result is known. IsFinished makes that difference:
    // Tournament(TournamentState::Finished) alone is one still waiting for its result, which opens
    // the loading screen or, offline, the no-internet popup.
    std::shared_ptr<TournamentEvent> Finished(std::vector<std::uint32_t> medals, std::vector<std::uint32_t> avatars) {
        auto tournament = Tournament(TournamentState::Finished);
        tournament->IsFinished = true;
        for (auto id : medals) tournament->Achievements.emplace_back(Achievement(id));
        for (auto id : avatars) tournament->AchievedAvatars.emplace_back(AvatarWon(id));
        tournament->FinishDate = 1'000'000;
        // 60 seconds after the end lies well inside the 172800 seconds of the next-time popup, so
        // by default its showing depends on points, a visit or the forced flag and not on time.
        Module.Now = tournament->FinishDate + 60;
        return tournament;
    }
    // Null when no window is open, but also when the top window is of another kind, such as the
    // loading screen. Null alone doesn't prove that the stack is empty.
    UI::QuillPopupController* TopPopup() { return dynamic_cast<UI::QuillPopupController*>(Screen->manager->GetTop()); }
    // Looks the popup up by type and dereferences it unchecked, so call it only once a standard
    // popup has opened.
    UI::QuillPopupView& PopupView() { return *Screen->manager->GetController<UI::QuillPopupController>()->View(); }

    UI::Testing::PackagedTheme* Theme = nullptr;
    // Holds the English texts. The tests compare labels with GetValueByKey() of the same table, so
    // rewording a text doesn't break them.
    std::unique_ptr<Localization::LocalizationController> Language;
    std::unique_ptr<UI::Testing::UiScreen> Screen;
    // Passed twice to TournamentsInitializationData, as it fills two of its roles. It also counts
    // the requests and cancels of pending popups.
    std::shared_ptr<Testing::UiHost> Ui = std::make_shared<Testing::UiHost>();
    std::shared_ptr<Testing::RecordingDesk> Desk = std::make_shared<Testing::RecordingDesk>();
    std::shared_ptr<TournamentsInitializationData> Data;
    std::shared_ptr<TournamentsSettings> Settings = std::make_shared<TournamentsSettings>();
    TimeStampController Clock;
    Testing::FakeModule Module;
    Testing::RecordingScreens Screens;
    std::unique_ptr<TournamentsUiController> Controller;
};

// ---- the standard popups ---------------------------------------------------------

TEST_F(TournamentsUiTest, StandardPopupsShowTheirTextsAndCloseBeforeTheCallbackRuns) {
    struct Case {
        PopUpType Type;
        const char* ScreenId;
        const char* TitleKey;
        const char* TextKey;
        bool Support;
    };
    // NoEvent has no texts of its own: it must give the same window as SmthWrong. The two
    // no-internet popups share screen id and title and differ in the description alone.
    const std::vector<Case> cases{
        {PopUpType::NoInternet, "tournaments_no_internet_pop_up", "tournaments_no_internet_title",
         "tournaments_no_internet_description", false},
        {PopUpType::LeaderboardUpdateFail, "tournaments_no_internet_pop_up", "tournaments_no_internet_title",
         "tournaments_no_internet_description_leaderboards", false},
        {PopUpType::SmthWrong, "tournaments_issue_waiting_results", "tournaments_smth_wrong_popup_title",
         "tournaments_smth_wrong_popup_text", true},
        {PopUpType::NoEvent, "tournaments_issue_waiting_results", "tournaments_smth_wrong_popup_title",
         "tournaments_smth_wrong_popup_text", true},
    };
    Tournament(TournamentState::Active);
    for (const auto& c : cases) {
        // Each way of closing needs a fresh popup, because a click closes it. Two types with two
        // ways and two with three make ten openings.
        for (const char* button : {"Button1", "Button2", "back key"}) {
            // Without a support button its container is inactive, so there is nothing to click.
            if (!c.Support && std::string(button) == "Button2") continue;
            SCOPED_TRACE(std::string(c.ScreenId) + " " + button);
            Module.Calls.clear();
            // The callback looks at the window stack at the moment it runs. The logged text thus
            // proves that the window was already gone, which a check after the call could not.
            ASSERT_TRUE(Controller->ShowPopUp_Internal(c.Type, [this] {
                Module.Calls.push_back(TopPopup() == nullptr ? "callback, popup closed" : "callback, popup open");
            }));
            // The popup's texts and canvas are read from the live view, so the window needs frames
            // to open first.
            Screen->Frames(2);
            auto* popup = TopPopup();
            ASSERT_NE(popup, nullptr);
            EXPECT_EQ(popup->ScreenId(), c.ScreenId);
            EXPECT_EQ(PopupView().Title()->GetText(), Language->GetValueByKey(c.TitleKey));
            EXPECT_EQ(PopupView().Text()->GetText(), Language->GetValueByKey(c.TextKey));
            EXPECT_EQ(PopupView().Button1Text()->GetText(), Language->GetValueByKey("tournaments_ok"));
            EXPECT_EQ(PopupView().Button2Container()->ActiveSelf(), c.Support);
            if (c.Support) {
                EXPECT_EQ(PopupView().Button2Text()->GetText(),
                          Language->GetValueByKey("tournaments_smth_wrong_popup_button"));
                EXPECT_NE(PopupView().Button2Text()->GetText(), PopupView().Button1Text()->GetText())
                    << "the support button says where it leads";
            }
            EXPECT_TRUE(PopupView().RootCanvas()->overrideSorting);
            EXPECT_EQ(PopupView().RootCanvas()->sortingOrder, 30);
            if (std::string(button) == "back key") {
                Screen->BackKey();
            } else {
                ASSERT_TRUE(Screen->ClickOn(PopupView(), button));
            }
            Screen->Frames(2);
            // The back key shares the first button's expectation: click sound, then callback. The
            // support button puts the help centre between them, with 0 as the theme.
            if (std::string(button) == "Button2") {
                EXPECT_EQ(Module.Calls, (Log{"click sound", "help centre 0", "callback, popup closed"}));
            } else {
                EXPECT_EQ(Module.Calls, (Log{"click sound", "callback, popup closed"}));
            }
            // One Back() must leave the stack empty, which also gives the next round a clean
            // start.
            EXPECT_EQ(Screen->manager->GetTop(), nullptr);
        }
    }
}

// Renders the popups for real and checks the layout on pixels and positions. It saves four
// screenshots, one for each pair of device and popup type.
TEST_F(TournamentsUiTest, StandardPopupsOnPhoneAndTablet) {
    struct Device {
        const char* Name;
        int Width, Height;
    };
    for (const auto& device : {Device{"phone-portrait", 375, 667}, Device{"tablet-landscape", 1024, 768}}) {
        MakeScreen(device.Name, device.Width, device.Height);
        Tournament(TournamentState::Active);
        for (const auto type : {PopUpType::NoInternet, PopUpType::SmthWrong}) {
            const std::string name = std::string("tournaments-") +
                                     (type == PopUpType::NoInternet ? "no-internet-" : "smth-wrong-") + device.Name;
            SCOPED_TRACE(name);
            // An empty callback is allowed. The click further down closes this popup, so the close
            // action has to cope with having nothing to call.
            ASSERT_TRUE(Controller->ShowPopUp_Internal(type, nullptr));
            Screen->Frames(3);
            auto shot = Engine::UI::Testing::CaptureCanvases(device.Width, device.Height);
            ASSERT_TRUE(shot);
            std::string error;
            ASSERT_TRUE(Engine::UI::Testing::SaveScreenshot(*shot, name, error)) << error;
            // The buttons sit inside the safe area and differ from the popup body behind them.
            const auto safe = Engine::Screen::SafeArea();
            const auto& view = PopupView();
            // Centres are compared, not whole rectangles: a button whose edge leaves the safe area
            // would still pass.
            const auto button = UI::Testing::UiScreen::CentreOf(
                static_cast<const Engine::UI::RectTransform&>(view.Button1Text()->GetTransform()));
            const auto title = UI::Testing::UiScreen::CentreOf(
                static_cast<const Engine::UI::RectTransform&>(view.Title()->GetTransform()));
            EXPECT_TRUE(safe.Contains(button));
            EXPECT_TRUE(safe.Contains(title));
            // UI coordinates grow upwards, so the larger y is the higher element.
            EXPECT_GT(title.y, button.y) << "the title above the button";
            // Pixel (2, 2) lies in the backdrop and the screen's centre in the popup body. The
            // check fails only if red, green and blue all match; alpha is not compared.
            const auto corner = shot->GetPixel(2, 2);
            const auto middle = shot->GetPixel(device.Width / 2, device.Height / 2);
            EXPECT_FALSE(corner.r == middle.r && corner.g == middle.g && corner.b == middle.b)
                << "the popup body stands out from the backdrop";
            ASSERT_TRUE(Screen->ClickOn(view, "Button1"));
            Screen->Frames(2);
            EXPECT_EQ(Screen->manager->GetTop(), nullptr);
        }
    }
}

// ---- the pending popup ------------------------------------------------------------

TEST_F(TournamentsUiTest, OnlyTheLastPendingRequestShowsAndOnlyWhenTheUiCan) {
    // Both popups could show for this tournament: it has a medal, and calibration is passed with
    // its flag up. If only the medals appear, that is because the second request replaced the
    // first and not because calibration didn't apply.
    auto tournament = Finished({7}, {});
    tournament->CalibrationGamesLeft = 0;
    tournament->Data.SetNeedShowCalibration(true, tournament->Id);
    Controller->RequestShowPopUp(PopUpType::CalibrationPassed);
    Controller->ProceedEventFinish(false);  // no leaderboards open, not forced
    // Each request reaches the UI host, so it counts two, yet there is a single pending slot and
    // it holds the last type.
    EXPECT_EQ(Ui->Requests, 2);
    EXPECT_EQ(Controller->PendingPopUp(), PopUpType::EventEnded);

    // Without bundle data nothing shows and the request stays.
    const auto bundle = Module.Bundle;
    Module.Bundle.reset();
    EXPECT_FALSE(Controller->TryShowPendingPopUp(nullptr));
    EXPECT_TRUE(Controller->HasPendingPopUp());
    // The bundle is put back before the windows manager is taken away, so each refusal has exactly
    // one cause.
    Module.Bundle = bundle;
    Ui->Windows = nullptr;
    EXPECT_FALSE(Controller->TryShowPendingPopUp(nullptr));
    Ui->Windows = Screen->manager.get();

    EXPECT_TRUE(Controller->TryShowPendingPopUp(nullptr));
    EXPECT_FALSE(Controller->HasPendingPopUp());
    // One cancel in total: the two failed tries before kept the request and so cancelled nothing.
    EXPECT_EQ(Ui->Cancels, 1);
    EXPECT_EQ(Screens.Opened, (Log{"medals"})) << "the calibration request was replaced";
    EXPECT_FALSE(Controller->TryShowPendingPopUp(nullptr)) << "consumed";

    // A silent tournament shows nothing.
    tournament->Silent = true;
    // The request itself is accepted for a silent tournament; the refusal comes when it is about
    // to show.
    Controller->RequestShowPopUp(PopUpType::EventEnded);
    EXPECT_FALSE(Controller->TryShowPendingPopUp(nullptr));
}

// Covers three ways of ending: through the open leaderboards, at once when forced, and left
// pending when no window can open.
TEST_F(TournamentsUiTest, TheFinishGoesThroughAnOpenLeaderboardsScreenElseAtOnceWhenForced) {
    Finished({7}, {});
    Screens.LeaderboardsOpen = true;
    Controller->ProceedEventFinish(false);
    EXPECT_EQ(Screens.Opened, (Log{"leaderboards plays the end"}));
    // The fake stores the completion instead of playing the end. The medals may not open until it
    // runs, which the two checks around it pin down.
    ASSERT_TRUE(Screens.FinishCompletion);
    Screens.FinishCompletion();
    EXPECT_EQ(Screens.Opened, (Log{"leaderboards plays the end", "medals"}));

    // Starts over with a new event, since the first one has already shown its end.
    Finished({7}, {});
    Screens.Opened.clear();
    Screens.LeaderboardsOpen = false;
    Controller->ProceedEventFinish(true);
    EXPECT_EQ(Screens.Opened, (Log{"medals"}));
    EXPECT_FALSE(Controller->HasPendingPopUp());

    // Without a windows manager even a forced finish waits.
    Ui->Windows = nullptr;
    Controller->ProceedEventFinish(true);
    EXPECT_TRUE(Controller->HasPendingPopUp());
}

// ---- the handlers ------------------------------------------------------------------

TEST_F(TournamentsUiTest, TheCalibrationPopupShowsOnceWhenCalibrationHasPassed) {
    auto tournament = Tournament(TournamentState::Active, 1);
    tournament->Data.SetNeedShowCalibration(true, tournament->Id);
    // A refusal must not use up the one showing: the flag stays up, and the same call succeeds
    // once CalibrationGamesLeft drops from 1 to 0.
    EXPECT_FALSE(Controller->ShowPopUp_Internal(PopUpType::CalibrationPassed, nullptr)) << "games still left";
    tournament->CalibrationGamesLeft = 0;
    bool closed = false;
    EXPECT_TRUE(Controller->ShowPopUp_Internal(PopUpType::CalibrationPassed, [&] { closed = true; }));
    // The flag falls when the popup opens. This is checked before OnClose runs, so an app closed
    // while the popup is up won't show it again.
    EXPECT_FALSE(tournament->Data.NeedShowCalibration());
    ASSERT_EQ(Screens.Opened, (Log{"calibration finished"}));
    EXPECT_TRUE(Screens.LastSettings->OverrideSorting);
    EXPECT_EQ(Screens.LastSettings->SortingOrder, 30);
    ASSERT_TRUE(Screens.LastSettings->OnClose);
    // The recorded screen doesn't close by itself. Running its OnClose stands for the player
    // closing it and must reach the caller's callback.
    Screens.LastSettings->OnClose();
    EXPECT_TRUE(closed);
    EXPECT_FALSE(Controller->ShowPopUp_Internal(PopUpType::CalibrationPassed, nullptr));
}

// Runs the whole chain of an ended tournament, row by row, and fixes the order of the module calls
// against the caller's callback.
TEST_F(TournamentsUiTest, TheEndOfATournamentShowsItsRewardsOrTheNextTimePopup) {
    struct Case {
        const char* Name;
        std::vector<std::uint32_t> Medals, Avatars;
        bool AvatarsEnabled = true;
        std::function<void(TournamentEvent&)> Change;
        bool Result;
        Log Opened;
        Log Calls;  // the module's calls, then the callback as "closed" once the popups close
    };
    const auto ago = [](std::int64_t seconds) {
        return [seconds](TournamentEvent& t) {
            t.HasPoints = true;
            t.FinishDate = 1'000'000;
            (void)seconds;
        };
    };
    // Ids lose zeros and repeats: {5, 5} gives one medal and {9, 9, 0} one avatar, while {0, 0}
    // counts as no reward. Where the result is false the module gets "finish" and the callback
    // doesn't run, so "closed" is absent. With avatars off no window opens, and the callback runs
    // inside the call; that is why "ended popup shown" comes last there and first elsewhere.
    const std::vector<Case> cases{
        {"two medals of one award give one page",
         {5, 5},
         {},
         true,
         nullptr,
         true,
         {"medals"},
         {"ended popup shown", "award closed", "closed"}},
        {"zero awards are no medals", {0, 0}, {}, true, nullptr, false, {}, {"finish"}},
        {"medals, then avatars",
         {5},
         {9},
         true,
         nullptr,
         true,
         {"medals", "avatars"},
         {"ended popup shown", "award closed", "closed"}},
        {"only an avatar",
         {},
         {9, 9, 0},
         true,
         nullptr,
         true,
         {"avatars"},
         {"ended popup shown", "award closed", "closed"}},
        {"only an avatar while avatars are off",
         {},
         {9},
         false,
         nullptr,
         true,
         {},
         {"award closed", "closed", "ended popup shown"}},
        {"no rewards, points, just ended",
         {},
         {},
         true,
         ago(60),
         true,
         {"next time"},
         {"ended popup shown", "next time closed", "closed"}},
        {"no rewards, nothing to look at", {}, {}, true, nullptr, false, {}, {"finish"}},
        {"no rewards but forced",
         {},
         {},
         true,
         [](TournamentEvent& t) { t.ForceShowFinishPopUp = true; },
         true,
         {"next time"},
         {"ended popup shown", "next time closed", "closed"}},
        {"finished during calibration",
         {5},
         {9},
         true,
         [](TournamentEvent& t) { t.CalibrationGamesLeft = 2; },
         false,
         {},
         {"finish"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto tournament = Finished(c.Medals, c.Avatars);
        if (c.Change) c.Change(*tournament);
        Module.Avatars = c.AvatarsEnabled;
        Module.Calls.clear();
        // Assigning clears the recordings but keeps the object, so the controller's reference to
        // it stays good.
        Screens = {};
        EXPECT_EQ(Controller->ShowPopUp_Internal(PopUpType::EventEnded, [&] { Module.Calls.push_back("closed"); }),
                  c.Result);
        // Close what opened, in order.
        if (Screens.Medals) Screens.Medals->OnClose();
        // Has to come after the medals' OnClose, because closing the medals is what opens the
        // avatars popup. Checked earlier, Screens.Avatars would still be empty in the row with
        // both.
        if (Screens.Avatars) Screens.Avatars->OnClose();
        // The next-time popup is recorded through LastSettings, not through Medals or Avatars, so
        // it is closed here.
        if (Screens.LastSettings && Screens.LastSettings->OnClose) Screens.LastSettings->OnClose();
        EXPECT_EQ(Screens.Opened, c.Opened);
        EXPECT_EQ(Module.Calls, c.Calls);
        if (Screens.Medals) {
            // Both {5, 5} and {5} must end as one id with one page, and the page is the bundle's
            // template object itself.
            EXPECT_EQ(Screens.Medals->Medals, std::vector<std::uint32_t>{5});
            EXPECT_EQ(Screens.Medals->Pages.size(), 1u);
            EXPECT_EQ(Screens.Medals->Pages[0], Module.Bundle->AwardPageTemplate);
            EXPECT_TRUE(Screens.Medals->IsValid());
        }
        if (Screens.Avatars) {
            EXPECT_EQ(Screens.Avatars->Avatars, std::vector<std::uint32_t>{9});
            EXPECT_EQ(Screens.Avatars->Pages[0], Module.Bundle->AwardPageTemplateAvatar);
            // The closing calls are cleared away so that the log shows applying the avatar and
            // nothing else.
            Module.Calls.clear();
            Screens.Avatars->OnAvatarApply(9);
            EXPECT_EQ(Module.Calls, Log{"set avatar 9"});
        }
    }
}

// The medals popup outlives the controller here, with an avatar still waiting behind it. Its
// OnClose has to notice through the handler's _alive flag that the handler is gone: no module
// call, no callback and no avatars popup.
TEST_F(TournamentsUiTest, PopupsClosingAfterTheControllerIsGoneDoNothing) {
    Finished({5}, {9});
    ASSERT_TRUE(Controller->ShowPopUp_Internal(PopUpType::EventEnded, [this] { Module.Calls.push_back("closed"); }));
    ASSERT_TRUE(Screens.Medals);
    Controller.reset();
    // Opening the popup has already logged a call while the controller lived; it must not count as
    // one made after the reset.
    Module.Calls.clear();
    Screens.Medals->OnClose();
    EXPECT_TRUE(Module.Calls.empty());
    EXPECT_FALSE(Screens.Avatars);
}

TEST_F(TournamentsUiTest, TheNextTimePopupIsSkippedTwoDaysAfterTheEnd) {
    struct Case {
        std::int64_t SecondsAfterEnd;
        bool Visited, Points, Shows;
    };
    // Two days are 2 * 24 * 3600 = 172800 seconds, and the limit itself still shows: 172800 does,
    // 172801 doesn't. Points or a visit to the boards are each enough. With neither, the popup is
    // skipped even 10 seconds after the end.
    const std::vector<Case> cases{
        {172800, false, true, true},
        {172801, false, true, false},
        {172800, true, false, true},
        {10, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.SecondsAfterEnd);
        auto tournament = Finished({}, {});
        tournament->HasPoints = c.Points;
        tournament->SetVisitedLeaderboards(c.Visited);
        Module.Now = tournament->FinishDate + c.SecondsAfterEnd;
        Screens = {};
        EXPECT_EQ(Controller->ShowPopUp_Internal(PopUpType::EventEnded, nullptr), c.Shows);
        // The return value has to agree with what happened: true with an opened screen, false
        // without one.
        EXPECT_EQ(!Screens.Opened.empty(), c.Shows);
    }
}

// ---- opening the current tournament -----------------------------------------------------

TEST_F(TournamentsUiTest, TheBannerOpensTheScreenTheTournamentsStateNeeds) {
    // Result and Callback are separate on purpose. A no-internet popup counts as handled, so the
    // call returns true, but the callback runs only when a tournament screen opens.
    struct Case {
        const char* Name;
        TournamentState State;
        int CalibrationLeft;
        bool Boards, Visited, Online;
        bool Result;
        Log Opened;
        bool Callback;
        const char* Popup;  // screen id of a standard popup, or null
    };
    // Calibration goes before the boards: with 3 games left the calibration screen opens although
    // boards exist. Being offline matters for a first visit and for a missing result, not for
    // boards already visited. A pending tournament opens nothing and returns false.
    const std::vector<Case> cases{
        {"calibrating", TournamentState::Active, 3, true, true, true, true, {"calibration"}, true, nullptr},
        {"with boards", TournamentState::Active, 0, true, true, true, true, {"leaderboards"}, true, nullptr},
        {"never visited, offline",
         TournamentState::Active,
         0,
         true,
         false,
         false,
         true,
         {},
         false,
         "tournaments_no_internet_pop_up"},
        {"visited, offline", TournamentState::Active, 0, true, true, false, true, {"leaderboards"}, true, nullptr},
        {"pending", TournamentState::Pending, 0, true, true, true, false, {}, false, nullptr},
        {"finished without result, offline",
         TournamentState::Finished,
         0,
         true,
         true,
         false,
         true,
         {},
         false,
         "tournaments_no_internet_pop_up"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto tournament = Tournament(c.State, c.CalibrationLeft, c.Boards);
        // Replaces the default of Tournament(), which marks the screen as visited.
        tournament->Data.Progress().VisitedTournamentScreen = c.Visited;
        Engine::NetworkReachability::SetOverride(c.Online ? Engine::Reachability::ReachableViaLocalAreaNetwork
                                                          : Engine::Reachability::NotReachable);
        Screens = {};
        // The recorded screens don't hide by themselves, and the controller ignores a new screen
        // while it believes one is open. Without this call, rows after the first opened screen
        // would be refused.
        Controller->CloseTournamentsScreen();
        std::vector<std::string> opened;
        EXPECT_EQ(Controller->OpenCurrentTournamentInfoScreen([&](const std::string& n) { opened.push_back(n); },
                                                              std::string("main_screen"), true, nullptr),
                  c.Result);
        Screen->Frames(2);
        EXPECT_EQ(Screens.Opened, c.Opened);
        EXPECT_EQ(opened.size(), c.Callback ? 1u : 0u);
        if (!c.Opened.empty()) {
            EXPECT_EQ(Screens.LastSettings->Placement, std::optional<std::string>("main_screen"));
            EXPECT_EQ(Screens.LastSettings->Tournament, tournament);
        }
        auto* popup = TopPopup();
        // No popup is treated as an empty screen id, so rows with and without a popup share one
        // comparison.
        EXPECT_EQ(popup != nullptr ? popup->ScreenId() : std::string(), c.Popup ? c.Popup : "");
        if (popup != nullptr) {
            // The standard popup is a real window; left open, it would be taken for the next row's
            // popup.
            Screen->manager->Back();
            Screen->Frames(2);
        }
    }
    Tournament(TournamentState::Active)->Silent = true;
    EXPECT_FALSE(Controller->OpenCurrentTournamentInfoScreen(nullptr, std::nullopt, true, nullptr));
    Module.Tournament.reset();
    EXPECT_FALSE(Controller->OpenCurrentTournamentInfoScreen(nullptr, std::nullopt, true, nullptr));
}

TEST_F(TournamentsUiTest, ASecondScreenIsIgnoredUntilTheFirstHides) {
    Tournament(TournamentState::Active);
    Controller->OnBannerClicked();
    Controller->OnBannerClicked();
    // Other entry points obey the same lock as the banner: this deep link opens nothing while the
    // boards are up, and the same call succeeds after CloseTournamentsScreen().
    Controller->OpenCurrentTournamentInfoScreen(nullptr, std::string("deeplink"), true, nullptr);
    EXPECT_EQ(Screens.Opened, (Log{"leaderboards"}));
    EXPECT_TRUE(Controller->IsOnTournamentsScreen());
    Controller->CloseTournamentsScreen();
    EXPECT_TRUE(Controller->OpenCurrentTournamentInfoScreen(nullptr, std::string("deeplink"), true, nullptr));
    EXPECT_EQ(Screens.Opened, (Log{"leaderboards", "leaderboards"}));
    EXPECT_EQ(Screens.LastSettings->Placement, std::optional<std::string>("deeplink"));
    // Boards opened directly ask for new data. Compare the loading screen's route, where the
    // answer has just arrived and SendRequest is false.
    EXPECT_TRUE(Screens.LastSettings->SendRequest);
}

// There are no medals, no points and no visit, so the next-time popup would normally be skipped.
// Opening the tournament sets ForceShowFinishPopUp, which lets it through, and being offline
// doesn't matter since the result is already here.
TEST_F(TournamentsUiTest, AFinishedTournamentWithItsResultShowsItsEndAtOnceEvenOffline) {
    auto tournament = Finished({}, {});
    Engine::NetworkReachability::SetOverride(Engine::Reachability::NotReachable);
    // An older pending request must not survive: the finish popup takes its place and is shown at
    // once.
    Controller->RequestShowPopUp(PopUpType::CalibrationPassed);
    bool callback = false;
    EXPECT_TRUE(Controller->OpenCurrentTournamentInfoScreen([&](const std::string&) { callback = true; }, std::nullopt,
                                                            true, nullptr));
    EXPECT_TRUE(tournament->ForceShowFinishPopUp);
    EXPECT_EQ(Screens.Opened, (Log{"next time"})) << "forced: the next-time popup applies without rewards";
    EXPECT_FALSE(Controller->HasPendingPopUp());
    // The callback is for tournament screens; the end popup doesn't run it although the call
    // returns true.
    EXPECT_FALSE(callback);
}

// Without boards the controller opens the loading screen, which listens for the answer in place of
// the module until it closes.
TEST_F(TournamentsUiTest, TheLoadingScreenWaitsForTheAnswerThenOpensTheTournament) {
    auto tournament = Tournament(TournamentState::Active, 0, false);
    Controller->OpenCurrentTournamentInfoScreen(nullptr, std::string("main_screen"), true, nullptr);
    Screen->Frames(2);
    ASSERT_NE(dynamic_cast<UI::LoadingScreen*>(Screen->manager->GetTop()), nullptr);
    // The module is unsubscribed before the request goes out, so the answer can't be handled by
    // both. It is subscribed again once the loading screen is done.
    EXPECT_EQ(Module.Calls, (Log{"unsubscribe", "request click"}));

    // The answer brings the boards: the screen closes, the answer is handed
    // over, then the leaderboards open.
    Module.Calls.clear();
    // The fake module doesn't apply answers to the tournament, so the test adds the board that the
    // answer would bring.
    tournament->Leaderboards.push_back({LeaderboardType::total_score, {}});
    Module.Responses.Raise(TournamentsResponseData{});
    Screen->Frames(3);
    EXPECT_EQ(Module.Calls, (Log{"response", "subscribe"}));
    EXPECT_EQ(Screens.Opened, (Log{"leaderboards"}));
    EXPECT_EQ(Screens.LastSettings->Placement, std::optional<std::string>("main_screen"));
    EXPECT_FALSE(Screens.LastSettings->SendRequest);
    // A second answer must leave the log as it was. A handler still attached would add another
    // "response" or open another screen.
    Module.Responses.Raise(TournamentsResponseData{});
    EXPECT_EQ(Module.Calls, (Log{"response", "subscribe"})) << "the handlers are gone";
}

TEST_F(TournamentsUiTest, TheLoadingScreenShowsTheErrorPopupOnFailureAndClicksWhenThePlayerLeaves) {
    Tournament(TournamentState::Active, 0, false);
    Controller->OnBannerClicked();
    Screen->Frames(2);
    // Drops the calls made when the screen opened, leaving what the failure itself causes.
    Module.Calls.clear();
    Module.Failures.Raise();
    Screen->Frames(3);
    ASSERT_NE(TopPopup(), nullptr);
    EXPECT_EQ(TopPopup()->ScreenId(), "tournaments_issue_waiting_results");
    EXPECT_EQ(Module.Calls, (Log{"subscribe"})) << "no click: the answer came";
    Screen->manager->Back();
    Screen->Frames(2);

    // The player leaves before an answer.
    Controller->OnBannerClicked();
    Screen->Frames(2);
    Module.Calls.clear();
    // Leaving by the back key counts as a click, unlike a close caused by an answer. In both cases
    // the module is subscribed again.
    Screen->BackKey();
    Screen->Frames(3);
    EXPECT_EQ(Module.Calls, (Log{"click sound", "subscribe"}));
    Module.Failures.Raise();
    Screen->Frames(2);
    EXPECT_EQ(TopPopup(), nullptr) << "a late failure shows nothing";
}

TEST_F(TournamentsUiTest, AResultArrivingAtTheLoadingScreenForcesTheFinishPopup) {
    // Finished, but with IsFinished not set, so the banner opens the loading screen although
    // boards exist.
    auto tournament = Tournament(TournamentState::Finished, 0, true);
    Controller->OnBannerClicked();
    Screen->Frames(2);
    TournamentsResponseData answer;
    // The answer carries the result under the same id, t-1, as the waiting tournament. That sets
    // the forced flag; the loading screen itself opens no popup.
    answer.TournamentResultOptionalField = {Testing::SampleTournament("t-1")};
    Module.Responses.Raise(answer);
    Screen->Frames(2);
    EXPECT_TRUE(tournament->ForceShowFinishPopUp);
    EXPECT_TRUE(Screens.Opened.empty()) << "the event controller shows the end";
}

// Uses the same tournament without boards for both entries: the widget does nothing, the banner
// shows the loading screen.
TEST_F(TournamentsUiTest, TheWidgetOpensTheModalBoardsButNeverTheLoadingScreen) {
    Tournament(TournamentState::Active, 0, false);
    Controller->OnWidgetClicked();
    Screen->Frames(2);
    EXPECT_TRUE(Screens.Opened.empty());
    EXPECT_EQ(Screen->manager->GetTop(), nullptr);
    Controller->OnBannerClicked();
    Screen->Frames(2);
    EXPECT_NE(dynamic_cast<UI::LoadingScreen*>(Screen->manager->GetTop()), nullptr);
    Screen->manager->Back();
    Screen->Frames(2);

    struct Device {
        const char* Name;
        int Width, Height;
        bool Popup;
    };
    for (const auto& device :
         {Device{"phone-portrait", 375, 667, false}, Device{"tablet-landscape", 1024, 768, true}}) {
        SCOPED_TRACE(device.Name);
        MakeScreen(device.Name, device.Width, device.Height);
        Core::ScreenUtils::Reset();
        Tournament(TournamentState::Active);
        Screens = {};
        // Releases the screen lock left by the previous device, else the second widget click would
        // be ignored.
        Controller->CloseTournamentsScreen();
        Controller->OnWidgetClicked();
        ASSERT_EQ(Screens.Opened, (Log{"leaderboards modal"}));
        // The device decides the form: the tablet shows the modal boards as a popup with a modal
        // transition, the phone as a full screen with the ordinary one.
        EXPECT_EQ(Screens.LastAsPopup, device.Popup);
        EXPECT_TRUE(Screens.LastSettings->SendRequest);
        if (device.Popup) {
            EXPECT_NE(std::dynamic_pointer_cast<UI::ModalWindowTransition>(Screens.LastTransition), nullptr);
        } else {
            EXPECT_NE(std::dynamic_pointer_cast<UI::QuillTransition>(Screens.LastTransition), nullptr);
        }
    }
}

// ---- first-time flags -----------------------------------------------------------------

TEST_F(TournamentsUiTest, TheFirstTimeFlagsAreSetOnceAndSurviveARestart) {
    // Both flags are first raised in one controller and then read back by a second one that shares
    // nothing with it but the fixture's data and storage.
    Tournament(TournamentState::Active);
    EXPECT_FALSE(Controller->IsTutorialPopUpShown());
    Controller->ShowTutorialPopUp();
    EXPECT_TRUE(Controller->IsTutorialPopUpShown()) << "set on opening";
    ASSERT_EQ(Screens.Opened, (Log{"tutorial"}));
    EXPECT_EQ(Screens.Tutorial->Pages, Module.Bundle->TutorialPages);
    EXPECT_TRUE(Screens.Tutorial->OverrideSorting);

    int raised = 0;
    auto token = Controller->OnBannerHasBeenShown.Subscribe([&] { ++raised; });
    Controller->OnBannerShown();
    Controller->OnBannerShown();
    // Two calls, one event: the second OnBannerShown() finds the flag set and stays silent.
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(Controller->IsBannerShown());

    // The flags may reach storage after the call returns, so this reads storage with a fresh
    // wrapper until both are there. It gives up after 200 * 5 ms, about one second, without
    // failing; the checks after the restart then report the loss.
    for (int i = 0; i < 200 && TournamentsUiDataWrapper::Create(*Storage)->Data() != TournamentsUiData{true, true};
         ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Stands for the restart: the new controller can know the flags only from what was stored.
    MakeController();
    EXPECT_TRUE(Controller->IsTutorialPopUpShown());
    EXPECT_TRUE(Controller->IsBannerShown());
}

TEST_F(TournamentsUiTest, PromotionPopupsShowOncePerBoardType) {
    Tournament(TournamentState::Active);
    TournamentsResponseAvatarData record;
    record.Id = 4;
    const TournamentsAvatarInfo avatar(record);
    // None is not a board type that can have a promotion: the query is false, and the later call
    // with it opens nothing.
    EXPECT_FALSE(Controller->CanShowPromotionPopup(LeaderboardType::None));
    for (const auto type : {LeaderboardType::total_score, LeaderboardType::max_score}) {
        EXPECT_TRUE(Controller->CanShowPromotionPopup(type));
        Controller->ShowPromotionPopup(type, avatar, nullptr);
        // The flag belongs to one type: after total_score is used up, max_score must still be
        // available in the next round.
        EXPECT_FALSE(Controller->CanShowPromotionPopup(type));
    }
    Controller->ShowPromotionPopup(LeaderboardType::None, avatar, nullptr);
    EXPECT_EQ(Screens.Opened, (Log{"promotion total_score", "promotion max_score"}));
}

// Follows the win-screen card through its life: built as promo, shown and clicked, then built as
// progress card, and last used after the controller is gone.
TEST_F(TournamentsUiTest, TheWinScreenCardIsThePromoOrTheProgressCardOfAnActiveTournament) {
    namespace W = Ui::Widgets;
    Settings->_baseWidgetTemplate = Engine::GameObject::Create("BaseWidget");
    Settings->_promoWidgetContentTemplate = Engine::GameObject::Create("PromoContent");
    Settings->_progressWidgetTemplate = Engine::GameObject::Create("ProgressWidget");
    Module.Bundle->PromoWidgetAsset = TournamentsPromoWidgetAsset{
        "promo.png", "promo_ar.png", Engine::Sprite::FromTexture(Engine::Texture::Create(2, 2)), {1, 0, 0, 1}};
    // A different sprite object from the asset's background, so that mixing up the two in the
    // card's content would be noticed.
    Module.PromoSprite = Engine::Sprite::FromTexture(Engine::Texture::Create(4, 4));
    auto tournament = Tournament(TournamentState::Active);
    tournament->FinishDate = 2'000'000;
    // One hour before the end. The timer check below expects these 3600 seconds counted from the
    // device's clock, not from the module's.
    Module.Now = tournament->FinishDate - 3600;
    W::QuillWidgetSetup setup;
    setup.Mode = W::WidgetProviderMode::ForcePromo;
    Data->WidgetSetup = setup;
    MakeController();

    auto pair = Controller->GetWinScreenWidget(1);
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->WidgetTemplate, Settings->_baseWidgetTemplate);
    auto card = std::dynamic_pointer_cast<W::QuillBaseWidgetData>(pair->Data);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->Id, (W::QuillWidgetId{1, 0, 0}));
    EXPECT_EQ(card->ContentData.ContentTemplate, Settings->_promoWidgetContentTemplate);
    auto content = std::dynamic_pointer_cast<W::QuillPromoWidgetContentData>(card->ContentData.Data);
    ASSERT_TRUE(content);
    EXPECT_FLOAT_EQ(content->ContentHeight, 66);
    EXPECT_EQ(content->Sprite, Module.PromoSprite);
    EXPECT_EQ(content->Background, Module.Bundle->PromoWidgetAsset->Background);
    EXPECT_EQ(content->TitleColor, (Engine::Color{1, 0, 0, 1}));
    content->OnUnload();
    EXPECT_FALSE(content->Sprite) << "the card lets its sprite go";
    ASSERT_TRUE(card->TimerData);
    const auto left =
        card->TimerData->EndDate.ToUnixMilliseconds() / 1000 - Core::QTime::Now().ToUnixMilliseconds() / 1000;
    // 2000000 - 1996400 leaves 3600 seconds. The tolerance of 2 covers the time between building
    // the card and reading the clock, and the rounding of the two divisions to whole seconds.
    EXPECT_NEAR(static_cast<double>(left), 3600.0, 2.0) << "the end in device time";

    // Shown: reported with the places; clicked: reported, then the modal boards open.
    TakeEvents();
    card->AnalyticsData->WidgetShow(*card);
    card->ButtonData->Click(*card);
    std::vector<std::string> names;
    for (const auto& [event, body] : TakeEvents()) names.push_back(event);
    // Event names are compared in order, so showing has to be reported before the click.
    EXPECT_EQ(names, (std::vector<std::string>{"tournaments_widget", "tournaments_widget_action"}));
    EXPECT_EQ(Screens.Opened, (Log{"leaderboards modal"}));

    // Without the bundle's promo art there is no card; the progress card needs only its template.
    Module.Bundle->PromoWidgetAsset.reset();
    EXPECT_FALSE(Controller->GetWinScreenWidget(1));
    setup.Mode = W::WidgetProviderMode::ForceProgress;
    // The setup is read anew for each card: changing it here switches to the progress card, and
    // resetting it further down stops cards altogether, both without a new controller.
    Data->WidgetSetup = setup;
    pair = Controller->GetWinScreenWidget(1);
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->WidgetTemplate, Settings->_progressWidgetTemplate);
    auto progress = std::dynamic_pointer_cast<TournamentsWidgetControllerData>(pair->Data);
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->Id, (W::QuillWidgetId{1, 0, 1}));
    EXPECT_EQ(progress->AnalyticsData->GameMode, 1);
    // The card reaches the module through its host while the controller lives.
    ASSERT_TRUE(progress->Host);
    // The reference stays usable after Controller.reset() because `progress` shares ownership of
    // the host.
    auto& host = *progress->Host;
    EXPECT_TRUE(host.IsEnabled());
    EXPECT_EQ(host.CurrentTournament(), tournament);
    EXPECT_TRUE(host.HasActiveAndVisibleTournament());
    EXPECT_EQ(host.Settings(), Settings.get());
    int updates = 0;
    auto updated = host.SubscribeTournamentUpdated([&] { ++updates; });
    tournament->OnTournamentUpdated.Raise();
    // The card hears of updates through the host, which passes on the current tournament's own
    // event.
    EXPECT_EQ(updates, 1);
    Module.Calls.clear();
    host.TrySendRequestToServer(RequestReason::click);
    EXPECT_EQ(Module.Calls, (Log{"request click"}));
    Screens.Opened.clear();
    Controller->CloseTournamentsScreen();  // the boards opened by the promo card have closed
    host.OpenTournament();
    EXPECT_EQ(Screens.Opened, (Log{"leaderboards modal"}));
    tournament->Silent = true;
    // The tournament is still active here; being silent is enough to hide it from the card.
    EXPECT_FALSE(host.HasActiveAndVisibleTournament());
    tournament->Silent = false;

    // Only for an active tournament the UI can show.
    tournament->State = TournamentState::Finished;
    EXPECT_FALSE(Controller->GetWinScreenWidget(1));
    tournament->State = TournamentState::Active;
    Data->WidgetSetup.reset();
    EXPECT_FALSE(Controller->GetWinScreenWidget(1));
    // The host is still there but has lost its controller. Queries must answer with "disabled" and
    // no tournament, and actions must do nothing; the logs are cleared first so that any leftover
    // effect shows.
    Controller.reset();
    progress->OnClick(*progress);  // a card outliving the controller does nothing
    EXPECT_FALSE(host.IsEnabled());
    EXPECT_EQ(host.CurrentTournament(), nullptr);
    Module.Calls.clear();
    Screens.Opened.clear();
    host.TrySendRequestToServer(RequestReason::click);
    host.OpenTournament();
    EXPECT_TRUE(Module.Calls.empty());
    EXPECT_TRUE(Screens.Opened.empty());
}

TEST_F(TournamentsUiTest, AutorotationLocksOnlyWhenTheHostAllowsRotation) {
    Engine::Screen::SetOrientation(Engine::ScreenOrientation::AutoRotation);
    Controller->DisableAutorotation();
    // Which fixed orientation is chosen isn't checked, just that rotation is no longer automatic.
    EXPECT_NE(Engine::Screen::Orientation(), Engine::ScreenOrientation::AutoRotation);
    Controller->EnableAutorotation();
    EXPECT_EQ(Engine::Screen::Orientation(), Engine::ScreenOrientation::AutoRotation);
    // Read at the time of the call, so the running controller obeys it. With rotation not allowed
    // by the host, DisableAutorotation() must leave the orientation setting alone.
    Data->EnabledAutorotation = false;
    Controller->DisableAutorotation();
    EXPECT_EQ(Engine::Screen::Orientation(), Engine::ScreenOrientation::AutoRotation);
}

}  // namespace
}  // namespace Quillfern::Tournaments
