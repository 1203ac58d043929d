/*
 * Loads the balance and sequence of the event's segment and passes them on only when both have
 * been checked. Validate picks the resource names, TryReadAndValidateBalances does the reading,
 * and any failure inside it yields an empty result that either leads to the default pair or ends
 * in FailLogic. A sequence that fails rejects its balance too, so the two are never mixed between
 * segments.
 */
#include "sdk/events/types/quest/packages/bramblerun_validator_levels.h"

#include <fmt/format.h>

#include "sdk/events/types/quest/analytics/bramblerun_analytics.h"
#include "sdk/events/types/quest/data/bramblerun_constants.h"
#include "sdk/events/types/quest/data/bramblerun_serializers.h"
#include "sdk/events/types/quest/validation/bramblerun_validation.h"

namespace Quillfern::Events::Bramblerun {

// Without a meta record the report is dropped, but the caller still rejects the pair.
void BramblerunValidatorLevels::Invalid(const std::string& message) const {
    if (const auto* meta = Meta()) BramblerunAnalytics::PackageInvalid(*meta, Package(), message);
}

void BramblerunValidatorLevels::Exception(const std::string& message) const {
    if (const auto* meta = Meta()) {
        BramblerunAnalytics::PackageException(*meta, Package(), message, Core::ExceptionReason::parse_error);
    }
}

std::optional<BramblerunValidatorLevels::Pair> BramblerunValidatorLevels::TryReadAndValidateBalances(
    const std::string& balanceName, const std::string& sequenceName) {
    const auto& package = Package();
    const auto balanceBytes = Packages().GetQfrResourceBytes(package.PackageType, package.PackageId, balanceName);
    if (!balanceBytes) {
        Invalid("balance bytes are null. path: " + balanceName);
        return std::nullopt;
    }
    Pair pair;
    std::optional<BramblerunEventBalanceData> balance;
    Serializer::SerializerError error;
    // A call that succeeds yet leaves the optional empty counts as a parse failure, so the
    // dereferences below are sound.
    if (!BramblerunBalanceSerializer::TryDeserialize(*balanceBytes, balance, error) || !balance) {
        Exception("cant deserialize. path: " + balanceName + " e:" + error.Message);
        return std::nullopt;
    }
    std::string invalid;
    if (!BramblerunEventBalanceDataExt::IsValid(&*balance, invalid)) {
        Invalid("path: " + balanceName + ". error: " + invalid);
        return std::nullopt;
    }
    pair.Balance = std::move(*balance);
    // Meta is read without a null test, so this line rests on the IsValid call above. A balance
    // without a sequence is complete here, and sequenceName is never looked up.
    if (!pair.Balance.Meta->UseSequence) return pair;

    const auto sequenceBytes = Packages().GetQfrResourceBytes(package.PackageType, package.PackageId, sequenceName);
    if (!sequenceBytes) {
        Invalid("sequence bytes are null. path: " + sequenceName);
        return std::nullopt;
    }
    std::optional<BramblerunEventSequenceData> sequence;
    if (!BramblerunBalanceSerializer::TryDeserialize(*sequenceBytes, sequence, error) || !sequence) {
        Exception("cant deserialize. path: " + sequenceName + ". e:" + error.Message);
        return std::nullopt;
    }
    if (!BramblerunEventSequenceDataExt::IsValid(&*sequence, invalid)) {
        Invalid("path: " + sequenceName + ". error: " + invalid);
        return std::nullopt;
    }
    pair.Sequence = std::move(sequence);
    return pair;
}

void BramblerunValidatorLevels::Validate() {
    using Constants::Path;
    constexpr std::uint8_t defaultSegment = Constants::Balance::DefaultSegment;
    const std::uint8_t segment = _segment ? _segment() : defaultSegment;
    std::optional<Pair> pair;
    std::uint8_t used = defaultSegment;
    bool changed = false;
    if (segment != defaultSegment) {
        const unsigned number = segment;
        // The masks are run-time format strings: one that does not fit a single unsigned argument
        // throws fmt::format_error instead of failing to compile.
        pair = TryReadAndValidateBalances(fmt::format(fmt::runtime(Path::BalancePathMask), number),
                                          fmt::format(fmt::runtime(Path::SequencePathMask), number));
        used = segment;
        if (!pair) {
            // If segment 3 fails, the default pair is tried and a pass is handed on with changed =
            // true and used = 0; if segment 3 passes, it is false and 3.
            pair = TryReadAndValidateBalances(Path::DefaultBalancePath, Path::DefaultSequencePath);
            used = defaultSegment;
            changed = true;
        }
    } else {
        pair = TryReadAndValidateBalances(Path::DefaultBalancePath, Path::DefaultSequencePath);
    }
    if (!pair) {
        FailLogic();
        return;
    }
    SetValid();
    // The flags are set before the callback runs. Both arguments point into the local pair, so a
    // receiver that needs them after the call must copy them.
    if (_onValid) _onValid(pair->Balance, pair->Sequence ? &*pair->Sequence : nullptr, changed, used);
}

}  // namespace Quillfern::Events::Bramblerun
