#include "sdk/events/core/network/sub_controller_network.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "devserver/lib/event_service.h"
#include "engine/net/network_reachability.h"
#include "sdk/events/core/event/testing/test_event_type.h"
#include "sdk/native/app/quill_app_controller.h"
#include "sdk/native/bridge/wrapper_context.h"
#include "sdk/native/config/quill_ab_controller.h"
#include "sdk/native/testing/native_sdk_fixture.h"
#include "sdk/net/queue/testing/queue_test_support.h"

namespace Quillfern::Events::Core {
namespace {

namespace fs = std::filesystem;
using ::Engine::NetworkReachability;
using ::Engine::Reachability;
using Harrowdeck::DevServer::EventServiceEvent;
using Harrowdeck::DevServer::EventServicePackage;
using Harrowdeck::DevServer::Fault;

// A bound no package of these tests comes near.
constexpr std::uint64_t AnySize = 1 << 20;

// What a registered event type answers the configuration request.
struct TypeRow {
    std::string name, version;
    bool enabled = true;
    std::vector<std::uint32_t> cached;
};

// A registered event type, initialized as the events controller does.
class StandInType final : public Testing::TestEventType {
public:
    explicit StandInType(const TypeRow& row) : TestEventType(0, row.name), _row(row) {
        Enabled = row.enabled;
        bool needClearConfig = false;
        Initialize({}, needClearConfig);
    }
    std::string Version() const override { return _row.version; }
    std::vector<std::uint32_t> GetCachedEvents() const override { return _row.cached; }

private:
    TypeRow _row;
};

class FixedBannerType final : public IEventsAdapterBannerType {
public:
    std::optional<std::string> type;
    std::optional<std::string> GetBannerType() const override { return type; }
};

struct Answer {
    bool success = false;
    std::string body;
    OptionalText reason, error;
    std::string url;
};

struct PackageAnswer {
    PackageCallbackReason reason;
    OptionalText reasonName, error;
    std::string url;
};

std::string Text(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

class SubControllerNetworkTest : public Native::Testing::NativeSdkFixture {
protected:
    void SetUp() override {
        NativeSdkFixture::SetUp();
        Native::WrapperContext::Reset();
        NetworkReachability::SetOverride(Reachability::ReachableViaLocalAreaNetwork);
        Settings.AbGroups = {{"ab_deals", "ab_deals_off"}, {"ab_newloop", "ab_newloop_on"}};
        Settings.Qaid = Qaid();
        Install();
        _native = Native::QuillAppController::Create();
        _native->Initialize();
        _ab = Native::QuillAbController::Create();
        _ab->Initialize();
        Sdk->WaitIdle();
        ASSERT_TRUE(_server.Start());
        _settings =
            EventCoreSettingsNetworkScriptable(_events.Host(), "http://develop.invalid", "http://stage.invalid");
        _queue.Initialize(&_app, &_config, &_analytics);
        _network.Initialize(_queue, _settings, *_native, *_ab, _banner);
        _events.SetEvents({Event()});
    }
    void TearDown() override {
        NetworkReachability::SetOverride(std::nullopt);
        NativeSdkFixture::TearDown();
        _ab.reset();
        _native.reset();
        Native::WrapperContext::Reset();
    }

    // The install id the stand-in SDK issues.
    virtual std::string Qaid() const { return "qaid-1"; }

    static EventServiceEvent Event() {
        EventServiceEvent e;
        e.EventType = 106;
        e.EventId = 5;
        e.AnalyticsId = "quest_5";
        e.Packages.push_back({1, 1, 100, "106/5/banner.pkg", "banner bytes", std::nullopt, std::nullopt});
        return e;
    }

    // One frame of test time. Time passes only while the client waits for an
    // answer the server holds on purpose, never while an answer is on its way.
    void Frame(float delta = 0.02f) {
        Network::Testing::WaitForUnheldTransfers(_client, [this] { return _server.HeldRequests(); });
        _queue.Helper().Tick(delta);
    }
    bool PumpUntil(const std::function<bool()>& done, float delta = 0.02f) {
        return Network::Testing::PumpFramesUntil([&] { Frame(delta); }, done);
    }
    MaterConfigRequestCallbackDelegate Into(std::vector<Answer>& answers) {
        return [&answers](bool ok, const std::vector<std::uint8_t>& data, const OptionalText& reason,
                          const OptionalText& error, const std::string& url) {
            answers.push_back({ok, Text(data), reason, error, url});
        };
    }
    PackageRequestCallbackDelegate Into(std::vector<PackageAnswer>& answers) {
        return [&answers](PackageCallbackReason reason, const OptionalText& name, const OptionalText& error,
                          const std::string& url) {
            answers.push_back({reason, name, error, url});
        };
    }
    void Register(const std::vector<TypeRow>& types) { _types = Make(types); }
    static std::vector<std::unique_ptr<StandInType>> Make(const std::vector<TypeRow>& types) {
        std::vector<std::unique_ptr<StandInType>> made;
        for (const auto& row : types) made.push_back(std::make_unique<StandInType>(row));
        return made;
    }
    std::string SavePath(const std::string& name) const { return (Folder / name).string(); }

    Harrowdeck::DevServer::Server _server;
    Harrowdeck::DevServer::EventService _events{_server};
    Network::Testing::FakeAppController _app;
    Network::Testing::FakeConfig _config;
    Network::Testing::RecordingAnalytics _analytics;
    ::Engine::HttpClient _client;
    Network::QNetwork _queue{_client, 7};
    std::shared_ptr<Native::QuillAppController> _native;
    std::shared_ptr<Native::QuillAbController> _ab;
    EventCoreSettingsNetworkScriptable _settings;
    FixedBannerType _banner;
    std::vector<std::unique_ptr<StandInType>> _types = Make({{"quest", "1.0.0", true, {}}});
    SubControllerNetwork _network{[this] {
                                      std::vector<IEventTypeController*> out{nullptr};
                                      for (auto& t : _types) out.push_back(t.get());
                                      return out;
                                  },
                                  "1.2.3"};
};

TEST_F(SubControllerNetworkTest, ConfigurationRequestNamesTheEnabledTypesAndAnswersTheBody) {
    struct Case {
        const char* name;
        std::vector<TypeRow> types;
        std::optional<std::string> banner;
        std::optional<std::string> cached, bannerHeader, submodules;
    };
    const Case cases[] = {
        {"two enabled types with cached events, one disabled",
         {{"quest", "1.0.0", true, {5, 7}}, {"off", "9.9.9", false, {11}}, {"prep", "2.1.0", true, {9}}},
         "compact",
         "5,7,9",
         "compact",
         "quest=1.0.0;prep=2.1.0"},
        {"one enabled type without cached events, empty banner type",
         {{"quest", "1.0.0", true, {}}, {"prep", "2.1.0", false, {3}}},
         "",
         std::nullopt,
         std::nullopt,
         "quest=1.0.0"},
        {"no banner type", {{"prep", "2.1.0", true, {}}}, std::nullopt, std::nullopt, std::nullopt, "prep=2.1.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Register(c.types);
        _banner.type = c.banner;
        _server.ClearRequests();
        std::vector<Answer> answers;
        _network.RequestMasterConfig(Into(answers));
        EXPECT_NE(_network.ConfigRequestId(), 0u);
        ASSERT_TRUE(PumpUntil([&] { return !answers.empty(); }));
        EXPECT_EQ(_network.ConfigRequestId(), 0u);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_TRUE(answers[0].success);
        EXPECT_EQ(answers[0].body, _events.EncodeMasterConfig(true, {Event()}, {}));
        EXPECT_EQ(answers[0].reason, std::nullopt);
        EXPECT_EQ(answers[0].error, "200");
        EXPECT_EQ(answers[0].url, _events.ConfigUrl());

        const auto requests = _server.Requests();
        ASSERT_EQ(requests.size(), 1u);
        const auto& r = requests[0];
        EXPECT_EQ(r.Method, "GET");
        EXPECT_EQ(r.Path, _events.ConfigPath());
        EXPECT_EQ(r.Body, "");
        EXPECT_EQ(r.Header("user-agent"), "qaid-1/1.2.3");
        EXPECT_EQ(r.Header("X-Quill-QAID"), "qaid-1");
        EXPECT_EQ(r.Header("X-Quill-Version"), "1.2.3");
        EXPECT_EQ(r.Header("X-Quill-Module-Version"), "1.12.0");
        EXPECT_EQ(r.Header("X-Quill-AB"), "ab_deals_off,ab_newloop_on");
        EXPECT_EQ(r.Header("X-Quill-Cached"), c.cached);
        EXPECT_EQ(r.Header("X-Quill-Banner-Type"), c.bannerHeader);
        EXPECT_EQ(r.Header("X-Quill-Submodule-Version"), c.submodules);
    }
}

TEST_F(SubControllerNetworkTest, WithoutAnEnabledTypeNothingIsAskedAndNothingCallsBack) {
    for (const auto& types : {std::vector<TypeRow>{}, std::vector<TypeRow>{{"quest", "1.0.0", false, {1}}}}) {
        Register(types);
        std::vector<Answer> answers;
        _network.RequestMasterConfig(Into(answers));
        EXPECT_EQ(_network.ConfigRequestId(), 0u);
        for (int i = 0; i < 10; ++i) Frame(1.0f);
        EXPECT_TRUE(answers.empty());
    }
    EXPECT_EQ(_server.CountRequests(_events.ConfigPath()), 0);
}

TEST_F(SubControllerNetworkTest, ANewerConfigurationRequestAbortsTheOlderOne) {
    // The first is held by the server, so it is surely in flight when the
    // second goes out.
    _server.SetFault(_events.ConfigPath(), Fault::Delay(60000, 1));
    std::vector<Answer> first, second;
    _network.RequestMasterConfig(Into(first));
    const auto firstId = _network.ConfigRequestId();
    ASSERT_TRUE(PumpUntil([&] { return _server.HeldRequests() == 1; }));
    _network.RequestMasterConfig(Into(second));
    EXPECT_NE(_network.ConfigRequestId(), firstId);
    ASSERT_TRUE(PumpUntil([&] { return !second.empty(); }));
    for (int i = 0; i < 20; ++i) Frame(1.0f);  // past the first one's time-out
    EXPECT_TRUE(first.empty());
    ASSERT_EQ(second.size(), 1u);
    EXPECT_TRUE(second[0].success);
}

// Failures reach the caller with the queue's reason name and message after
// the queue's retries, which run on frame time.
TEST_F(SubControllerNetworkTest, ConfigurationAndCdnFailuresCarryTheQueuesReason) {
    struct Case {
        const char* name;
        bool cdn;
        std::optional<Fault> fault;
        const char* reason;
    };
    const Case cases[] = {
        {"server error", false, Fault::WithStatus(500), "ResponseCode"},
        {"connection dropped", false, Fault::Drop(), "ConnectionError"},
        {"body cut short", false, Fault::Truncate(10), "ConnectionError"},
        {"CDN list not found", true, Fault::WithStatus(404), "ResponseCode"},
        // Last: the server goes on holding a timed-out request, which would
        // let the clock run while a later case's answer is on its way.
        {"answer later than the time-out", false, Fault::Delay(600000), "TimeOut"},
        {"CDN list later than the time-out", true, Fault::Delay(600000), "TimeOut"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        _server.ClearFaults();
        if (c.fault) _server.SetFault(c.cdn ? _events.CdnPath() : _events.ConfigPath(), *c.fault);
        std::vector<Answer> answers;
        if (c.cdn) {
            _network.RequestCdn(Into(answers));
        } else {
            _network.RequestMasterConfig(Into(answers));
        }
        ASSERT_TRUE(PumpUntil([&] { return !answers.empty(); }, 5.0f));
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_FALSE(answers[0].success);
        EXPECT_EQ(answers[0].body, "");
        EXPECT_EQ(answers[0].reason, c.reason);
        EXPECT_TRUE(answers[0].error.has_value());
        EXPECT_EQ(answers[0].url, c.cdn ? _events.CdnUrl() : _events.ConfigUrl());
        EXPECT_EQ(_network.ConfigRequestId(), 0u);
    }
}

class SubControllerNetworkWithoutIdTest : public SubControllerNetworkTest {
protected:
    std::string Qaid() const override { return ""; }
};

TEST_F(SubControllerNetworkWithoutIdTest, ConfigurationRequestFailsWithInvalidHeadersUntilTheIdIsIssued) {
    std::vector<Answer> answers;
    _network.RequestMasterConfig(Into(answers));
    ASSERT_TRUE(PumpUntil([&] { return !answers.empty(); }, 5.0f));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].success);
    EXPECT_EQ(answers[0].reason, "InvalidHeaders");
    EXPECT_EQ(_network.ConfigRequestId(), 0u);
    EXPECT_EQ(_server.CountRequests(_events.ConfigPath()), 0);
}

TEST_F(SubControllerNetworkTest, DamagedAnswersArePassedOnForTheReaderToJudge) {
    _server.SetFault(_events.ConfigPath(), Fault::Damage(1));
    std::vector<Answer> answers;
    _network.RequestMasterConfig(Into(answers));
    ASSERT_TRUE(PumpUntil([&] { return !answers.empty(); }));
    ASSERT_TRUE(answers[0].success);
    const std::string sent = _events.EncodeMasterConfig(true, {Event()}, {});
    ASSERT_EQ(answers[0].body.size(), sent.size());
    EXPECT_NE(answers[0].body[0], sent[0]);
    EXPECT_EQ(answers[0].body.substr(1), sent.substr(1));
}

TEST_F(SubControllerNetworkTest, CdnListIsAskedWithoutHeadersOfItsOwn) {
    _banner.type = "compact";
    std::vector<Answer> answers;
    _network.RequestCdn(Into(answers));
    ASSERT_TRUE(PumpUntil([&] { return !answers.empty(); }));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].success);
    EXPECT_EQ(answers[0].body, _events.EncodeCdnResponse(true, _events.CdnBases(), {}));
    EXPECT_EQ(answers[0].reason, std::nullopt);
    EXPECT_EQ(answers[0].error, std::nullopt);
    EXPECT_EQ(answers[0].url, _events.CdnUrl());
    const auto r = _server.Requests().at(0);
    EXPECT_EQ(r.Method, "GET");
    for (const char* header : {"X-Quill-Module-Version", "X-Quill-AB", "X-Quill-Submodule-Version",
                               "X-Quill-Banner-Type", "X-Quill-Version"}) {
        EXPECT_FALSE(r.Header(header).has_value()) << header;
    }
}

TEST_F(SubControllerNetworkTest, PackageIsSavedAndEveryFailedAttemptIsReported) {
    const std::string url = "106/5/banner.pkg";
    // The first attempt fails, the retry after the first delay succeeds.
    _server.SetFault(_events.PackagePath(1, url), Fault::WithStatus(503, 1));
    std::vector<PackageAnswer> received, attempts;
    const auto id = _network.RequestPackage(url, _events.CdnBases()[0] + "/", SavePath("banner.pkg"), AnySize,
                                            Into(received), Into(attempts));
    EXPECT_NE(id, 0u);
    ASSERT_TRUE(PumpUntil([&] { return !received.empty(); }, 1.0f));
    ASSERT_EQ(attempts.size(), 1u);
    EXPECT_EQ(attempts[0].reason, PackageCallbackReason::Error);
    EXPECT_EQ(attempts[0].reasonName, "ResponseCode");
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].reason, PackageCallbackReason::Success);
    EXPECT_EQ(received[0].reasonName, std::nullopt);
    EXPECT_EQ(received[0].error, std::nullopt);
    EXPECT_EQ(received[0].url, _events.CdnBases()[0] + "/" + url);
    std::ifstream in(SavePath("banner.pkg"), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "banner bytes");
    for (const auto& r : _server.Requests()) {
        EXPECT_FALSE(r.Header("X-Quill-Module-Version").has_value());
    }
}

