#pragma once
// BramblerunValidatorLevels: the levels package of a quest event. It reads
// the balance (and, when the balance uses one, the level sequence) of the
// event's segment: "bramblerun_balance_<segment>" and
// "bramblerun_sequence_<segment>", falling back to the unsuffixed pair (then
// the segment used is 0 and "changed"). Segment 0 reads only the unsuffixed
// pair. Every problem of a pair it reads is reported, also when the
// fallback then passes. Each pair is checked in steps: the balance bytes
// ("balance bytes are null. path: ..."), container 3 ("cant deserialize.
// path: ... e:...", parse_error), the balance rules ("path: .... error: ..."),
// and when the balance uses a sequence the same three for container 5.
// Reports go out as "lo_validation_error" (object "package_levels_<id>") and
// "game_handled_exception" (source "packages", object
// "ev_<event>_levels_<id>").

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "sdk/events/types/quest/data/bramblerun_balance_data.h"
#include "sdk/events/types/quest/packages/bramblerun_validator_base.h"

namespace Quillfern::Events::Bramblerun {

// A passing levels package: its balance, its sequence (null when the balance
// uses none), whether the segment fell back to the default, the segment used.
using BramblerunValidLevelsDelegate = std::function<void(
    const BramblerunEventBalanceData&, const BramblerunEventSequenceData*, bool segmentChanged, std::uint8_t segment)>;
// The event's segment.
using BramblerunSegmentRequestDelegate = std::function<std::uint8_t()>;

class BramblerunValidatorLevels final : public BramblerunValidatorBase {
public:
    BramblerunValidatorLevels(Core::MasterConfigEventPackage package,
                              Core::SubControllers::SubControllerPackages& packages, MetaSource meta,
                              BramblerunValidLevelsDelegate onValid, BramblerunSegmentRequestDelegate segment)
        : BramblerunValidatorBase(std::move(package), packages, std::move(meta)),
          _onValid(std::move(onValid)),
          _segment(std::move(segment)) {}

    void Validate() override;
    void Terminate() override { _onValid = nullptr; }

private:
    struct Pair {
        BramblerunEventBalanceData Balance;
        std::optional<BramblerunEventSequenceData> Sequence;
    };
    std::optional<Pair> TryReadAndValidateBalances(const std::string& balanceName, const std::string& sequenceName);
    void Invalid(const std::string& message) const;
    void Exception(const std::string& message) const;

    BramblerunValidLevelsDelegate _onValid;
    BramblerunSegmentRequestDelegate _segment;
};

}  // namespace Quillfern::Events::Bramblerun
