/*
 * Builds a whole leaderboards screen in memory and lets a test act on it as a player would. Host
 * stands between the screen and the module: it answers from plain fields that tests set and keeps
 * what it was asked in `calls` and `orientationLocks`. The order of use is SetUp, optionally
 * UseLanguage, then MakeScreen, Tournament and OpenFull; View, Row, Tab and DragList work on the
 * open screen after that. Time passes only when Screen steps, so helpers that need an animation to
 * end step the frames themselves.
 */
#pragma once
// The leaderboards screen under test: a host that records what the screen
// asks of it, a device screen with the screen's templates, a tournament
// maker, and helpers for rows, screenshots, drags and analytics.

#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>
#include "engine/platform/screen.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "engine/ui/text.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/services/localization/testing/packaged_language.h"
#include "sdk/tournaments/data/testing/sample_records.h"
#include "sdk/tournaments/integration/testing/tournaments_host_fixture.h"
#include "sdk/tournaments/integration/tournaments_constants.h"
#include "sdk/tournaments/model/tournament_event.h"
#include "sdk/tournaments/scheduling/time_stamp_controller.h"
#include "sdk/tournaments/ui/leaderboards/i_leaderboards_screen_host.h"
#include "sdk/tournaments/ui/leaderboards/leaderboard_list.h"
#include "sdk/tournaments/ui/leaderboards/leaderboards_open_data.h"
#include "sdk/tournaments/ui/leaderboards/tournaments_leaderboards_screen_controller.h"
#include "sdk/tournaments/ui/leaderboards/tournaments_leaderboards_screens.h"
#include "sdk/tournaments/ui/leaderboards/tournaments_leaderboards_templates.h"
#include "sdk/ui/elements/segmented_controls_v2.h"
#include "sdk/ui/elements/segmented_controls_v2_item.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/standard/testing/ui_screen.h"
#include "sdk/ui/testing/pixel_probe.h"

namespace Quillfern::Tournaments::Testing {

using K = Engine::Input::InputEvent::Kind;

// Records what the screen asks of the module and the host.
struct RecordingHost : ILeaderboardsScreenHost {
    Core::Event<> updated;
    // Set by Tournament(), and what the screen gets when it asks for the current tournament.
    std::shared_ptr<TournamentEvent> current;
    std::vector<std::string> calls;
    // The callback of the latest request, held until the test answers it with true or false. A
    // second request replaces it.
    std::function<void(bool)> pendingRequest;
    bool tutorialShown = true;
    std::int64_t now = 0;
    // Borrowed from the fixture's Language. While it is null, Text gives back the key and numbers
    // are plain digits.
    Localization::LocalizationControllerBase* texts = nullptr;

    Core::Event<>& TournamentUpdated() override { return updated; }
    std::shared_ptr<TournamentEvent> CurrentTournament() const override { return current; }
    void OnLeaderboardsOpened() override { calls.push_back("opened"); }
    void OnLeaderboardsClosed() override { calls.push_back("closed"); }
    void PlayLevelRequested(Engine::Rect rect) override {
        // Sides are cut to whole units, so a rect of 200.7 x 60.2 is recorded as "play 200x60".
        calls.push_back("play " + std::to_string(static_cast<int>(rect.width)) + "x" +
                        std::to_string(static_cast<int>(rect.height)));
    }
    void SoundClick() override { calls.push_back("click"); }
    void RequestTournamentInfo(std::function<void(bool)> done) override {
        calls.push_back("request");
        pendingRequest = std::move(done);
    }
    bool IsTutorialPopUpShown() const override { return tutorialShown; }
    void ShowTutorialPopUp() override { calls.push_back("tutorial"); }
    void ShowUpdateFailPopUp() override { calls.push_back("fail popup"); }
    std::int64_t Now() const override { return now; }
    std::string FormatTimeLeft(std::int64_t seconds) const override {
        // Whole hours, then the minutes left over, seconds dropped: 18420 gives "5h 7m".
        return std::to_string(seconds / 3600) + "h " + std::to_string(seconds / 60 % 60) + "m";
    }
    std::string Text(const std::string& key) const override { return texts ? texts->GetValueByKey(key) : key; }
    bool IsArabic() const override { return texts && texts->IsArabic(); }
    std::string FormatNumber(std::int32_t number) const override {
        auto* format = texts ? texts->NumberFormatter() : nullptr;
        return format ? format->FormatNumber(number, "N0") : std::to_string(number);
    }
    TournamentsAvatarController* AvatarController() const override { return avatars; }
    TournamentsAwardsController* AwardsController() const override { return awards; }
    bool UseStarIconForPlayerOnLeaderboard() const override { return starIcon; }
    bool UseSwipeForLeaderboards() const override { return swipe; }
    int ScreenSortingOrder() const override { return screenSortingOrder; }
    // As the UI controller does: marks the board's promotion shown, then opens.
    void ShowPromotionPopup(LeaderboardType type, const TournamentsAvatarInfo& avatar,
                            std::function<void()> onClose) override {
        calls.push_back(std::string("promotion ") + (type == LeaderboardType::max_score ? "max_score" : "total_score"));
        // The flag is set whether or not a popup opens, so a later look at the tournament finds
        // this board's promotion already shown.
        if (current)
            current->Data.SetFlag(type == LeaderboardType::max_score ? Constants::IsPromotionShownMax
                                                                     : Constants::IsPromotionShownTotal);
        // Without both pointers nothing opens and onClose is dropped uncalled, so a test that
        // waits for the close must set both.
        if (screens != nullptr && windows != nullptr)
            screens->OpenAvatarsPromotionPopUp(*windows, type, avatar, "", std::move(onClose));
    }

