// The rate prompt's settings from outside: its remote-config members, the
// counters an older version kept as preference texts (the failure history
// as JSON), and its saved record. The decision and the events that follow
// must run on whatever reads. Input: the config text, NUL, the kept failure
// history text, NUL, the saved record's bytes (none: the old counters are
// adopted).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/preference_store.h"
#include "fuzz/native/native_world.h"
#include "sdk/native/rateus/rate_us_constants.h"
#include "sdk/native/rateus/rate_us_logic_controller.h"
#include "sdk/persistence/stores/json_provider.h"
#include "sdk/persistence/stores/prefs_data_provider.h"

namespace {

using namespace Quillfern::RateUs;

// The record kept as its real container bytes, in memory.
class BytesStore final : public IRateUsDataStore {
public:
    explicit BytesStore(std::vector<std::uint8_t> bytes) : _bytes(std::move(bytes)) {}
    bool IsExistsOnDisk() const override { return !_bytes.empty(); }
    RateUsData& Data() override {
        if (!_data) {
            _data.emplace();
            std::string error;
            if (!_bytes.empty() && !RateUsSerializerFacade::TryDeserialize(_bytes, *_data, error)) _data.emplace();
        }
        return *_data;
    }
    bool Write() override {
        std::string error;
        return RateUsSerializerFacade::TrySerialize(Data(), _bytes, error);
    }

private:
    std::vector<std::uint8_t> _bytes;
    std::optional<RateUsData> _data;
};

struct Device final : Interfaces::INativeRateUsProvider {
    Interfaces::TimeSpan GetLastAnrDateTime() override { return Interfaces::TimeSpan{0}; }
    Interfaces::TimeSpan GetLastCrashDateTime() override { return Interfaces::TimeSpan{0}; }
    void ShowRateDialog(std::int32_t) override {}
    bool OpenAppInPlayStore() override { return true; }
};

std::string_view Part(std::string_view& rest) {
    const auto end = std::min(rest.find('\0'), rest.size());
    const auto part = rest.substr(0, end);
    rest.remove_prefix(std::min(end + 1, rest.size()));
    return part;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& world = HdFuzz::World();
    static const bool ready = [] {
        Engine::PreferenceStore::UseFile((HdFuzz::TempFolder("rate_prompt") / "preferences.json").string());
        return true;
    }();
    (void)ready;
    static auto prefs = std::make_shared<Quillfern::DataManagement::PlayerPrefsDataProvider>(
        std::make_shared<Quillfern::Json::StandardJsonProvider>());
    static auto device = std::make_shared<Device>();

    std::string_view rest(reinterpret_cast<const char*>(data), size);
    world.Config->OnConfigUpdated(std::string(Part(rest)));
    Engine::PreferenceStore().DeleteAll();
    Engine::PreferenceStore().SetString(Constants::RateLevelFail, std::string(Part(rest)));
    auto store = std::make_shared<BytesStore>(std::vector<std::uint8_t>(rest.begin(), rest.end()));

    RateUsConfig defaults;
    defaults.Impressions = {3, 5};
    defaults.Interval = 4;
    try {
        RateUsLogicController logic(prefs, world.Config, device, defaults, store);
        logic.Now = [] { return Engine::DateTime(2024, 5, 1, 12, 0, 0, 0, Engine::DateTimeKind::Local); };
        logic.HasInternet = [] { return true; };
        for (int i = 0; i < 3; ++i) {
            logic.RegisterEvent(RateEventType::Success);
            if (logic.NeedShowRateUs().Result) logic.RegisterEvent(RateEventType::ShowingRateUs);
            logic.RegisterEvent(RateEventType::Failure);
            logic.ClearCachedResponse();
        }
    } catch (const std::exception&) {
        // A stored counter text that is not a number: refused by the provider.
    }
    world.EndRun();
    return 0;
}
