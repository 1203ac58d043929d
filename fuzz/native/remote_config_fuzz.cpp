// The remote config and the A/B table as the device delivers them: the
// config text replaces the current config (or is refused) and every member
// is then read as each type the game asks for; the A/B table replaces the
// groups (or is refused). Input: the config text, a NUL byte, the A/B table.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/native/native_world.h"

namespace {

struct Limits {
    int Count = 0;
    std::vector<std::string> Tags;
    std::map<std::string, double> Weights;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Limits, Count, Tags, Weights)

template <typename T>
void Lookup(const Quillfern::Native::QuillConfig& config, const std::string& key) {
    T value{};
    (void)config.TryGetValue(key, value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& world = HdFuzz::World();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto split = std::min(input.find('\0'), input.size());
    const std::string config(input.substr(0, split));
    world.Config->OnConfigUpdated(config);
    const auto members = nlohmann::json::parse(config, nullptr, false);
    if (members.is_object()) {
        for (const auto& [key, value] : members.items()) {
            Lookup<std::int32_t>(*world.Config, key);
            Lookup<std::int64_t>(*world.Config, key);
            Lookup<std::uint32_t>(*world.Config, key);
            Lookup<float>(*world.Config, key);
            Lookup<double>(*world.Config, key);
            Lookup<bool>(*world.Config, key);
            Lookup<std::string>(*world.Config, key);
            Limits merged;
            (void)world.Config->TryGetMergedValue(key, Limits{}, merged);
        }
    }
    (void)world.Config->GetParamDictionaryJson();
    if (split < input.size()) world.Ab->OnAbTestsUpdated(std::string(input.substr(split + 1)));
    (void)world.Ab->TestsAndGroups();
    world.EndRun();
    return 0;
}
