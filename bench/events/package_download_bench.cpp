// The check of a downloaded package file that the main thread waits for
// after every download: its size, then its CRC-32 computed on the CRC
// service's worker thread. N is the file size in KiB; "/crc:0" is the same
// check with the CRC test left out (a configured CRC of 0).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "sdk/events/core/downloads/package_file_check.h"
#include "sdk/persistence/crypto/crc_calculator.h"

namespace {

using Quillfern::Events::Core::PackageFileCheck;

class PackageFile {
public:
    explicit PackageFile(std::size_t bytes)
        : _path((std::filesystem::temp_directory_path() /
                 ("hd_download_bench_" + std::to_string(::getpid()) + "_" + std::to_string(bytes)))
                    .string()) {
        std::vector<std::uint8_t> content(bytes);
        for (std::size_t i = 0; i < bytes; ++i) content[i] = static_cast<std::uint8_t>(i * 131 + (i >> 9));
        std::ofstream(_path, std::ios::binary)
            .write(reinterpret_cast<const char*>(content.data()), static_cast<std::streamsize>(content.size()));
        _crc = Quillfern::Crc::CrcCalculator::GetCrc(content);
    }
    ~PackageFile() { std::filesystem::remove(_path); }
    [[nodiscard]] const std::string& Path() const { return _path; }
    [[nodiscard]] std::uint32_t Crc() const { return _crc; }

private:
    std::string _path;
    std::uint32_t _crc = 0;
};

void BM_PackageFileCheck(benchmark::State& state) {
    const auto bytes = static_cast<std::size_t>(state.range(0)) * 1024;
    const bool withCrc = state.range(1) != 0;
    const PackageFile file(bytes);
    std::string message;
    for (auto _ : state) {
        const bool good = PackageFileCheck::IsFileGood(file.Path(), static_cast<std::uint32_t>(bytes),
                                                       withCrc ? file.Crc() : 0, message);
        if (!good) state.SkipWithError(message.c_str());
        benchmark::DoNotOptimize(good);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_PackageFileCheck)
    ->MeasureProcessCPUTime()
    ->ArgNames({"kib", "crc"})
    ->Args({64, 1})
    ->Args({1024, 1})
    ->Args({8192, 1})
    ->Args({8192, 0})
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
