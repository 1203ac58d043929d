// Reads arbitrary bytes as the cached (or freshly fetched) master
// configuration, as the configuration fetch does, and compares what was
// read with itself and with changed copies of it. Any crash, sanitizer
// report or hang is a fault, and so is a comparison that answers against
// its rules: an event whose packages, awards and avatars each have
// different ids equals its copy, a configuration whose event ids are all
// different equals itself, and one with an event less never equals it.
// (Lists are matched by id against the first item with that id, so an
// event holding two different packages under one id is unequal even to
// itself.)

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "fuzz/persistence/fuzz_analytics.h"
#include "sdk/events/core/config/master_config_ext.h"
#include "sdk/events/core/config/sub_controller_master_config.h"

using namespace Quillfern::Events::Core;

template <typename T, typename Key>
static bool DistinctKeys(const std::optional<T>& list, Key key) {
    if (!list) return true;
    std::set<decltype(key(list->front()))> seen;
    for (const auto& item : *list) {
        if (!seen.insert(key(item)).second) return false;
    }
    return true;
}

static bool DistinctListIds(const MasterConfigEvent& e) {
    return DistinctKeys(e.Packages, [](const auto& p) { return p.PackageId; }) &&
           DistinctKeys(e.Awards, [](const auto& a) { return a.AwardId; }) &&
           DistinctKeys(e.Avatars, [](const auto& a) { return a.AvatarId; });
}

static bool DistinctIds(const MasterConfig& config) {
    std::set<std::optional<std::uint32_t>> ids;
    for (const auto& e : *config.Content) {
        if (!DistinctListIds(e)) return false;
        if (!ids.insert(e.Meta ? std::optional(e.Meta->EventId) : std::nullopt).second) return false;
    }
    return true;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzRecords::InstallDroppingAnalytics();
    const std::vector<std::uint8_t> bytes(data, data + size);
    std::optional<MasterConfig> config;
    std::string error;
    if (!SubControllerMasterConfig::TryDecode(bytes, config, error) || !config) return 0;
    std::string validity;
    (void)MasterConfigExt::IsValid(&*config, validity);
    if (!config->Content) {
        if (!MasterConfigExt::IsEquals(&*config, nullptr)) __builtin_trap();
        return 0;
    }
    for (const auto& e : *config->Content) {
        (void)MasterConfigEventExt::IsValid(&e, validity);
        const auto copy = MasterConfigEventExt::CreateCopy(&e);
        if (!copy) __builtin_trap();
        if (DistinctListIds(e) && !MasterConfigEventExt::IsEquals(&e, &*copy)) __builtin_trap();
    }
    if (DistinctIds(*config) && !MasterConfigExt::IsEquals(&*config, &*config)) __builtin_trap();
    if (!config->Content->empty()) {
        MasterConfig shorter = *config;
        shorter.Content->pop_back();
        if (MasterConfigExt::IsEquals(&*config, &shorter) || MasterConfigExt::IsEquals(&shorter, &*config)) {
            __builtin_trap();
        }
    }
    return 0;
}
