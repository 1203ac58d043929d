/*
 * Runs the configuration controller against a development event service and a real cache file, and
 * checks what listeners hear, which configuration is current and what is on disk. The fixture
 * subscribes to its Config and records the raises in Heard. A typical test sets the service's
 * events, calls Fetch and then looks at Heard, the current ids, the file and the analytics
 * reports. Reports takes the analytics events away as it returns them, so a count covers just what
 * happened since the call before.
 */
#include "sdk/events/core/config/sub_controller_master_config.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "sdk/events/core/config/master_config_ext.h"
#include "sdk/events/core/config/testing/event_service_fixture.h"

namespace Quillfern::Events::Core {
namespace {

namespace fs = std::filesystem;
using Harrowdeck::DevServer::EventService;
using Harrowdeck::DevServer::EventServiceEvent;
using Harrowdeck::DevServer::Fault;

// One raise, comparable as a whole: {{1, 2}, true, false} means events 1 and 2, from the cache,
// unchanged.
struct Received {
    std::vector<std::uint32_t> eventIds;  // in the configuration's order
    bool isFromCache = false;
    bool isChanged = false;
    bool operator==(const Received&) const = default;
};

// A crc of 0 stands for no CRC at all, so Event(1) and Event(1, 0x1234) differ in their package
// alone. The update time follows the id: event 2 gets 1002.
EventServiceEvent Event(std::uint32_t id, std::uint32_t crc = 0) {
    EventServiceEvent e;
    e.EventType = 106;
    e.EventId = id;
    e.UpdatedAtUnix = 1000 + id;
    e.AnalyticsId = "quest_" + std::to_string(id);
    e.StartConditions = {{1, 100}, {3, 5}};
    e.Packages.push_back({1, 1, 100, "106/" + std::to_string(id) + "/banner.pkg", "banner", std::nullopt,
                          crc == 0 ? std::nullopt : std::optional(crc)});
    e.Awards = {{7, 1}};
    return e;
}

class SubControllerMasterConfigTest : public Testing::EventServiceFixture {
protected:
    void SetUp() override {
        EventServiceFixture::SetUp();
        Config.Initialize(*App);
        _received =
            Config.MasterConfigReceived().Subscribe([this](const MasterConfig& config, bool cache, bool changed) {
                Received r{{}, cache, changed};
                if (config.Content) {
                    // An event without a meta is recorded as id 0, so it still shows up in the
                    // list.
                    for (const auto& e : *config.Content) r.eventIds.push_back(e.Meta ? e.Meta->EventId : 0);
                }
                Heard.push_back(r);
            });
    }

    fs::path CacheFile() const { return Downloadable() / SubControllerMasterConfig::CacheFile; }
    // Uses the service's own encoder, so the text can be compared byte for byte with what a fetch
    // wrote to the cache file.
    static std::string Encoded(const std::vector<EventServiceEvent>& events) {
        return EventService::EncodeMasterConfig(true, events, {});
    }
    // Asks for a fresh configuration and lets the queue finish, retries
    // included.
    void Fetch() {
        const int before = Server.CountRequests(Events.ConfigPath());
        Config.RequestMasterConfig();
        // A failed ASSERT_TRUE ends Fetch alone; the calling test goes on with its own checks.
        ASSERT_TRUE(PumpUntil([&] { return Network.ConfigRequestId() == 0; }, 1.0f));
        // More than before, not exactly one more, because a failing request is retried.
        EXPECT_GT(Server.CountRequests(Events.ConfigPath()), before);
    }
    std::vector<std::uint32_t> CurrentIds() const {
        std::vector<std::uint32_t> ids;
        const auto current = Config.CurrentMasterConfig();
        if (current && current->Content) {
            for (const auto& e : *current->Content) ids.push_back(e.Meta->EventId);
        }
        return ids;
    }
    // The analytics events since the last call, as (name, parsed parameters).
    std::vector<std::pair<std::string, nlohmann::json>> Reports() {
        std::vector<std::pair<std::string, nlohmann::json>> out;
        for (const auto& [name, json] : TakeAnalytics()) out.emplace_back(name, nlohmann::json::parse(json));
        return out;
    }

