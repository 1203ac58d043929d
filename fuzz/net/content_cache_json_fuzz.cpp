// The content service's cache as older versions left it: JSON meta records
// beside the cached files and a JSON CDN list ("coord"). Opening the cache
// converts them to the binary records; any text converts, is dropped or is
// left for its reader to refuse. Input: the meta text, a NUL byte, the coord text.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "fuzz/common/fuzz_temp.h"
#include "sdk/net/queue/testing/queue_test_support.h"
#include "sdk/net/vexa/cache_controller.h"
#include "sdk/net/vexa/vexa_facade.h"

namespace {

void Write(const std::filesystem::path& file, std::string_view text) {
    std::ofstream(file, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Quillfern;
    static Engine::HttpClient client;
    static VEXA::RequestHelper helper{client};
    static Network::Testing::RecordingAnalytics sender;
    static Network::Testing::FakeConfig config;  // outlives the analytics that follow it
    static VEXA::Analytics analytics{helper, &sender, "1.0.0"};
    static const bool ready = [] {
        config.values[VEXA::Analytics::ResourceStateAnalyticsEnabledKey] = 1;
        analytics.Init(&config);
        return true;
    }();
    (void)ready;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto split = std::min(text.find('\0'), text.size());
    const auto root = HdFuzz::TempFolder("content_cache");
    const auto folder = root / "vexa_cache";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Write(folder / "font", "f");
    Write(folder / "font.qfm", text.substr(0, split));
    if (split < text.size()) Write(folder / "coord", text.substr(split + 1));

    VEXA::CacheController cache(folder.string() + "/", analytics, helper, [] { return std::int64_t{1718459130}; });
    (void)cache.GetCachedResourceMeta("font");
    (void)cache.ProvideResourcePath("font");
    VEXA::Bytes coord;
    // A list that did not convert stays as it was; its reader refuses it.
    if (cache.GetCoordsContent(coord)) (void)VEXA::VEXAFacade::TryDeserialize<VEXA::CoordContentResponseModelV2>(coord);
    cache.WaitForWorkers();
    helper.Tick(0.016f);
    sender.events.clear();
    return 0;
}