    void LockOrientation(bool locked) override { orientationLocks.push_back(locked); }

    // Not owned. A fixture that sets these two must keep the controllers alive while the screen
    // uses them, and put null back before it destroys them.
    TournamentsAvatarController* avatars = nullptr;
    TournamentsAwardsController* awards = nullptr;
    bool starIcon = false;
    bool swipe = false;
    // -1 stands for no order of its own: the canvas is then not sorted by this value.
    int screenSortingOrder = -1;
    // Each LockOrientation call in turn.
    std::vector<bool> orientationLocks;
    // Where ShowPromotionPopup opens the popup (none: only recorded).
    ITournamentsScreens* screens = nullptr;
    UI::WindowsManager* windows = nullptr;
};

// Taken from the default row colours, so pixel checks follow a change of those defaults.
const Engine::Color PlayerRow = LeaderboardRowColors{}._entrySelectorColor;
const Engine::Color OtherRow = LeaderboardRowColors{}.row;

class LeaderboardsScreenFixture : public TournamentsHostFixture {
protected:
    void SetUp() override {
        TournamentsHostFixture::SetUp();
        StartServices(nlohmann::json::object());
        // Discards the events raised by the start of the services, so the first Analytics() call
        // holds only what came later.
        TakeEvents();
        // MakeScreen reads a text through Language, so one must be loaded before any screen is
        // made.
        UseLanguage("en");
    }
    void TearDown() override {
        // The screen is shut down while its templates still exist, and the language goes last,
        // since Host.texts points into it. Screen may be null here: a derived fixture may have
        // released it already, or the test made none.
        if (Screen) Screen->Shutdown();
        Templates.clear();
        Screen.reset();
        Language.reset();
        TournamentsHostFixture::TearDown();
    }
    void UseLanguage(const std::string& code) {
        // Assigning destroys the previous language, so Host.texts must be pointed at the new one
        // at once. Call this before MakeScreen, which fixes the play button's text.
        Language = Localization::Testing::PackagedLanguage(code);
        Host.texts = Language.get();
    }
    // The screen of the device profile; the phone as a 375 x 667 one with a
    // 44-high top bar and a 20-high home indicator.
    void MakeScreen(const char* device) {
        // A test may make several screens in turn, so the old one is taken down first, in the same
        // order as in TearDown.
        if (Screen) Screen->Shutdown();
        Templates.clear();
        Screen.reset();
        // A copy, so the smaller phone size does not change the stored profile. The name must be a
        // known one, as the result is not checked.
        auto profile = *Engine::FindDeviceProfile(device);
        if (profile.kind == Engine::DeviceKind::Phone) {
            profile.width = 375;
            profile.height = 667;
            // The safe area starts 20 above the bottom edge and is 667 - 20 - 44 = 603 high, so it
            // ends at 623.
            profile.safeArea = Engine::Rect{0, 20, 375, 667 - 20 - 44};
        }
        // Set before the screen is built, so that the screen and its safe area come from the same
        // device.
        Engine::Screen::SetProfile(profile);
        Screen = std::make_unique<UI::Testing::UiScreen>(profile.width, profile.height);
        // The templates go into the settings before Start, and the returned handles are kept for
        // as long as the screen lives.
        Templates = LeaderboardsTemplates::AddLeaderboardsScreens(
            *Screen->settings, Language->GetValueByKey("tournaments_leaderboards_play"));
        Screen->Start();
        Screen->Frames(1);
    }
    // A tournament with `boards` leaderboards of `rows` rows each; the
    // player stands at `playerPlace` (0-based) on each.
    std::shared_ptr<TournamentEvent> Tournament(int boards, int rows, int playerPlace, const std::string& prefix) {
        // The sample answer only serves to construct the event. The fields that matter to the
        // screen, boards included, are overwritten below.
        TournamentsResponseData answer;
        answer.TournamentOptionalField = {SampleTournament("t-1")};
        auto t = std::make_shared<TournamentEvent>(answer,
                                                   TournamentEventContext{Storage.get(), &Clock, {}, {}, {}, {}, {}});
        t->Name = "Winter Cup";
        t->State = TournamentState::Active;
        t->CalibrationGamesLeft = 0;
        t->FinishDate = 100000;
        // Puts the clock 18420 s before the finish, at 81580, so the time left reads "5h 7m".
        Host.now = t->FinishDate - (5 * 3600 + 7 * 60);
        t->Leaderboards.clear();
        for (int b = 0; b < boards; ++b) {
            LeaderboardData board;
            // Only the first board ranks by total score; later ones rank by max score. More than
            // two boards would repeat that type.
            board.type = b == 0 ? LeaderboardType::total_score : LeaderboardType::max_score;
            for (int i = 0; i < rows; ++i) {
                TournamentsResponseTournamentLeaderboardData row;
                row.P = i == playerPlace;
                // With the prefix "Player" the player is "Player You" and the row at index 2 is
                // "Player 3".
                row.U = row.P ? prefix + " You" : prefix + " " + std::to_string(i + 1);
                // Both scores fall with the index, so the rows are already in rank order: index 2
                // has 5000 - 74 = 4926 and 900 - 10 = 890.
                row.Ts = 5000 - i * 37;
                row.Ms = 900 - i * 5;
                // Ids are unique per row and start at 1000, clear of the prize avatar's id 77 in
                // the avatars fixture.
                row.AvatarId = 1000 + static_cast<std::uint32_t>(i);
                board.data.emplace_back(row, board.type, i);
            }
            t->Leaderboards.push_back(std::move(board));
        }
        // The host and the caller share one event, so a change made through the returned pointer
        // is what the screen sees.
        Host.current = t;
        return t;
    }
    // Moves the player's row on board `board` from index `from` to `to`, as a
    // new answer from the service would.
    static void MovePlayer(TournamentEvent& tournament, int from, int to, std::size_t board = 0) {
        auto& rows = tournament.Leaderboards[board].data;
        // Must be a copy: the erase below shifts the rows, and a reference would then name another
        // row.
        auto player = rows[static_cast<std::size_t>(from)];
        rows.erase(rows.begin() + from);
        // As the row has been removed first, `to` is its index in the final order. Moving 5 to 2
        // pushes the rows at 2, 3 and 4 down by one.
        rows.insert(rows.begin() + to, player);
        // Positions are numbered again from 0 to match the new order. The scores stay as they
        // were.
        for (std::size_t i = 0; i < rows.size(); ++i) rows[i].Pos = static_cast<int>(i);
    }
    // Opens the full screen; on a first visit of the first board (nothing
    // seen yet) it lets the 1 s scroll to the player end unless `settle` is
    // off.
    TournamentsLeaderboardsScreenController* OpenFull(std::shared_ptr<TournamentEvent> tournament,
                                                      bool sendRequest = false, bool settle = true) {
        // Worked out before the tournament is moved into the settings, after which the pointer is
        // empty. A negative OldRank means no rank has been seen on the first board; a null
        // tournament or one without boards is not a first visit.
        const bool firstVisit =
            tournament && !tournament->Leaderboards.empty() && LeaderboardsOpenData(*tournament, 0).OldRank < 0;
        TournamentUISettings settings;
        settings.Tournament = std::move(tournament);
        settings.Placement = "main_screen";
        settings.SendRequest = sendRequest;
        Screens.OpenLeaderboardsScreen(*Screen->manager, settings, nullptr);
        // Three frames open the screen but cover only 0.05 s, so a scroll that starts by itself is
        // still running here.
        Screen->Frames(3);
        if (firstVisit && settle) SettlePages();
        return Screen->manager->GetController<TournamentsLeaderboardsScreenController>();
    }
    // Steps until no page of `view` (default: the full screen's) animates by
    // itself (at most 3 s).
    void SettlePages(TournamentsLeaderboardsScreenView* view = nullptr) {
        // If the full screen is not open, view stays null and the loop below does nothing.
        if (view == nullptr) {
            auto* controller = Screen->manager->GetController<TournamentsLeaderboardsScreenController>();
            view = controller != nullptr ? controller->View() : nullptr;
        }
        // 180 steps are 3 s at 60 frames a second. Running into the limit raises no failure, so
        // the caller's own checks must notice it.
        for (int i = 0; i < 180 && view != nullptr && view->AnyPageAnimating(); ++i) Screen->Step();
    }
    TournamentsLeaderboardsScreenView& View() {
        // Valid only while the full screen is open; neither pointer is checked.
        return *Screen->manager->GetController<TournamentsLeaderboardsScreenController>()->View();
    }
    // Segment `index` of the screen's tab control, or null.
    UI::SegmentedControlsV2Item* Tab(int index) {
        auto* tabs = View().SegmentedControls();
        if (tabs == nullptr || tabs->Items() == nullptr) return nullptr;
        const auto& items = tabs->Items()->Active();
        // A negative index or one past the last active segment gives null instead of reading
        // outside the list.
        return index >= 0 && index < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(index)].get()
                                                                    : nullptr;
    }
    // Clicks the middle of tab `index`; false when it is not in sight.
    bool ClickTab(int index) {
        auto* tab = Tab(index);
        // A hidden tab gets no click, since its centre could hit something else. After a true
        // result the caller steps frames to let the page change.
        if (tab == nullptr || !tab->GetGameObject().ActiveInHierarchy()) return false;
        Screen->Click(UI::Testing::UiScreen::CentreOf(static_cast<Engine::UI::RectTransform&>(tab->GetTransform())));
        return true;
    }
    // Row `index` of the open page, or null.
    Engine::UI::RectTransform* Row(int index) {
        auto* page = View().OpenPage();
        // Rows are found by name, "Row" plus the index. They are recycled, so keep the pointer no
        // longer than the row stays in sight.
        return page ? UI::FindRect(*page, "Row" + std::to_string(index)) : nullptr;
    }
    std::shared_ptr<Engine::Texture> Shot(const std::string& name) {
        auto image = Engine::UI::Testing::CaptureCanvases(Screen->width, Screen->height);
        // EXPECT rather than ASSERT, as an ASSERT cannot leave a function that returns a value. A
        // failed capture gives null, which callers check before they read pixels.
        EXPECT_NE(image, nullptr);
        std::string path;
        if (image) {
            EXPECT_TRUE(Engine::UI::Testing::SaveScreenshot(*image, name, path)) << path;
        }
        return image;
    }
    // A vertical drag over the list's middle, lifted `dy` above its press.
    void DragList(float dy) {
        auto* page = View().OpenPage();
        ASSERT_NE(page, nullptr);
        const auto from =
            UI::Testing::UiScreen::CentreOf(static_cast<Engine::UI::RectTransform&>(page->GetTransform()));
        Screen->Inject(K::MouseDown, from);
        // The press gets a frame of its own, so that the moves after it count as a drag.
        Screen->Step();
        for (int i = 1; i <= 4; ++i) {
            // Four equal moves, one per frame: a dy of -400 goes through -100, -200 and -300. A
            // negative dy pulls the list down, towards its first rows.
            Screen->Inject(K::MouseMove, {from.x, from.y + dy * static_cast<float>(i) / 4});
            Screen->Step();
        }
        Screen->Inject(K::MouseUp, {from.x, from.y + dy});
        // Lets the list coast and settle. The whole drag takes 1 + 4 + 30 = 35 frames, about 0.58
        // s, which timed tests must count in.
        Screen->Frames(30);
    }
    // "<action|screen> <type>" of the screen events since the last call.
    std::vector<std::string> Analytics() {
        std::vector<std::string> out;
        // Taking the events empties the store, so a second call does not repeat them. Events of
        // other kinds are taken too, and lost to later callers.
        for (const auto& [event, body] : TakeEvents()) {
            const auto j = nlohmann::json::parse(body);
            // A missing field reads as an empty string, so it shows up as a wrong entry rather
            // than an exception.
            if (event == "tournaments_screen") out.push_back("screen " + j.value("screen", ""));
            if (event == "tournaments_screen_action")
                out.push_back(j.value("action", "") + " " + j.value("screen", ""));
        }
        return out;
    }

    // Owns the texts that Host.texts points to.
    std::unique_ptr<Localization::LocalizationController> Language;
    std::unique_ptr<UI::Testing::UiScreen> Screen;
    std::vector<std::shared_ptr<Engine::GameObject>> Templates;
    RecordingHost Host;
    // Holds on to Host, so it must stay declared after it.
    TournamentsLeaderboardsScreens Screens{Host};
    // Made events get its address, so they must not be used after the fixture is gone.
    TimeStampController Clock;
};

}  // namespace Quillfern::Tournaments::Testing
