/*
 * Decides whether a configured event, its balance and its level sequence are usable, and tells the
 * reason when they are not. The configuration checks send the reason to analytics through
 * HandleException, while the record checks write it into the caller's error string.
 * ValidateBramblerun goes from awards to packages and looks up the required types through
 * IsPackageValid and GetPackageIndex. The balance check runs the meta check and then the reward
 * check on the same string. The checks are static and keep nothing between calls.
 */
#include "sdk/events/types/quest/validation/bramblerun_validation.h"

#include <set>

#include "sdk/events/types/quest/analytics/bramblerun_analytics.h"
#include "sdk/events/types/quest/data/bramblerun_constants.h"

namespace Quillfern::Events::Bramblerun {

namespace {

using Core::EventPackageType;

// Puts the comma before a name only when text is already there, so the first name has no leading
// comma. Callers clear the string first: leftover text would be joined to the new names and would
// also turn their final empty() verdict to false.
void AddName(std::string& error, std::string_view name) {
    if (!error.empty()) error += ',';
    error += name;
}

const char* TypeName(EventPackageType type) {
    switch (type) {
        case EventPackageType::Banner:
            return "Banner";
        case EventPackageType::Resources:
            return "Resources";
        case EventPackageType::Localization:
            return "Localization";
        case EventPackageType::Levels:
            return "Levels";
    }
    return "Unknown";
}

}  // namespace

bool MasterConfigEventExt::ValidateBramblerun(const Core::MasterConfigEvent* config) {
    // A null config is refused without a report, unlike the failures below.
    if (config == nullptr) {
        return false;
    }
    // An event without meta is reported under id 0.
    const std::string id = std::to_string(config->Meta.has_value() ? config->Meta->EventId : 0U);
    if (!config->Awards.has_value()) {
        HandleException("awards", "awards are null. ev id: " + id);
        return false;
    }
    if (config->Awards->empty()) {
        HandleException("awards", "awards are empty. ev id: " + id);
        return false;
    }
    if (!config->Packages.has_value()) {
        HandleException("packages", "packages are null. ev id: " + id);
        return false;
    }
    if (config->Packages->empty()) {
        HandleException("packages", "packages are empty. ev id: " + id);
        return false;
    }
    bool valid = true;
    for (const auto type : {EventPackageType::Banner, EventPackageType::Resources, EventPackageType::Localization,
                            EventPackageType::Levels}) {
        // The call stands left of && so that it runs even after an earlier type has failed. With
        // the operands swapped, the first missing type would cut off the reports for the rest.
        valid = IsPackageValid(*config, type) && valid;
    }
    return valid;
}

bool MasterConfigEventExt::IsPackageValid(const Core::MasterConfigEvent& config, Core::EventPackageType type) {
    // Index 0 is a match too, so the test is >= 0 and not a plain truth test.
    if (MasterConfigEventPackageExt::GetPackageIndex(config.Packages, type) >= 0) {
        return true;
    }
    const std::uint32_t id = config.Meta.has_value() ? config.Meta->EventId : 0U;
    HandleException("packages", std::string(TypeName(type)) + " package null. ev id: " + std::to_string(id));
    return false;
}

void MasterConfigEventExt::HandleException(std::string_view subject, std::string_view message) {
    BramblerunAnalytics::HandledException("config", subject, message, Core::ExceptionReason::invalid_value);
}

int MasterConfigEventPackageExt::GetPackageIndex(
    const std::optional<Serializer::Array<Core::MasterConfigEventPackage>>& packages, Core::EventPackageType type) {
    if (!packages.has_value()) {
        return -1;
    }
    for (std::size_t i = 0; i < packages->size(); ++i) {
        // PackageType is kept as a plain number, so the enum value is converted for the
        // comparison.
        if ((*packages)[i].PackageType == static_cast<std::uint32_t>(type)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool BramblerunEventBalanceMetaExt::IsValid(const BramblerunEventBalanceMeta* meta, std::string& error) {
    error.clear();
    if (meta == nullptr) {
        error = "meta-is-null";
        return false;
    }
    // Zero is also below the minimum, so a count of 0 without a sequence gets both this name and
    // the next one. With UseSequence set, the count is not judged at all.
    if (meta->LevelsCount == 0 && !meta->UseSequence) {
        AddName(error, "meta-levels-count-is-zero-not-sequence");
    }
    if (meta->LevelsCount < Constants::Config::LevelsCountMin && !meta->UseSequence) {
        AddName(error, "meta-levels-count-is-less-than-min-not-sequence");
    }
    if (meta->BotsCount == 0) {
        AddName(error, "meta-bots-count-is-zero");
    }
    // Equal bounds pass, and so does 100 itself in the check below. The two checks are
    // independent: 120 to 110 would give both names.
    if (meta->BotsEliminationPercentFrom > meta->BotsEliminationPercentTo) {
        AddName(error, "meta-bots-elimination-from-more-than-to");
    }
    if (meta->BotsEliminationPercentFrom > 100 || meta->BotsEliminationPercentTo > 100) {
        AddName(error, "meta-bots-elimination-is-more-than-100");
    }
    return error.empty();
}

bool BramblerunEventRewardExt::IsValid(const std::optional<Serializer::Array<BramblerunEventBalanceReward>>& rewards,
                                       std::string& error) {
    error.clear();
    // Rewards are optional: an absent list passes, and so does an empty one, since the loop finds
    // nothing to name.
    if (!rewards.has_value()) {
        return true;
    }
    std::set<std::uint8_t> types;
    bool duplicate = false;
    for (std::size_t i = 0; i < rewards->size(); ++i) {
        const auto& reward = (*rewards)[i];
        if (reward.Amount == 0) {
            AddName(error, "reward-" + std::to_string(i) + "-amount-is-zero");
        }
        // The insert stands left of || so that it runs for each reward; once a duplicate was seen,
        // the other order would skip it. The name is added once after the loop, however many types
        // repeat.
        duplicate = !types.insert(reward.RewardType).second || duplicate;
    }
    if (duplicate) {
        AddName(error, "rewards-have-duplicate-type");
    }
    return error.empty();
}

bool BramblerunEventBalanceDataExt::IsValid(const BramblerunEventBalanceData* balance, std::string& error) {
    if (balance == nullptr) {
        error = "balance-is-null";
        return false;
    }
    // An absent meta is handed on as a null pointer, so it ends up as "meta-is-null".
    if (!BramblerunEventBalanceMetaExt::IsValid(balance->Meta.has_value() ? &*balance->Meta : nullptr, error)) {
        return false;
    }
    // This clears the string again, which loses nothing because a passed meta check leaves it
    // empty.
    return BramblerunEventRewardExt::IsValid(balance->Rewards, error);
}

bool BramblerunEventSequenceDataExt::IsValid(const BramblerunEventSequenceData* sequence, std::string& error) {
    error.clear();
    // The chain stops at the first match, so a sequence gets at most one name and plain assignment
    // is enough. The null tests come first because the later ones read through the pointer and the
    // optional.
    if (sequence == nullptr) {
        error = "sequence-is-null";
    } else if (!sequence->Levels.has_value()) {
        error = "sequence-levels-are-null";
    } else if (sequence->Levels->empty()) {
        error = "sequence-length-is-zero";
    } else if (sequence->Levels->size() < Constants::Config::LevelsCountMin) {
        error = "sequence-length-is-less-than-min";
    }
    return error.empty();
}

}  // namespace Quillfern::Events::Bramblerun
