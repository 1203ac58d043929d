/*
 * Sends events through the real builder and pool, then compares what the fixture's recorder holds.
 * Events() gives the recorded pairs of event id and JSON in sending order, while the consent test
 * reads the raw recorder lines for their other fields. Shared state is the recorder's file and the
 * shared pool, so several tests end by checking that no builder is still lent.
 */
#include "sdk/native/analytics/quill_fern_analytics.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

#include "sdk/native/analytics/analytics_events.h"
#include "sdk/native/analytics/events_pool.h"
#include "sdk/native/testing/native_sdk_fixture.h"

namespace Quillfern::Native {
namespace {

enum class Placement { core, dc };
// Found by argument-dependent lookup from HasEnumName and AppendValue, so it must stay in the
// enumeration's own namespace. Without it AddParam with a Placement stops at the static_assert,
// and the enumerator form of Create drops out.
std::string_view EnumName(Placement p) {
    return p == Placement::core ? "core" : "dc";
}

using Event = std::pair<std::string, std::string>;

class QuillFernAnalyticsTest : public Testing::NativeSdkFixture {
protected:
    void SetUp() override {
        NativeSdkFixture::SetUp();
        Install();
    }
};

// Each row sends exactly one event through its own lambda.
TEST_F(QuillFernAnalyticsTest, EventsBecomeExactFlatJson) {
    using namespace std::chrono;
    struct Case {
        const char* name;
        std::function<void()> send;
        // Compared as text and not parsed, so pair order, number form and the choice of escape all
        // count.
        const char* json;
    };
    const Case cases[] = {
        {"no parameters", [] { QuillFernAnalytics::Create("e").Send(false, "T"); }, "{}"},
        {"numbers and booleans",
         [] {
             // The bool branch of AppendValue stands before the integral ones, since bool is
             // integral too and would otherwise be written as a number. A std::uint8_t of 200 is a
             // number as well: only plain char is written as text. 9000000000 does not fit in 32
             // bits and shows the widening to std::int64_t.
             QuillFernAnalytics::Create("e")
                 .AddParam("i", 42)
                 .AddParam("n", -7)
                 .AddParam("l", std::int64_t{9000000000})
                 .AddParam("u", std::uint8_t{200})
                 .AddParam("f", 0.5)
                 .AddParam("b", true)
                 .AddParam("c", false)
                 .Send(false, "T");
         },
         R"({"i":42,"n":-7,"l":9000000000,"u":200,"f":0.5,"b":true,"c":false})"},
        {"text escaping", [] { QuillFernAnalytics::Create("e").AddParam("t", "a\"b\\c\td\ne\rf\bg").Send(false, "T"); },
         R"({"t":"a\"b\\c\td\ne\rf\u0008g"})"},
        {"absent values",
         [] {
             // An absent value keeps its key and gets "", while a filled optional is unwrapped and
             // written by the rule of its content, here a bare 5.
             QuillFernAnalytics::Create("e")
                 .AddParam("s", static_cast<const char*>(nullptr))
                 .AddParam("o", std::optional<int>())
                 .AddParam("p", std::optional<int>(5))
                 .Send(false, "T");
         },
         R"({"s":"","o":"","p":5})"},
        {"enumerator and date",
         [] {
             // The two dates take different branches: the chrono sum is floored to whole seconds
             // first, the Engine::DateTime is formatted directly. Day 31 in the first one makes a
             // swap of month and day visible.
             QuillFernAnalytics::Create(Placement::core)
                 .AddParam("placement", Placement::dc)
                 .AddParam("at", sys_days{2024y / January / 31} + 13h + 5min + 9s)
                 .AddParam("on", Engine::DateTime(2023, 12, 1, 7, 8, 9))
                 .Send(false, "T");
         },
         R"({"placement":"dc","at":"01/31/2024 13:05:09","on":"12/01/2023 07:08:09"})"},
        {"keys are written as given", [] { QuillFernAnalytics::Create("e").AddParam("k\"", 1).Send(false, "T"); },
         R"({"k"":1})"},
        {"validation removes characters",
         [] {
             // The quote is removed and not escaped, so a"b arrives as ab. An empty text is still
             // added as "".
             QuillFernAnalytics::Create("e")
                 .AddParamWithValidation("v", "a\"b")
                 .AddParamWithValidation("empty", "")
                 .Send(false, "T");
         },
         R"({"v":"ab","empty":""})"},
        {"raw json and optional pairs",
         [] {
             // Pairs left out must leave no comma behind. The predicate sees 2 > 0 and keeps its
             // pair. The nullptr picks the const char* overload of AddParamIfNotNull, which drops
             // the key, where AddParam would write "".
             QuillFernAnalytics::Create("e")
                 .AddJson("j", R"({"x":[1]})")
                 .AddJson("none", std::nullopt)
                 .AddOptionalParam("skipped", false, 1)
                 .AddOptionalParam(
                     "kept", [](const int& v) { return v > 0; }, 2)
                 .AddParamIfNotNull("absent", nullptr)
                 .Send(false, "T");
         },
         R"({"j":{"x":[1]},"none":{},"kept":2})"},
        {"not finite is null", [] { QuillFernAnalytics::Create("e").AddParam("x", 1.0 / 0.0).Send(false, "T"); },
         R"({"x":null})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops what earlier rows recorded, so that the count of 1 and Events()[0] speak of this
        // row alone.
        std::filesystem::remove(Folder / NativeSdk::EventRecorder::AnalyticsFile);
        c.send();
        ASSERT_EQ(Events().size(), 1u);
        EXPECT_EQ(Events()[0].second, c.json);
    }
    EXPECT_EQ(SharedEventsPool().LentCount(), 0u);
}

TEST_F(QuillFernAnalyticsTest, InvalidKeysAndEventIdsAreReportedNotSent) {
    // The empty key is reported while the event is still being built, so its report is recorded
    // before level_start. The skipped pair writes no comma either, and the object starts with
    // "ok".
    QuillFernAnalytics::Create("level_start").AddParam("", 1).AddParam("ok", 2).Send(false, "Caller");
    // A bad event id only shows at Send, which reports it in place of the event. The given caller
    // is put before "/SendEvent"; an empty caller, as in the next call, leaves just "SendEvent".
    QuillFernAnalytics::Create("").AddParam("a", 1).Send(false, "SendLevel");
    QuillFernAnalytics::Create(nullptr).Send(false, "");
    QuillFernAnalytics::SendEvent("", AnalyticsDictionary{}, "Dict");

    // The version is part of the compared text, so these literals have to change together with the
    // version the wrapper reports.
    const std::vector<Event> expected = {
        {"game_handled_exception",
         R"({"module":"wrapper","source":"analytic","reason":"invalid_value","message":"key is empty, caller: AddParam","version":"2.15.5"})"},
        {"level_start", R"({"ok":2})"},
        {"game_handled_exception",
         R"({"module":"wrapper","source":"analytic","reason":"invalid_value","message":"event_id is empty, caller: SendLevel/SendEvent","version":"2.15.5"})"},
        {"game_handled_exception",
         R"({"module":"wrapper","source":"analytic","reason":"invalid_value","message":"event_id is null, caller: SendEvent","version":"2.15.5"})"},
        {"game_handled_exception",
         R"({"module":"wrapper","source":"analytic","reason":"invalid_value","message":"event_id is empty, caller: Dict/SendEvent","version":"2.15.5"})"},
    };
    EXPECT_EQ(Events(), expected);
    // Builders whose event was refused must come back to the pool too.
    EXPECT_EQ(SharedEventsPool().LentCount(), 0u);
}

// The wrapper family writes version last, the module family writes it before object and message.
TEST_F(QuillFernAnalyticsTest, HandledExceptionFamiliesOrderTheirKeys) {
    QuillFernAnalytics::WrappersException("[config]", HandledExceptionReason::parse_error, "_configData", "bad\"text");
    // Absent object and message leave out their keys, and a game report has no version.
    QuillFernAnalytics::GameHandledException("saves", "no_file", std::nullopt, std::nullopt);
    // Here the quote and the line break are removed, giving "obj" and "linebreak", whereas the
    // wrapper report above keeps its quote in escaped form.
    AnalyticsEvents::SendModuleHandledException("qnetwork", "queue", GameHandledReason::download_error, "ob\"j",
                                                "line\nbreak", "2.1.1");
    const std::vector<Event> expected = {
        {"game_handled_exception",
         R"({"module":"wrapper","source":"[config]","reason":"parse_error","object":"_configData","message":"bad\"text","version":"2.15.5"})"},
        {"game_handled_exception", R"({"module":"game","source":"saves","reason":"no_file"})"},
        {"game_handled_exception",
         R"({"module":"qnetwork","source":"queue","reason":"download_error","version":"2.1.1","object":"obj","message":"linebreak"})"},
    };
    EXPECT_EQ(Events(), expected);
}

