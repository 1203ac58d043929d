#pragma once
// Test doubles of the UI controller's collaborators that record what they
// are asked: the module around the controller, the tournament windows, the
// host's window and sound side and its support desk.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/native/support/quill_zendesk.h"
#include "sdk/tournaments/integration/i_tournaments_sounds_adapter.h"
#include "sdk/tournaments/integration/i_tournaments_ui_adapter.h"
#include "sdk/tournaments/model/tournament_event.h"
#include "sdk/tournaments/ui/bundles/tournaments_bundle_data.h"
#include "sdk/tournaments/ui/popups/i_tournaments_screens.h"
#include "sdk/tournaments/ui/popups/i_tournaments_ui_module.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Quillfern::Tournaments::Testing {

using Log = std::vector<std::string>;

// Recorded calls change nothing else here: "finish" is logged but Tournament stays set, so a test
// that needs the next state assigns it itself.
struct FakeModule final : ITournamentsUiModule {
    // Null by default, which the controller reads as no current tournament and then opens nothing.
    std::shared_ptr<TournamentEvent> Tournament;
    std::shared_ptr<TournamentsBundleData> Bundle;
    std::int64_t Now = 0;
    bool Avatars = true;
    Log Calls;
    // Raising this or Failures reaches whoever is subscribed. SubscribeBackend only logs its
    // argument and does not gate the events. Both are handed out by reference, so the fake has to
    // outlive code that still uses them.
    Core::Event<const TournamentsResponseData&> Responses;
    Core::Event<> Failures;

    std::shared_ptr<TournamentEvent> CurrentTournament() const override { return Tournament; }
    void FinishEventAndClearFinishData() override { Calls.push_back("finish"); }
    void OnEventEndedPopUpShown() override { Calls.push_back("ended popup shown"); }
    void OnAwardPopUpClosed(const std::shared_ptr<TournamentEvent>&) override { Calls.push_back("award closed"); }
    void OnNextTimePopUpClosed(const std::shared_ptr<TournamentEvent>&) override {
        Calls.push_back("next time closed");
    }
    void SubscribeBackend(bool subscribe) override { Calls.push_back(subscribe ? "subscribe" : "unsubscribe"); }
    void OnResponseUpdated(const TournamentsResponseData&) override { Calls.push_back("response"); }
    Core::Event<const TournamentsResponseData&>& BackendResponseUpdated() override { return Responses; }
    Core::Event<>& BackendSingleUpdateFailed() override { return Failures; }
    // Sends nothing and raises no event; the test answers by raising Responses or Failures. The
    // reason's name goes into the log, so requests made for different reasons can be told apart.
    void TrySendRequestToServer(RequestReason reason) override {
        Calls.push_back("request " + std::string(RequestReasonName(reason)));
    }
    std::int64_t ServerTimeStamp() const override { return Now; }
    std::shared_ptr<TournamentsBundleData> CurrentBundleData() const override { return Bundle; }
    std::shared_ptr<Engine::Sprite> PromoSprite, PromoSpriteArabic;
    // Gives null for a language whose sprite the test has not set.
    std::shared_ptr<Engine::Sprite> LoadPromoWidgetSprite(bool isArabic) const override {
        return isArabic ? PromoSpriteArabic : PromoSprite;
    }
    bool HasAvatars() const override { return Avatars; }
    void SetAvatar(std::uint32_t id) override { Calls.push_back("set avatar " + std::to_string(id)); }
};

// Opens no window. Opened keeps the order of requests, while the settings fields hold just the
// latest value, so an earlier one must be checked before the next call replaces it.
struct RecordingScreens final : ITournamentsScreens {
    Log Opened;
    std::optional<TournamentUISettings> LastSettings;
    // The optionals stay empty until their popup is requested. These popups leave LastSettings
    // untouched, so it may still describe an earlier screen.
    std::optional<TournamentMedalsPopUpSettings> Medals;
    std::optional<TournamentAvatarsPopUpSettings> Avatars;
    std::optional<TournamentWithStepsSettings> Tutorial;
    // Null after an open call that was given no transition, which lets a test tell a default built
    // by the controller from none at all.
    Transition LastTransition;
    // Written by the modal leaderboards alone; after another kind of screen it keeps its old
    // value.
    bool LastAsPopup = false;
    bool LeaderboardsOpen = false;
    std::function<void()> FinishCompletion;

