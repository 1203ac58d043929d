// The analytics builder's cost per event: pool lending, flat JSON writing
// with escaping, and returning the builder, without the native hand-off.

#include <benchmark/benchmark.h>

#include <memory>

#include "sdk/native/analytics/quill_fern_analytics.h"

namespace {

using Quillfern::Native::AnalyticsDictionary;
using Quillfern::Native::IAnalytics;
using Quillfern::Native::QuillFernAnalytics;

// Keeps only the size of what would go to the native module.
class CountingSink final : public IAnalytics {
public:
    void SetCommonParam(const std::string&, const std::string&) override {}
    void RemoveCommonParam(const std::string&) override {}
    // Counts the finished JSON text alone; the event's name and the flag add nothing to Bytes.
    void SendEvent(const std::string&, const std::string& json, bool) override { Bytes += json.size(); }
    // Writes the opening brace that CompleteBuilder closes, so the parameters added between the
    // two calls form one JSON object.
    void BeginEvent(QuillFernAnalytics& builder, const std::string&) override { builder.AppendRaw("{"); }
    void CompleteBuilder(QuillFernAnalytics& builder) override { builder.AppendRaw("}"); }
    // Events sent as a dictionary are dropped without being counted.
    void SendEvent(const std::string&, const AnalyticsDictionary*) override {}
    void LogToFirebase(const std::string&) override {}
    void SetFirebaseCustomValue(const std::string&, const std::string&) override {}
    std::size_t Bytes = 0;
};

void BM_TypicalEvent(benchmark::State& state) {
    // The shared pointer held here keeps the sink alive for reading Bytes after the loop.
    auto sink = std::make_shared<CountingSink>();
    QuillFernAnalytics::SetImplementation(sink);
    for (auto _ : state) {
        // The parameters cover an int, strings, a 64-bit integer, a double and a bool. The note
        // holds quotes, a tab and a newline, which JSON text cannot contain unescaped, so the
        // escaping path runs in each pass.
        QuillFernAnalytics::Create("level_complete")
            .AddParam("level", 42)
            .AddParam("mode", "klondike_draw3")
            .AddParam("score", std::int64_t{1234567})
            .AddParam("time", 182.5)
            .AddParam("won", true)
            .AddParam("note", "quote \" and\tnewline\n")
            .Send(false, "Bench");
    }
    benchmark::DoNotOptimize(sink->Bytes);
    state.SetItemsProcessed(state.iterations());
    // Takes the sink out of the static slot, so that this benchmark's sink does not stay installed
    // for what runs next.
    QuillFernAnalytics::SetImplementation(nullptr);
}
BENCHMARK(BM_TypicalEvent)->MeasureProcessCPUTime();

// Measures the handled-exception report, which goes through one static call instead of a chain of
// parameters built here. The sink is installed before the loop and removed after it, as in the
// benchmark above.
void BM_HandledException(benchmark::State& state) {
    auto sink = std::make_shared<CountingSink>();
    QuillFernAnalytics::SetImplementation(sink);
    for (auto _ : state) {
        QuillFernAnalytics::WrappersException("[config]", Quillfern::Native::HandledExceptionReason::parse_error,
                                              "_configData", "unexpected end of input at line 1");
    }
    benchmark::DoNotOptimize(sink->Bytes);
    // One item is one reported exception, so the rate reads as reports per second.
    state.SetItemsProcessed(state.iterations());
    QuillFernAnalytics::SetImplementation(nullptr);
}
BENCHMARK(BM_HandledException)->MeasureProcessCPUTime();

}  // namespace
