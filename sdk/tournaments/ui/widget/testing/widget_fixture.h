/*
 * Builds everything a widget test needs around a real controller and canvas, and records what the
 * widget does as strings in the host's call list. SetUp starts the services, then picks English
 * and a phone screen, so a test normally goes on with Tournament, then MakeWidget, and then drives
 * the returned controller itself. Tournament and SetPlayerPlace share one stored answer, so a
 * second place can be sent to the same event as an update. The host, the widget data and the tests
 * all see the same tournament through shared pointers. TearDown takes the objects down before the
 * services they use.
 */
#pragma once
// The widget's test bench: a recording host, tournaments with boards of any
// size and the player at any place, and a win-screen column on a real
// screen that holds a copy of the widget template.

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/net/network_reachability.h"
#include "engine/platform/screen.h"
#include "engine/render/texture.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "engine/ui/text.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/services/localization/testing/packaged_language.h"
#include "sdk/tournaments/data/testing/sample_records.h"
#include "sdk/tournaments/integration/testing/tournaments_host_fixture.h"
#include "sdk/tournaments/integration/tournaments_settings.h"
#include "sdk/tournaments/model/tournament_event.h"
#include "sdk/tournaments/scheduling/time_stamp_controller.h"
#include "sdk/tournaments/ui/popups/tournaments_ui_widgets_provider.h"
#include "sdk/tournaments/ui/widget/tournaments_widget_controller.h"
#include "sdk/tournaments/ui/widget/tournaments_widget_template.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/standard/template_builder.h"
#include "sdk/ui/standard/testing/ui_screen.h"

namespace Quillfern::Tournaments::Testing {

// Records what the widget asks of the module.
struct RecordingWidgetHost final : ITournamentsWidgetHost {
    bool enabled = true;
    std::shared_ptr<TournamentEvent> current;
    Localization::LocalizationControllerBase* texts = nullptr;
    TournamentsSettings settings;
    std::vector<std::string> calls;

