/*
 * Runs the config sub-controller against a dev server over an HTTP client and checks retries,
 * session changes, the stored copy and the request address. A typical test sets the server's
 * events or a fault, starts a request, lets Answer tick the network host until the reply is
 * handled, then compares the calls collected in _loaded with what it expects. Retry waits pass by
 * stepping the frame pump, not by sleeping. Make rebuilds the controller over the same preferences
 * file, which stands for a new start of the app.
 */
#include "sdk/liveops/core/config/live_ops_sub_controller_config.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "devserver/lib/dev_server.h"
#include "devserver/lib/liveops_service.h"
#include "engine/core/frame_pump.h"
#include "engine/platform/preference_store.h"
#include "sdk/core/main_thread_dispatcher.h"
#include "sdk/native/app/quill_app_controller.h"
#include "sdk/native/bridge/wrapper_context.h"
#include "sdk/native/config/quill_ab_controller.h"
#include "sdk/native/testing/native_sdk_fixture.h"
#include "sdk/persistence/stores/prefs_data_provider.h"

namespace LiveOps {
namespace {

using Harrowdeck::DevServer::Fault;

// The stamp goes to both the event and its level pack, so changing it marks both as new.
// resource_pack, localization and custom_awards are left out: the list loads, though IsValid would
// refuse such an event with "resource_pack".
nlohmann::json EventJson(int id, const char* stamp, int duration = 3600) {
    return {{"id", id},
            {"updated_at", stamp},
            {"analytics_id", "a"},
            {"local_prefix", "p"},
            {"duration", duration},
            {"level_pack", {{"id", id}, {"updated_at", stamp}, {"url", "levels/" + std::to_string(id)}}}};
}

// One call of the loaded callback, reduced to the parts the tests compare.
struct Loaded {
    std::size_t events = 0;
    bool isFromCache = false;
    bool isChanged = false;
    friend bool operator==(const Loaded&, const Loaded&) = default;
};
// Lets GoogleTest print a readable record when a comparison of _loaded fails.
std::ostream& operator<<(std::ostream& out, const Loaded& l) {
    return out << "{" << l.events << " events, cache " << l.isFromCache << ", changed " << l.isChanged << "}";
}

class LiveOpsConfigTest : public Quillfern::Native::Testing::NativeSdkFixture {
protected:
    void SetUp() override {
        NativeSdkFixture::SetUp();
        Quillfern::Native::WrapperContext::Reset();
        // The group that the expected addresses carry as ab=group_b.
        Settings.AbGroups = {{"ab_liveops_event", "group_b"}};
        Install();
        _ab = Quillfern::Native::QuillAbController::Create();
        _ab->Initialize();
        Sdk->WaitIdle();
        ASSERT_TRUE(_server.Start());
        Engine::PreferenceStore::UseFile((Folder / "preferences.json").string());
        // Make passes _host to the request provider, so it has to exist before the first Make.
        _host = std::make_shared<::Engine::NetFrameHost>(_client);
        _settings->ConfigUrl = _liveops.ConfigUrl();
        _liveops.SetEvents(nlohmann::json::array({EventJson(1, "2026-01-01T00:00:00Z")}), "etag-1");
        _pump.Step();
        Make();
    }
    // The controller goes first: it holds shared references to _ab and the backend client, and its
    // callback writes into this fixture.
    void TearDown() override {
        _config.reset();
        _ab.reset();
        Quillfern::Native::WrapperContext::Reset();
        NativeSdkFixture::TearDown();
    }
    // A new sub-controller over the store's file, as at a new start.
    void Make() {
        _config.reset();
        // Opened again so that the new controller sees what the file holds now, including text a
        // test wrote by hand.
        Engine::PreferenceStore::UseFile((Folder / "preferences.json").string());
        auto json = std::make_shared<Quillfern::Json::StandardJsonProvider>();
        _api = std::make_shared<LiveOpsSubControllerBackendApi>([] { return true; });
        _api->Initialize([] { return 100100; }, 30, 180,
                         std::make_shared<Quillfern::Backend::HttpRequestProvider>(_host), json);
        _config = std::make_unique<LiveOpsSubControllerConfig>([] { return true; });
        _config->Initialize(std::make_shared<Quillfern::DataManagement::PrefsDataProvider>(json), json, _ab, _api,
                            _settings, [this](const LiveOpsConfig& c, bool cache, bool changed) {
                                // A list without content counts as 0 events, the same as an empty
                                // one.
                                _loaded.push_back({c.content ? c.content->size() : 0, cache, changed});
                            });
    }
    // Frames until the request in flight came back.
    void Answer() {
        // Wall-clock limit for the reply. A failed ASSERT_LT leaves this helper only; the test
        // goes on, so later expectations can fail as a result.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(6);
        while (_config->IsRequestInFlight()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            _client.Wait(5);
            // The frame pump is not stepped here; a test moves a retry wait on with its own
            // StepFor calls.
            _host->Tick(0.016f);
        }
    }
    int Requests() const { return _server.CountRequests(_liveops.ConfigPath()); }
    std::vector<std::string> DownloadErrors() const {
        std::vector<std::string> out;
        for (const auto& [name, json] : Events()) {
            if (name == "liveops_download_error") out.push_back(json);
        }
        return out;
    }

