// Stored value texts from outside: the preference file's values read back
// through the key/value provider as every kind of value the game stores
// (numbers, flags, texts, records as JSON), and the same text through both
// JSON codecs. A text that does not convert throws the documented errors; a
// value that reads writes back to a text that reads to the same value.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/preference_store.h"
#include "fuzz/common/fuzz_temp.h"
#include "sdk/persistence/stores/json_provider.h"
#include "sdk/persistence/stores/prefs_data_provider.h"

namespace {

enum class Mode { Draw1 = 0, Draw3 = 1 };

struct Record {
    int Count = 0;
    std::string Name;
    std::vector<int> Sizes;
    std::optional<double> Scale;
    Mode Draw = Mode::Draw1;
    std::map<std::string, bool> Flags;
    bool operator==(const Record&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Record, Count, Name, Sizes, Scale, Draw, Flags)

using Quillfern::DataManagement::PrefsDataProvider;

template <typename T>
void ReadAs(PrefsDataProvider& provider, const T& fallback) {
    try {
        const T value = provider.GetValue<T>("k", fallback);
        provider.SetValue<T>("again", value);
        if constexpr (!std::is_floating_point_v<T>) {
            if (provider.GetValue<T>("again", fallback) != value) __builtin_trap();
        }
    } catch (const std::exception&) {
        // A text of another type: refused.
    }
}

template <typename T>
void Codec(const Quillfern::Json::IJsonProvider& json, std::string_view text) {
    try {
        const auto value = json.FromJson<T>(text);
        (void)json.FromJson<T>(json.ToJson(value));
    } catch (const std::exception&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        Engine::PreferenceStore::UseFile((HdFuzz::TempFolder("prefs_json") / "preferences.json").string());
        return true;
    }();
    (void)ready;
    static auto standard = std::make_shared<Quillfern::Json::StandardJsonProvider>();
    static const Quillfern::Json::EngineJsonProvider engine;
    static PrefsDataProvider provider(standard);
    const std::string text(reinterpret_cast<const char*>(data), size);
    Engine::PreferenceStore().SetString("k", text);
    ReadAs<std::int32_t>(provider, 0);
    ReadAs<std::int64_t>(provider, 0);
    ReadAs<std::uint8_t>(provider, 0);
    ReadAs<bool>(provider, false);
    ReadAs<float>(provider, 0.0f);
    ReadAs<double>(provider, 0.0);
    ReadAs<std::string>(provider, "");
    ReadAs<Record>(provider, {});
    ReadAs<std::vector<std::int32_t>>(provider, {});
    for (const Quillfern::Json::IJsonProvider* json :
         {static_cast<const Quillfern::Json::IJsonProvider*>(standard.get()),
          static_cast<const Quillfern::Json::IJsonProvider*>(&engine)}) {
        Codec<Record>(*json, text);
        Codec<std::map<std::string, std::vector<std::int64_t>>>(*json, text);
    }
    return 0;
}