    // Network comes from the base fixture, which is built before this member and destroyed after
    // it; the controller keeps a reference to it.
    SubControllerMasterConfig Config{Network};
    std::vector<Received> Heard;

private:
    // Declared last so that it is destroyed first: the callback writes to Heard and must be gone
    // before Heard and Config are.
    Quillfern::Core::Subscription _received;
};

TEST_F(SubControllerMasterConfigTest, CachedConfigurationComesFirstAndAChangedFreshOneReplacesItOnDisk) {
    Write(CacheFile(), Encoded({Event(1), Event(2)}));
    Config.ReadCachedMasterConfig();
    EXPECT_TRUE(Heard.empty()) << "reading the cache raises nothing";
    EXPECT_EQ(CurrentIds(), (std::vector<std::uint32_t>{1, 2}));
    Config.RequestCachedMasterConfig();
    EXPECT_EQ(Heard, (std::vector<Received>{{{1, 2}, true, false}}));

    Events.SetEvents({Event(2), Event(3)});
    Fetch();
    // The fresh set shares event 2 with the current one and is still a change, as event 1 is gone
    // and event 3 is new.
    EXPECT_EQ(Heard.back(), (Received{{2, 3}, false, true}));
    EXPECT_EQ(CurrentIds(), (std::vector<std::uint32_t>{2, 3}));
    EXPECT_EQ(Read(CacheFile()), Encoded({Event(2), Event(3)})) << "the raw answer, byte for byte";
    EXPECT_TRUE(Reports().empty());

    // The next start restores what the last fetch accepted.
    SubControllerMasterConfig restarted(Network);
    // This second controller is not initialized and has no listeners; reading the file alone must
    // bring the configuration back.
    restarted.ReadCachedMasterConfig();
    ASSERT_TRUE(restarted.CurrentMasterConfig().has_value());
    EXPECT_TRUE(MasterConfigExt::IsEquals(&*restarted.CurrentMasterConfig(), &*Config.CurrentMasterConfig()));

    Config.RemoveCachedMasterConfig();
    EXPECT_FALSE(fs::exists(CacheFile()));
    Config.RemoveCachedMasterConfig();  // a missing file is fine
}

TEST_F(SubControllerMasterConfigTest, AnEqualFreshConfigurationKeepsTheCurrentOneAndLeavesTheFileAlone) {
    // The same events in another order.
    const std::string cached = Encoded({Event(1), Event(2)});
    Write(CacheFile(), cached);
    // The time is compared as well as the bytes, because a rewrite with the same content would
    // leave the bytes equal.
    const auto writtenAt = fs::last_write_time(CacheFile());
    Config.ReadCachedMasterConfig();
    const auto current = Config.CurrentMasterConfig();
    Events.SetEvents({Event(2), Event(1)});
    Fetch();
    // The ids come as 1, 2, the order of the cached record, while the service sent 2, 1: listeners
    // get the record that was kept, not the fresh one.
    EXPECT_EQ(Heard, (std::vector<Received>{{{1, 2}, false, false}}));
    EXPECT_EQ(Config.CurrentMasterConfig(), current);
    EXPECT_EQ(Read(CacheFile()), cached);
    EXPECT_EQ(fs::last_write_time(CacheFile()), writtenAt);

    // One package's CRC changed: a different configuration.
    Events.SetEvents({Event(2), Event(1, 0x1234)});
    Fetch();
    // Now the order is 2, 1, since the fresh record took the place of the current one.
    EXPECT_EQ(Heard.back(), (Received{{2, 1}, false, true}));
}

TEST_F(SubControllerMasterConfigTest, AnEmptyEventListAfterEventsIsAChange) {
    Events.SetEvents({Event(1)});
    Fetch();
    Events.SetEvents({});
    Fetch();
    EXPECT_EQ(Heard, (std::vector<Received>{{{1}, false, true}, {{}, false, true}}));
    ASSERT_TRUE(Config.CurrentMasterConfig().has_value());
    // The service's answer without events decodes to a missing list. The fetch above therefore
    // compared one event with a missing list, and the next one compares two missing lists, which
    // are equal.
    EXPECT_FALSE(Config.CurrentMasterConfig()->Content.has_value());
    EXPECT_EQ(Read(CacheFile()), Encoded({}));
    // And the same empty list again is no change.
    Fetch();
    EXPECT_EQ(Heard.back(), (Received{{}, false, false}));
}

// Each failed fetch is reported once, raises nothing and leaves the current
// configuration and the cache file as they were.
TEST_F(SubControllerMasterConfigTest, FailedFetchesAreReportedAndChangeNothing) {
    // arrange makes the next fetch fail, and messageStart is a prefix of the reported message; an
    // empty prefix accepts any message.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* event;
        nlohmann::json expected;  // the parameters that must match
        const char* messageStart;
    };
    const std::string url = Events.ConfigUrl();
    const Case cases[] = {
        {"not found after the retries",
         [&] { Server.SetFault(Events.ConfigPath(), Fault::WithStatus(404)); },
         "lo_download_error",
         {{"id", ""},
          {"uid", 0},
          {"lo_type", "events.core"},
          {"object", "config"},
          {"reason", "ResponseCode"},
          {"url", url},
          {"module_ver", "1.12.0"}},
         ""},
        {"undecodable answer",
         [&] { Server.SetFault(Events.ConfigPath(), Fault::Damage()); },
         "game_handled_exception",
         {{"module", "events.core"},
          {"version", "1.12.0"},
          {"source", url},
          {"reason", "parse_error"},
          {"object", "config"}},
         "response code: 200. parse exception: "},
        {"service failure without errors",
         [&] { Events.SetSuccess(false); },
         "lo_download_error",
         {{"id", ""},
          {"uid", 0},
          {"lo_type", "events.core"},
          {"object", "config"},
          {"reason", "Backend"},
          {"message", "unknown server errors (empty)"},
          {"url", url},
          {"module_ver", "1.12.0"}},
         ""},
        {"service failure with errors",
         [&] {
             // SetSuccess is not called here: with the flag left at nullopt, the error texts alone
             // make the service report failure.
             Events.SetErrors({"no segment", "stale build"});
         },
         "lo_download_error",
         {{"object", "config"}, {"reason", "Backend"}, {"message", "no segment, stale build"}, {"url", url}},
         ""},
    };
    // A good fetch first gives the failures something to leave untouched; its raise and its
    // reports are then dropped so that the rows start from nothing.
    Events.SetEvents({Event(1)});
    Fetch();
    const std::string cached = Read(CacheFile());
    const auto current = Config.CurrentMasterConfig();
    Heard.clear();
    (void)Reports();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // What a former row set is undone before arrange runs. The service offers event 5 while
        // event 1 is current, so an answer accepted by mistake would show in the current
        // configuration and in the file.
        Server.ClearFaults();
        Events.SetErrors({});
        Events.SetSuccess(std::nullopt);
        Events.SetEvents({Event(5)});
        c.arrange();
        Fetch();
        EXPECT_TRUE(Heard.empty());
        EXPECT_EQ(Config.CurrentMasterConfig(), current);
        EXPECT_EQ(Read(CacheFile()), cached);
        const auto reports = Reports();
        // One report even for the 404 row, where the request is retried: the outcome is reported,
        // not the single attempts.
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].first, c.event);
        // Parameters outside expected are ignored; a listed one that is absent compares as null
        // and fails.
        for (const auto& [key, value] : c.expected.items())
            EXPECT_EQ(reports[0].second.value(key, nlohmann::json()), value) << key;
        EXPECT_TRUE(reports[0].second.value("message", std::string()).starts_with(c.messageStart));
    }
}

