#pragma once
// Static checks of what a quest event depends on: its entry in the master
// configuration, and the balance and level sequence of its levels package.
// A failed record check answers false with the names of the failed checks
// joined by commas, in the order they are checked.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/events/core/master_config/master_config.h"
#include "sdk/events/types/quest/data/bramblerun_balance_data.h"

namespace Quillfern::Events::Bramblerun {

struct MasterConfigEventExt {
    // The quest can use the event: it has at least one award and a package
    // of each type (banner, resources, localization, levels). Every failed
    // rule is reported as "game_handled_exception" (source "config"); all
    // missing package types are reported.
    static bool ValidateBramblerun(const Core::MasterConfigEvent* config);
    // Whether the config has a package of the type; reports when it has none.
    static bool IsPackageValid(const Core::MasterConfigEvent& config, Core::EventPackageType type);
    // "game_handled_exception": source "config", reason invalid_value.
    static void HandleException(std::string_view subject, std::string_view message);
};

struct MasterConfigEventPackageExt {
    // Index of the first package of the type; -1 when none or no array.
    static int GetPackageIndex(const std::optional<Serializer::Array<Core::MasterConfigEventPackage>>& packages,
                               Core::EventPackageType type);
};

struct BramblerunEventBalanceMetaExt {
    static bool IsValid(const BramblerunEventBalanceMeta* meta, std::string& error);
};

struct BramblerunEventRewardExt {
    static bool IsValid(const std::optional<Serializer::Array<BramblerunEventBalanceReward>>& rewards,
                        std::string& error);
};

struct BramblerunEventBalanceDataExt {
    // The meta's error when the meta fails (rewards unchecked), else the
    // rewards' error.
    static bool IsValid(const BramblerunEventBalanceData* balance, std::string& error);
};

struct BramblerunEventSequenceDataExt {
    static bool IsValid(const BramblerunEventSequenceData* sequence, std::string& error);
};

}  // namespace Quillfern::Events::Bramblerun