TEST_F(SubControllerNetworkTest, PackageFailuresArriveAsNoInternetOrError) {
    struct Case {
        const char* name;
        std::optional<Fault> fault;
        bool offline;
        PackageCallbackReason reason;
        const char* reasonName;
        std::size_t attempts;
    };
    // Offline, the first attempt fails inside the request call, before its
    // last attempt is forced.
    const Case cases[] = {
        {"no network", std::nullopt, true, PackageCallbackReason::NoInternet, "NoInternet", 2},
        {"not found", Fault::WithStatus(404), false, PackageCallbackReason::Error, "ResponseCode", 1},
        // Last: the server goes on holding the timed-out request.
        {"later than the time-out", Fault::Delay(600000), false, PackageCallbackReason::Error, "TimeOut", 1},
    };
    const std::string url = "106/5/banner.pkg";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        _server.ClearFaults();
        if (c.fault) _server.SetFault(_events.PackagePath(2, url), *c.fault);
        NetworkReachability::SetOverride(c.offline ? Reachability::NotReachable
                                                   : Reachability::ReachableViaLocalAreaNetwork);
        std::vector<PackageAnswer> received, attempts;
        const auto id = _network.RequestPackage(url, _events.CdnBases()[1], SavePath("p.pkg"), AnySize, Into(received),
                                                Into(attempts));
        _network.ForceRunLastAttempt(id);
        // Past the package time-out of 180 s in one-second frames.
        ASSERT_TRUE(PumpUntil([&] { return !received.empty(); }, 1.0f));
        ASSERT_EQ(attempts.size(), c.attempts) << "the last attempt is reported too";
        ASSERT_EQ(received.size(), 1u);
        for (const auto* a : {&attempts.front(), &attempts.back(), &received[0]}) {
            EXPECT_EQ(a->reason, c.reason);
            EXPECT_EQ(a->reasonName, c.reasonName);
            EXPECT_EQ(a->url, _events.CdnBases()[1] + "/" + url);
        }
        EXPECT_FALSE(fs::exists(SavePath("p.pkg"))) << "no partial file is left";
    }
}