TEST_F(SubControllerMasterConfigTest, ADamagedCacheIsReportedOnceAndTheFreshConfigurationTakesOver) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
        const char* message;  // empty: the decoder's own
    };
    std::string damaged = Encoded({Event(1)});
    // Half of a valid container keeps its start and loses its end, as a write cut short would
    // leave it.
    damaged.resize(damaged.size() / 2);
    const Case cases[] = {
        {"cut short", damaged, "parse_error", ""},
        {"not a container", "hello", "parse_error", ""},
        {"empty file", "", "no_data", "file bytes are null"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new controller per row starts without a current configuration, so what an earlier row
        // fetched cannot hide the damaged file.
        SubControllerMasterConfig config(Network);
        std::vector<Received> heard;
        const auto sub = config.MasterConfigReceived().Subscribe([&](const MasterConfig&, bool cache, bool changed) {
            // The ids are left out, so the raise for event 4 is expected below as {{}, false,
            // true}.
            heard.push_back({{}, cache, changed});
        });
        Write(CacheFile(), c.bytes);
        config.ReadCachedMasterConfig();
        // Asked with nothing loaded: without a current configuration there must be no raise.
        config.RequestCachedMasterConfig();
        EXPECT_FALSE(config.CurrentMasterConfig().has_value());
        EXPECT_TRUE(heard.empty());
        const auto reports = Reports();
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].first, "game_handled_exception");
        EXPECT_EQ(reports[0].second["source"], "master_config");
        EXPECT_EQ(reports[0].second["reason"], c.reason);
        EXPECT_EQ(reports[0].second["object"], "cached_config");
        const std::string message = reports[0].second.value("message", std::string());
        if (*c.message) {
            EXPECT_EQ(message, c.message);
        } else {
            // The decoder's wording is not pinned down; it just has to say something.
            EXPECT_FALSE(message.empty());
        }

        Events.SetEvents({Event(4)});
        config.RequestMasterConfig();
        ASSERT_TRUE(PumpUntil([&] { return !heard.empty(); }));
        // The first accepted configuration counts as changed, since there is none to compare it
        // with, and its raw bytes take the place of the damaged file.
        EXPECT_EQ(heard, (std::vector<Received>{{{}, false, true}}));
        EXPECT_EQ(Read(CacheFile()), Encoded({Event(4)}));
    }
}