    // Order matters: _liveops is built on _server, and as members are destroyed in reverse, the
    // controller, backend client and host go before _client and _server.
    Harrowdeck::DevServer::Server _server;
    Harrowdeck::DevServer::LiveOpsService _liveops{_server};
    ::Engine::HttpClient _client;
    std::shared_ptr<::Engine::NetFrameHost> _host;
    Engine::FramePump _pump;
    std::shared_ptr<Quillfern::Native::QuillAbController> _ab;
    std::shared_ptr<LiveOpsSettings> _settings = std::make_shared<LiveOpsSettings>();
    std::shared_ptr<LiveOpsSubControllerBackendApi> _api;
    std::unique_ptr<LiveOpsSubControllerConfig> _config;
    std::vector<Loaded> _loaded;
};

TEST_F(LiveOpsConfigTest, OfflineStartRetriesAfter30To300SecondsThenWaitsForTheNextSession) {
    _server.SetFault(_liveops.ConfigPath(), Fault::WithStatus(503));
    _config->RequestCachedConfig();
    // Nothing is stored yet, so the new record reports 0 events, from cache and changed.
    EXPECT_EQ(_loaded, (std::vector<Loaded>{{0, true, true}}));
    _config->RequestConfig(-1, "", "1.0");
    Answer();
    EXPECT_EQ(Requests(), 1);
    int expected = 1;
    for (const int delay : {30, 60, 120, 300}) {
        SCOPED_TRACE(delay);
        ASSERT_TRUE(_config->IsRetryPending());
        // Checks both sides of each wait: for 30, no request at 29.5 s, then one by 30.25 s.
        _pump.StepFor(delay - 0.5, 0.25);
        EXPECT_FALSE(_config->IsRequestInFlight());
        _pump.StepFor(0.75, 0.25);
        EXPECT_TRUE(_config->IsRequestInFlight());
        Answer();
        EXPECT_EQ(Requests(), ++expected);
    }
    // The first request plus one for each of the four delays.
    EXPECT_EQ(Requests(), 5);
    EXPECT_EQ(_config->FailureCount(), 5);
    EXPECT_FALSE(_config->IsRetryPending());
    // 900 s is three times the longest delay, enough to show that no sixth request is waiting.
    _pump.StepFor(900, 1.0);
    EXPECT_FALSE(_config->IsRequestInFlight());
    EXPECT_EQ(Requests(), 5);
    Sdk->WaitIdle();
    const auto errors = DownloadErrors();
    // Five failures in a row give a single report.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(R"("reason":"config_error")"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(R"("message":"503 )"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(R"("uid":-1)"), std::string::npos) << errors[0];
    // Failures do not reach the loaded callback; its one call is the cached report above.
    EXPECT_EQ(_loaded.size(), 1u);

    // A new session asks at once; the service is back.
    _server.ClearFaults();
    _config->OnSessionChanged();
    EXPECT_TRUE(_config->IsRequestInFlight());
    Answer();
    EXPECT_EQ(Requests(), 6);
    EXPECT_EQ(_loaded.back(), (Loaded{1, false, true}));
    EXPECT_EQ(_config->FailureCount(), 0);
}

TEST_F(LiveOpsConfigTest, SessionChangeDuringARequestOnlyResetsTheCount) {
    _server.SetFault(_liveops.ConfigPath(), Fault::WithStatus(500));
    _config->RequestConfig(-1, "", "1.0");
    Answer();
    _pump.StepFor(30.25, 0.25);  // the retry is on its way
    ASSERT_TRUE(_config->IsRequestInFlight());
    // A request is already running, so the count goes from 1 to 0 and no second request starts.
    // The failed reply then makes it 1; without the reset it would be 2 and the next wait 60 s.
    _config->OnSessionChanged();
    Answer();
    EXPECT_EQ(Requests(), 2);
    EXPECT_EQ(_config->FailureCount(), 1);
    // So the next wait is 30 seconds again.
    _pump.StepFor(29.5, 0.25);
    EXPECT_FALSE(_config->IsRequestInFlight());
    _pump.StepFor(0.75, 0.25);
    EXPECT_TRUE(_config->IsRequestInFlight());
    Answer();
    EXPECT_EQ(Requests(), 3);
    // A pending retry is dropped for the session's own request.
    ASSERT_TRUE(_config->IsRetryPending());
    _config->OnSessionChanged();
    EXPECT_FALSE(_config->IsRetryPending());
    Answer();
    EXPECT_EQ(Requests(), 4);
    // 29.5 s is still short of the shortest wait, so neither the dropped retry nor the new one may
    // send.
    _pump.StepFor(29.5, 0.25);
    EXPECT_FALSE(_config->IsRequestInFlight());
}

TEST_F(LiveOpsConfigTest, FreshListsAreComparedByStampsAndKeptOnRealFiles) {
    _config->RequestCachedConfig();
    _config->RequestConfig(512, "", "1.0");
    Answer();
    // 512 appears as "cached"; the empty banner type adds no key.
    EXPECT_EQ(_server.Requests().back().Target, _liveops.ConfigPath() + "?cached=512&ab=group_b");
    // With no hash stored the first request sends "new"; the next one below sends no etag header.
    EXPECT_EQ(_server.Requests().back().Header("etag"), "new");
    EXPECT_EQ(_config->Data().ConfigHash, "etag-1");

    // Only the duration changed: the stored list and hash stay.
    _liveops.SetEvents(nlohmann::json::array({EventJson(1, "2026-01-01T00:00:00Z", 99)}), "etag-2");
    // The comparison looks at stamps, not durations, so the reply counts as unchanged and its 99
    // is dropped along with etag-2.
    _config->OnSessionChanged();
    Answer();
    EXPECT_FALSE(_server.Requests().back().Header("etag"));
    EXPECT_EQ(_config->Data().ConfigHash, "etag-1");
    EXPECT_EQ(_config->Config().content->at(0).duration, 3600);

    // A new stamp replaces both.
    _liveops.SetEvents(nlohmann::json::array({EventJson(1, "2026-02-01T00:00:00Z"), EventJson(2, "s")}), "etag-3");
    _config->OnSessionChanged();
    Answer();
    EXPECT_EQ(_config->Data().ConfigHash, "etag-3");
    // In order: the empty cached copy, the first list, the reply with equal stamps, then the
    // two-event list.
    EXPECT_EQ(_loaded, (std::vector<Loaded>{{0, true, true}, {1, false, true}, {1, false, false}, {2, false, true}}));
    // Without the flush the file might not yet hold the record that the next Make reads back.
    ASSERT_TRUE(Engine::PreferenceStore().Flush().Ok());

    // The next start reads the file back and reports it unchanged.
    _loaded.clear();
    Make();
    _config->RequestCachedConfig();
    EXPECT_EQ(_loaded, (std::vector<Loaded>{{2, true, false}}));
    EXPECT_EQ(_config->Data().ConfigHash, "etag-3");

    // Cleared by the host, then not modified: the empty stored list, as changed.
    _config->ClearSavedConfig();
    // A 304 brings no new list, so the stored one is reported with the cache flag set.
    _server.SetFault(_liveops.ConfigPath(), Fault::WithStatus(304));
    _config->RequestConfig(-1, "", "1.0");
    Answer();
    // The id -1 leaves out "cached", which makes "ab" the first key after the question mark.
    EXPECT_EQ(_server.Requests().back().Target, _liveops.ConfigPath() + "?ab=group_b");
    EXPECT_EQ(_loaded.back(), (Loaded{0, true, true}));
}

TEST_F(LiveOpsConfigTest, ADamagedStoredRecordIsReportedAndReplaced) {
    _config.reset();
    // The record is JSON kept as a string inside the preferences JSON. Its id is the text "one"
    // where an int is expected, so reading it throws a type error. The temporary stream closes at
    // the end of the statement, before Make opens the file.
    std::ofstream(Folder / "preferences.json")
        << R"({"LiveOpsSubControllerConfig_Data":"{\"Config\":{\"content\":[{\"id\":\"one\"}]}"})";
    Make();
    _config->RequestCachedConfig();
    EXPECT_EQ(_loaded, (std::vector<Loaded>{{0, true, true}}));
    Sdk->WaitIdle();
    bool reported = false;
    for (const auto& [name, json] : Events()) {
        if (name == "game_handled_exception" && json.find(R"("module":"liveops")") != std::string::npos) {
            // The report must name the stored key; if several events match, the last one decides.
            reported = json.find("LiveOpsSubControllerConfig_Data") != std::string::npos;
        }
    }
    EXPECT_TRUE(reported);
}

TEST_F(LiveOpsConfigTest, EachSessionNoticeOfTheNativeSdkAsksAgain) {
    // What the controller does with the app controller's session notices.
    Quillfern::Core::MainThreadDispatcher::Clear();
    auto app = Quillfern::Native::QuillAppController::Create();
    app->Initialize();
    Sdk->WaitIdle();
    const auto subscription = app->SessionStateChanged().Subscribe([this](Quillfern::Native::QuillSessionState state) {
        if (state == Quillfern::Native::QuillSessionState::started) _config->OnSessionChanged();
    });
    Quillfern::Core::MainThreadDispatcher::Clear();
    for (int session = 2; session <= 3; ++session) {
        SCOPED_TRACE(session);
        Sdk->SendMessage("QLSessionStateChanged", R"({"state":"started","id":)" + std::to_string(session) + "}");
        Sdk->WaitIdle();
        // The notice is queued for the main thread; the subscriber runs, and the request starts,
        // when the queue is drained here.
        Quillfern::Core::MainThreadDispatcher::DrainQueue();
        EXPECT_TRUE(_config->IsRequestInFlight());
        Answer();
        // Sessions 2 and 3 give totals of 1 and 2.
        EXPECT_EQ(Requests(), session - 1);
    }
    Quillfern::Core::MainThreadDispatcher::Clear();
}

TEST_F(LiveOpsConfigTest, AddressKeepsItsQueryKeysForEveryEnvironment) {
    _settings->SetTargetUrl(LiveOpsConfigUrl::Local);
    EXPECT_EQ(_config->BuildConfigUrl(-1, "wide"), _liveops.ConfigUrl() + "?ab=group_b&banner_type=wide");
    _ab.reset();
    // The provider is now null, so "ab" is skipped; with no other value either, the address has no
    // question mark.
    Make();
    EXPECT_EQ(_config->BuildConfigUrl(-1, ""), _liveops.ConfigUrl());
}

}  // namespace
}  // namespace LiveOps