    void Record(const std::string& what, const TournamentUISettings& settings) {
        Opened.push_back(what);
        LastSettings = settings;
    }
    void OpenCalibrationScreen(UI::WindowsManager&, const TournamentUISettings& s, Transition t) override {
        Record("calibration", s);
        LastTransition = std::move(t);
    }
    void OpenLeaderboardsScreen(UI::WindowsManager&, const TournamentUISettings& s, Transition t) override {
        Record("leaderboards", s);
        LastTransition = std::move(t);
    }
    void OpenLeaderboardsModalScreen(UI::WindowsManager&, const TournamentUISettings& s, bool asPopup,
                                     Transition t) override {
        Record("leaderboards modal", s);
        LastAsPopup = asPopup;
        LastTransition = std::move(t);
    }
    // With LeaderboardsOpen false it refuses, logs nothing and drops the completion. With true it
    // keeps the completion without running it, so the test decides when the end animation is over
    // by calling FinishCompletion.
    bool TryProceedTournamentFinished(UI::WindowsManager&, std::function<void()> completion) override {
        if (!LeaderboardsOpen) return false;
        Opened.push_back("leaderboards plays the end");
        FinishCompletion = std::move(completion);
        return true;
    }
    void OpenCalibrationFinishedPopUp(UI::WindowsManager&, const TournamentUISettings& s) override {
        Record("calibration finished", s);
    }
    void OpenNextTimePopUp(UI::WindowsManager&, const TournamentUISettings& s) override { Record("next time", s); }
    void OpenMedalsPopUp(UI::WindowsManager&, const TournamentMedalsPopUpSettings& s) override {
        Opened.push_back("medals");
        Medals = s;
    }
    void OpenAvatarsPopUp(UI::WindowsManager&, const TournamentAvatarsPopUpSettings& s) override {
        Opened.push_back("avatars");
        Avatars = s;
    }
    void OpenTutorialPopUp(UI::WindowsManager&, const TournamentWithStepsSettings& s) override {
        Opened.push_back("tutorial");
        Tutorial = s;
    }
    // The close callback is discarded, so it does not run. A placement of "max_score" is logged as
    // "promotion max_score".
    void OpenAvatarsPromotionPopUp(UI::WindowsManager&, LeaderboardType, const TournamentsAvatarInfo&,
                                   const std::string& placement, std::function<void()>) override {
        Opened.push_back("promotion " + placement);
    }
    bool IsShowingPromotionPopup(const UI::WindowsManager&) const override { return false; }
};

// One object plays both host adapters, so a test can pass it for windows and for sounds.
struct UiHost final : ITournamentsUiAdapter, ITournamentsSoundsAdapter {
    // Null means the host has no windows yet. The controller casts this to UI::WindowsManager, so
    // another implementation of the interface counts as no manager there.
    UI::IWindowsManager* Windows = nullptr;
    Log* Calls = nullptr;
    // Counted rather than logged, so they carry no order relative to Calls.
    int Requests = 0, Cancels = 0;
    UI::IWindowsManager* GetWindowsManager() override { return Windows; }
    void RequestShowPopUp() override { ++Requests; }
    void CancelRequestShowPopup() override { ++Cancels; }
    void OnLeaderboardsOpened() override {}
    void OnLeaderboardsClosed() override {}
    // The placement is ignored: whichever one is requested, the entry reads "click sound".
    void SoundRequested(TournamnetsSoundPlacement) override {
        if (Calls != nullptr) Calls->push_back("click sound");
    }
};

// Records the help centre; nothing else is used.
struct RecordingDesk final : Native::IQuillZendesk {
    Log* Calls = nullptr;
    Core::InitializedEvent InitializedEvent;
    Core::Event<std::int32_t> Messages;
    Core::Event<> Closed;
    // Reports ready from the start, so callers need not wait for InitializedEvent, which this fake
    // does not raise.
    bool IsInitialized() const override { return true; }
    Core::InitializedEvent& Initialized() override { return InitializedEvent; }
    void Initialize() override {}
    std::int32_t MessagesCount() const override { return 0; }
    Core::Event<std::int32_t>& UpdateMessagesCount() override { return Messages; }
    Core::Event<>& ZendeskClosed() override { return Closed; }
    void ShowUserTickets(std::int32_t) override {}
    // The theme is part of the entry: themeId 3 gives "help centre 3".
    void ShowHelpCenter(std::int32_t themeId) override {
        if (Calls != nullptr) Calls->push_back("help centre " + std::to_string(themeId));
    }
    void SetCustomParameter(const std::string&, const std::string&) override {}
    void RequestUnreadMessagesCount() override {}
    void StartNewRequest(std::int32_t) override {}
    void StartNewRequestWithAdditionalKeys(std::int32_t, const Native::ZendeskFields&) override {}
    void SendTicketWithoutUI(std::int32_t, const std::optional<std::string>&, const Native::ZendeskFields&) override {}
};

}  // namespace Quillfern::Tournaments::Testing