TEST_F(SubControllerMasterConfigTest, AFailedCacheWriteIsReportedAndTheChangeStillAnnounced) {
    // A folder where the file should be: the atomic replace cannot happen.
    fs::create_directories(CacheFile() / "blocked");
    Events.SetEvents({Event(1)});
    Fetch();
    EXPECT_EQ(Heard, (std::vector<Received>{{{1}, false, true}}));
    // The save failed, yet the new configuration is current, because it is replaced in memory
    // before the file is written.
    EXPECT_EQ(CurrentIds(), (std::vector<std::uint32_t>{1}));
    const auto reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].first, "game_handled_exception");
    EXPECT_EQ(reports[0].second["source"], "master_config");
    EXPECT_EQ(reports[0].second["reason"], "write_exception");
    // The object is "config" although the source is the cache file: the trouble came from saving a
    // fetched answer, not from reading the cache.
    EXPECT_EQ(reports[0].second["object"], "config");
}

TEST_F(SubControllerMasterConfigTest, EveryStartedPlaySessionFetchesAgain) {
    Events.SetEvents({Event(1)});
    for (const char* ignored : {"merged", "may_stop", "stopped"}) SendSession(ignored);
    // Gives a request sent by mistake the time to reach the server before the count is checked.
    Settle(5);
    EXPECT_EQ(Server.CountRequests(Events.ConfigPath()), 0);
    SendSession("started");
    ASSERT_TRUE(PumpUntil([&] { return Heard.size() == 1; }));
    EXPECT_EQ(Heard[0], (Received{{1}, false, true}));
    SendSession("started");
    ASSERT_TRUE(PumpUntil([&] { return Heard.size() == 2; }));
    // The same events come again, so the raise says unchanged; the fetch was still made, which the
    // count of 2 confirms.
    EXPECT_EQ(Heard[1], (Received{{1}, false, false}));
    EXPECT_EQ(Server.CountRequests(Events.ConfigPath()), 2);
}

}  // namespace
}  // namespace Quillfern::Events::Core