// A body is stopped once it passes the size the configuration announced, a longer one as soon
// as an endless one: nothing of it is left in the data folder.
TEST_F(SubControllerNetworkTest, APackageBodyPastItsAnnouncedSizeIsStopped) {
    const std::string url = "106/5/banner.pkg";  // "banner bytes": 12 bytes
    const struct {
        const char* name;
        Fault fault;
        std::uint64_t size;
    } cases[] = {
        {"longer than announced", Fault{}, 5},
        {"endless", Fault::EndlessBody(), 256 << 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        _server.ClearFaults();
        _server.SetFault(_events.PackagePath(1, url), c.fault);
        std::vector<PackageAnswer> received, attempts;
        const auto id = _network.RequestPackage(url, _events.CdnBases()[0], SavePath("big.pkg"), c.size, Into(received),
                                                Into(attempts));
        _network.ForceRunLastAttempt(id);
        ASSERT_TRUE(PumpUntil([&] { return !received.empty(); }, 1.0f));
        EXPECT_EQ(received[0].reason, PackageCallbackReason::Error);
        EXPECT_EQ(received[0].reasonName, "DataProcessingError");
        EXPECT_EQ(received[0].error, "response body larger than " + std::to_string(c.size) + " bytes");
        EXPECT_FALSE(fs::exists(SavePath("big.pkg")));
        EXPECT_FALSE(fs::exists(SavePath("big.pkg.part")));
    }
}

TEST_F(SubControllerNetworkTest, AbortedPackageNeverCallsBack) {
    _server.SetFault(_events.PackagePath(1, "106/5/banner.pkg"), Fault::Delay(60000, 1));
    std::vector<PackageAnswer> received, attempts;
    const auto id = _network.RequestPackage("106/5/banner.pkg", _events.CdnBases()[0], SavePath("a.pkg"), AnySize,
                                            Into(received), Into(attempts));
    ASSERT_TRUE(PumpUntil([&] { return _server.HeldRequests() == 1; }));
    _network.Abort(id);
    for (int i = 0; i < 200; ++i) Frame(1.0f);
    EXPECT_TRUE(received.empty());
    EXPECT_TRUE(attempts.empty());
}

TEST(SubControllerNetworkUrl, PackageAddressJoinsBaseAndPathWithOneSlash) {
    EXPECT_EQ(SubControllerNetwork::JoinUrl("http://cdn/a", "p/1.pkg"), "http://cdn/a/p/1.pkg");
    EXPECT_EQ(SubControllerNetwork::JoinUrl("http://cdn/a/", "p/1.pkg"), "http://cdn/a/p/1.pkg");
}

TEST(EventCoreSettingsNetwork, AlwaysTalksToTheReleaseFamily) {
    EventCoreSettingsNetworkScriptable defaults;
    EXPECT_EQ(defaults.TimeoutConfig(), 15);
    EXPECT_EQ(defaults.TimeoutPackage(), 180);
    EXPECT_EQ(defaults.ConfigUrl(),
              std::string(EventCoreSettingsNetworkScriptable::DefaultHost) + "/api/v2/event_core");
    EXPECT_EQ(defaults.CdnUrl(), std::string(EventCoreSettingsNetworkScriptable::DefaultHost) + "/api/v2/coord");

    EventCoreSettingsNetworkScriptable s("http://release", "http://develop", "http://stage");
    for (const auto target : {EventsCoreTarget::Release, EventsCoreTarget::Develop, EventsCoreTarget::Stage}) {
        s.SetTarget(target);
        EXPECT_EQ(s.Target(), EventsCoreTarget::Release);
        EXPECT_EQ(s.ConfigUrl(), "http://release/api/v2/event_core");
        EXPECT_EQ(s.CdnUrl(), "http://release/api/v2/coord");
    }
}

}  // namespace
}  // namespace Quillfern::Events::Core