    bool IsEnabled() const override { return enabled; }
    // A disabled module gives no tournament even when one is set, so a test can switch the module
    // off without clearing current.
    std::shared_ptr<TournamentEvent> CurrentTournament() const override { return enabled ? current : nullptr; }
    bool HasActiveAndVisibleTournament() const override {
        return enabled && current && !current->Silent && current->State == TournamentState::Active;
    }
    // The handler is tied to the event that is current at this moment. Putting another event in
    // current later does not move it. With no event the returned subscription is empty.
    Core::Subscription SubscribeTournamentUpdated(std::function<void()> handler) override {
        if (!current) return {};
        return current->OnTournamentUpdated.Subscribe(std::move(handler));
    }
    void SoundClick() override { calls.emplace_back("click"); }
    void OpenTournament() override { calls.emplace_back("open"); }
    // Without a language the key itself comes back, so a label then shows which key it asked for.
    std::string Text(const std::string& key) const override { return texts ? texts->GetValueByKey(key) : key; }
    bool IsArabic() const override { return texts && texts->IsArabic(); }
    const TournamentsSettings* Settings() const override { return &settings; }
    void TrySendRequestToServer(RequestReason reason) override {
        calls.push_back("request " + std::string(RequestReasonName(reason)));
    }
    void LockOrientation(bool locked) override { calls.emplace_back(locked ? "lock" : "unlock"); }
};

class WidgetFixture : public TournamentsHostFixture {
protected:
    void SetUp() override {
        TournamentsHostFixture::SetUp();
        StartServices(nlohmann::json::object());
        // Drops the events sent while the services started, so that ScreenEvents returns only what
        // the test causes.
        TakeEvents();
        Engine::NetworkReachability::SetOverride(Engine::Reachability::ReachableViaLocalAreaNetwork);
        // The language has to be in place before a widget is made, because Initialize writes the
        // fixed captions at once.
        UseLanguage("en");
        MakeScreen("phone-portrait");
    }
    // The widget goes first, since its callbacks hold this fixture and its texts come through the
    // host. The host's tournament is released before the base class is torn down, because the
    // event was given raw pointers to Storage and Clock.
    void TearDown() override {
        Widget.reset();
        Column.reset();
        Template.reset();
        Screen.reset();
        Host->current.reset();
        Language.reset();
        Engine::NetworkReachability::SetOverride(std::nullopt);
        TournamentsHostFixture::TearDown();
    }
    // Assigning Language destroys the previous controller, so the host's raw pointer has to be
    // renewed in the same step. A widget made earlier keeps its fixed captions until it is
    // initialised again.
    void UseLanguage(const std::string& code) {
        Language = Localization::Testing::PackagedLanguage(code);
        Host->texts = Language.get();
    }
    void SetOnline(bool online) {
        Engine::NetworkReachability::SetOverride(online ? Engine::Reachability::ReachableViaLocalAreaNetwork
                                                        : Engine::Reachability::NotReachable);
    }
    // The device's screen with a grey win-screen column below its safe top.
    void MakeScreen(const char* device) {
        // The column and widget live on the old canvas, so they go before it. After another
        // MakeScreen a test needs a new MakeWidget.
        Widget.reset();
        Column.reset();
        Screen.reset();
        // The name must be one that FindDeviceProfile knows, as its result is dereferenced
        // directly.
        auto profile = *Engine::FindDeviceProfile(device);
        // The profile is set before the safe area is read, because the column is placed from both.
        Engine::Screen::SetProfile(profile);
        Screen = std::make_unique<UI::Testing::UiScreen>(profile.width, profile.height);
        Screen->Start();
        auto background = UI::Templates::Stretched(*Screen->canvasObject, "Background");
        UI::Templates::Paint(*background, Backdrop);
        const auto safe = Engine::Screen::SafeArea();
        // The safe area is measured from the bottom edge, so this is the height of the strip above
        // it. With a height of 2400, y 60 and a safe height of 2220, top is 120 and the column
        // starts 144 below the screen's upper edge.
        const float top = static_cast<float>(profile.height) - (safe.y + safe.height);
        Column = UI::Templates::Child(*Screen->canvasObject, "WinScreen", {0.5f, 1}, {0.5f, 1},
                                      {TournamentsWidgetTemplate::Width, 400}, {0, -top - 24});
        // With the pivot on the upper edge, the column's offset places its top side and its 400
        // units of height extend downwards.
        UI::Templates::Rect(*Column).SetPivot({0.5f, 1});
        Screen->Frames(1);
    }
    // A copy of the template in the column, initialised with the host.
    TournamentsWidgetController& MakeWidget(TournamentsWidgetController::TemplateValues values) {
        // Only one widget exists at a time; a reference from an earlier call is no longer valid
        // after this line. The new widget is initialised but neither shown nor subscribed, so the
        // test calls Show and Subscribe itself.
        Widget.reset();
        Template = TournamentsWidgetTemplate::Build(values);
        Widget = Engine::Instantiate(*Template, &Column->GetTransform());
        auto& widget = *Widget->GetComponent<TournamentsWidgetController>();
        Data = std::make_shared<TournamentsWidgetControllerData>();
        Data->Host = Host;
        Data->AnalyticsData = std::make_shared<Ui::Widgets::QuillWidgetAnalyticsData>();
        // Both callbacks write to the host's list, so the order of module calls and widget notices
        // can be checked together. A see-all click gives "click", "open", "clicked".
        Data->AnalyticsData->WidgetShow = [this](const auto&) { Host->calls.emplace_back("shown"); };
        Data->OnClick = [this](const auto&) { Host->calls.emplace_back("clicked"); };
        widget.Initialize(Data);
        return widget;
    }
    // A tournament of `rows` rows per board with the player at `place`
    // (0-based); `seen` is the place the player last saw on the total board.
    std::shared_ptr<TournamentEvent> Tournament(int rows, int place, int gamesLeft = 0, bool total = true,
                                                bool best = true, int seen = -1) {
        TournamentsResponseData answer;
        // The event starts from an unchanged sample. The name, flags and times set on Record below
        // reach it only through SetPlayerPlace, and both use the id "t-1".
        answer.TournamentOptionalField = {Testing::SampleTournament("t-1")};
        auto t = std::make_shared<TournamentEvent>(answer,
                                                   TournamentEventContext{Storage.get(), &Clock, {}, {}, {}, {}, {}});
        Record = Testing::SampleTournament("t-1");
        auto& info = Record.InfoOptionalField[0];
        info.Name = "Winter Cup";
        info.IsSilent = false;
        info.HasTotalScore = total;
        info.HasMaxScore = best;
        const auto now = static_cast<std::int64_t>(std::time(nullptr));
        // The tournament began an hour ago and ends in a day by the real clock, so it is running
        // whenever the test is.
        info.StartTime = now - 3600;
        info.EndTime = now + 86400;
        Record.GamesLeft = gamesLeft;
        // Rows has to be set before SetPlayerPlace, which builds that many scores.
        Rows = rows;
        SetPlayerPlace(*t, place);
        t->State = TournamentState::Active;
        // The default of -1 leaves the progress as it is, as for a player who has not seen the
        // boards. Otherwise both boards get the same seen place: place 3 with seen 6 describes a
        // player who has moved since the last look.
        if (seen >= 0) {
            auto& progress = t->Data.Progress();
            progress.VisitedLeaderboards = true;
            progress.SeenPlayerRanks = {seen, seen};
            progress.SeenPlayerScores = {100, 100};
        }
        Host->current = t;
        return t;
    }
    // A confirmed answer with the player at `place`.
    void SetPlayerPlace(TournamentEvent& t, int place) {
        // The scores are rebuilt from nothing, while the rest of Record stays as Tournament left
        // it, so two calls differ only in the rows. A place outside 0 to Rows - 1 marks no row as
        // the player's.
        Record.Scores.clear();
        for (int i = 0; i < Rows; ++i) {
            const bool player = i == place;
            // Both score columns fall with the index, so the rows are already in order: row 0 has
            // 900 and 5000, row 3 has 885 and 4889. The player takes the score of the place asked
            // for.
            Record.Scores.push_back({player ? "You" : "Player " + std::to_string(i + 1), player, 900 - i * 5,
                                     1700000100 + i, 5000 - i * 37, 1700000200 + i, 1});
        }
        t.UpdateWithResponse(&Record, true);
        // Set after the update, so the event ends up active whatever state the answer gave it.
        t.State = TournamentState::Active;
    }
    // Counts 60 frames to a second and adds one, so at least one frame runs: 0 gives 1 frame and
    // 0.5 gives 31.
    void Frames(float seconds) { Screen->Frames(static_cast<int>(seconds * 60) + 1); }
    std::shared_ptr<Engine::Texture> Shot(const std::string& name) {
        auto image = Engine::UI::Testing::CaptureCanvases(Screen->width, Screen->height);
        // These checks do not stop the test, so a failed capture returns null and the caller must
        // allow for it.
        EXPECT_NE(image, nullptr);
        std::string path;
        if (image) {
            EXPECT_TRUE(Engine::UI::Testing::SaveScreenshot(*image, name, path)) << path;
        }
        return image;
    }
    // Without a part the text sits on the owner itself; with one it is looked up below the owner.
    // The owner is needed because several buttons and groups each have a child named "Label".
    Engine::UI::Text* Label(const std::string& owner, const std::string& part = "") {
        auto* rect = UI::FindRect(*Widget->GetComponent<TournamentsWidgetController>(), owner);
        if (rect == nullptr || part.empty())
            return rect ? rect->GetGameObject().GetComponent<Engine::UI::Text>().get() : nullptr;
        return UI::FindPart<Engine::UI::Text>(*rect, part);
    }
    Engine::GameObject* Part(const std::string& name) {
        return UI::FindObject(*Widget->GetComponent<TournamentsWidgetController>(), name);
    }
    // A part under a hidden parent counts as hidden. A missing part also gives false, so a check
    // that something is not shown passes for a misspelt name too.
    bool Shown(const std::string& name) {
        auto* part = Part(name);
        return part != nullptr && part->ActiveInHierarchy();
    }
    // "<event> <screen|action>" of the tournament screen events since the last call.
    std::vector<std::string> ScreenEvents() {
        std::vector<std::string> out;
        // TakeEvents hands over all waiting events, and those with other names are dropped here. A
        // test that needs them has to take them itself first.
        for (const auto& [event, body] : TakeEvents()) {
            const auto j = nlohmann::json::parse(body);
            if (event == "tournaments_screen") out.push_back("screen " + j.value("screen", ""));
            if (event == "tournaments_screen_action") out.push_back("action " + j.value("action", ""));
        }
        return out;
    }

    static constexpr Engine::Color Backdrop{0.92f, 0.92f, 0.94f, 1};
    std::unique_ptr<Localization::LocalizationController> Language;
    std::unique_ptr<UI::Testing::UiScreen> Screen;
    std::shared_ptr<Engine::GameObject> Column;
    std::shared_ptr<Engine::GameObject> Template;
    std::shared_ptr<Engine::GameObject> Widget;
    std::shared_ptr<RecordingWidgetHost> Host = std::make_shared<RecordingWidgetHost>();
    std::shared_ptr<TournamentsWidgetControllerData> Data;
    // The last answer sent, kept so that SetPlayerPlace can change the scores alone.
    TournamentsResponseTournamentData Record;
    int Rows = 0;
    TimeStampController Clock;
};

}  // namespace Quillfern::Tournaments::Testing