TEST_F(QuillFernAnalyticsTest, ConsentAndDictionaryPaths) {
    QuillFernAnalytics::Create("app_settings_click").AddParam("ignored", 1).Send(true, "AppSettingsPressed");
    // "b" comes before "a" in the result: the entries keep the order given and are not sorted.
    QuillFernAnalytics::SendEvent(
        "dict", AnalyticsDictionary{{"b", std::int64_t{2}}, {"a", std::string("x")}, {"n", nullptr}}, "Dict");
    QuillFernAnalytics::SendEvent("empty", nullptr, "Dict");
    QuillFernAnalytics::SetCommonParam("ab", "g1");

    // Read as raw lines because consent and set_property are not part of the pairs Events()
    // returns.
    auto lines = Sdk->Recorder().ReadLines(NativeSdk::EventRecorder::AnalyticsFile);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["event"], "app_settings_click");
    EXPECT_EQ(lines[0]["consent"], true);
    EXPECT_FALSE(lines[0].contains("json"));  // the consent module adds its own parameters
    EXPECT_EQ(lines[1]["json"], R"({"b":2,"a":"x","n":""})");
    EXPECT_EQ(lines[2]["json"], "{}");
    EXPECT_EQ(lines[3]["set_property"], "ab");
}

TEST_F(QuillFernAnalyticsTest, PoolGrowsWhenAllAreLentAndIgnoresASecondSend) {
    EventsPool pool;
    std::vector<QuillFernAnalytics*> lent;
    // Five builders are held at once, which forces growth. The pointers are used again afterwards,
    // so growing must not move builders already lent.
    for (int i = 0; i < 5; ++i) lent.push_back(&pool.GetFromPool("e"));
    EXPECT_EQ(pool.Capacity(), 8u);
    for (auto* b : lent) pool.ReturnToPool(*b);
    EXPECT_EQ(pool.LentCount(), 0u);
    auto& again = pool.GetFromPool("e");
    EXPECT_TRUE(std::find(lent.begin(), lent.end(), &again) != lent.end());  // reused
    pool.ReturnToPool(again);
    pool.ReturnToPool(again);  // not lent any more: ignored
    EXPECT_EQ(pool.LentCount(), 0u);
    EXPECT_EQ(pool.Capacity(), 8u);

    // Through the shared pool: a second Send neither sends nor frees twice.
    auto& builder = QuillFernAnalytics::Create("once");
    // Taken before the first Send on purpose: a later Create could be handed the same builder
    // again, and the second Send below would then act on the new event.
    auto& other = QuillFernAnalytics::Create("other");
    builder.Send(false, "T");
    builder.Send(false, "T");
    other.AddParam("k", 1).Send(false, "T");
    EXPECT_EQ(Events(), (std::vector<Event>{{"once", "{}"}, {"other", R"({"k":1})"}}));
}

TEST_F(QuillFernAnalyticsTest, BuildersCanBeUsedFromManyThreads) {
    constexpr int Threads = 8, PerThread = 50;
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < PerThread; ++i) {
                QuillFernAnalytics::Create("e").AddParam("t", t).AddParam("i", i).Send(false, "T");
            }
        });
    }
    // All senders must be done before the events are read and counted: 8 threads with 50 events
    // each make 400.
    for (auto& th : threads) th.join();
    auto events = Events();
    ASSERT_EQ(events.size(), static_cast<std::size_t>(Threads * PerThread));
    for (const auto& [id, json] : events) {
        // With exceptions off, bad text gives a discarded value. Text mixed from two builders
        // would fail here or in the count of two keys, "t" and "i".
        auto parsed = nlohmann::json::parse(json, nullptr, false);
        ASSERT_FALSE(parsed.is_discarded()) << json;
        EXPECT_EQ(parsed.size(), 2u);
    }
    EXPECT_EQ(SharedEventsPool().LentCount(), 0u);
}

}  // namespace
}  // namespace Quillfern::Native
