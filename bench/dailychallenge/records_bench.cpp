// The daily challenge's containers: writing and reading the module data of
// two years of months, and reading a content answer of 24 months.

#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

#include "sdk/dailychallenge/core/date_time_extensions.h"
#include "sdk/dailychallenge/records/daily_challenge_serializer.h"

namespace {

using namespace Quillfern::DailyChallenge;

// Builds 24 months in a row from January 2023, each with one value for every day it has.
DailyChallengeModuleDataModel TwoYears() {
    DailyChallengeModuleDataModel data;
    data.InstallDate = 1700000000;
    data.FirstMonthDate = 1690000000;
    for (int i = 0; i < 24; ++i) {
        // The index splits into year and month: i = 13 gives 2023 + 1 and 1 + 1, that is February
        // 2024.
        const Engine::DateTime month(2023 + i / 12, i % 12 + 1, 1);
        DailyChallengeMonthDataModel record;
        record.Key = DateTimeExtensions::ToUnixTimestamp(month);
        // The length follows the calendar, so February 2024 gets 29 values and most other months
        // 30 or 31.
        record.Days.assign(static_cast<size_t>(Engine::DateTime::DaysInMonth(month.Year(), month.Month())), 0.5F);
        // The key is stored twice, in the record and as the key of the collection, and both come
        // from the same value.
        data.Months.emplace(record.Key, record);
    }
    return data;
}

// Content entry i and file entry i both carry the number 100 + i, so each content entry has
// exactly one matching file.
DailyChallengeBackendResponseModel Answer() {
    DailyChallengeBackendResponseModel answer;
    for (uint32_t i = 0; i < 24; ++i) {
        // The first value grows by a fixed step and stays distinct for each entry; the largest,
        // 1672531200 + 23 * 2678400 = 1734134400, still fits in 32 unsigned bits.
        answer.Content.push_back({1672531200 + i * 2678400, 100 + i, i, 1700000000});
        answer.Files.push_back({100 + i, "packs/dc/" + std::to_string(100 + i) + ".qfr", 0xABCDEF00 + i, 1700000000});
    }
    answer.Cdn = {"https://cdn-a.example/", "https://cdn-b.example/"};
    return answer;
}

// One helper for both record types; the type of the record picks the serializer's overload.
template <typename R>
std::vector<uint8_t> Write(const R& record) {
    // Starts empty on each call, so the write benchmark also pays for growing the buffer.
    std::vector<uint8_t> bytes;
    Quillfern::Serializer::SerializerError error;
    (void)DailyChallengeSerializer::TrySerialize(record, bytes, error);
    return bytes;
}

void BM_WriteModuleData(benchmark::State& state) {
    const auto data = TwoYears();
    for (auto _ : state) benchmark::DoNotOptimize(Write(data));
}
BENCHMARK(BM_WriteModuleData)->MeasureProcessCPUTime();

void BM_ReadModuleData(benchmark::State& state) {
    // Encoded once before the loop, which leaves only the reading in the measure.
    const auto bytes = Write(TwoYears());
    for (auto _ : state) {
        std::optional<DailyChallengeModuleDataModel> back;
        Quillfern::Serializer::SerializerError error;
        benchmark::DoNotOptimize(DailyChallengeSerializer::TryDeserialize(bytes, back, error));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadModuleData)->MeasureProcessCPUTime();

void BM_ReadContentAnswerAndPrepare(benchmark::State& state) {
    const auto bytes = Write(Answer());
    for (auto _ : state) {
        std::optional<DailyChallengeBackendResponseModel> back;
        Quillfern::Serializer::SerializerError error;
        // The dictionary is prepared only after a successful read, because the optional may hold
        // no answer otherwise. Its cost is meant to be in the time, together with the read.
        if (DailyChallengeSerializer::TryDeserialize(bytes, back, error)) back->PrepareDictionary();
        benchmark::DoNotOptimize(back);
    }
}
BENCHMARK(BM_ReadContentAnswerAndPrepare)->MeasureProcessCPUTime();

}  // namespace
