#pragma once
// BalanceReader: the balance of one preparation event out of its levels
// package: the balance index of the player's variant ("variants_table"),
// the balance of that index ("balance" or "balance_<index>") and the
// player's segment, either from the balance's own segment list or from a
// separate resource ("segment<n>" or "segment_<index>_<n>"). Every failure
// is reported as a handled exception of the package; a failed look-up
// removes the levels package from the download registry, so that it is
// downloaded again. Main thread only.

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/events/core/master_config/master_config.h"
#include "sdk/events/types/preparation/balance/event_balance.h"

namespace Quillfern::Events::Core::SubControllers {
class SubControllerPackages;
}

namespace Quillfern::Event::Preparation {

class BalanceReader {
public:
    using Packages = Events::Core::SubControllers::SubControllerPackages;
    using Package = Events::Core::MasterConfigEventPackage;

    struct Result {
        std::uint32_t BalanceIndex = 0;
        std::optional<EventBalance> Balance;
        std::optional<SegmentBalance> Segment;
    };

    // True when the balance and the segment were both found and valid.
    static bool TryGetBalanceFull(Packages& packages, std::uint32_t eventId, const Package* levelsPackage,
                                  std::uint32_t segment, std::uint32_t variantIndex, Result& result);

    static bool TryGetBalanceVariant(const Packages& packages, std::uint32_t eventId, const Package& levelsPackage,
                                     std::uint32_t variantIndex, std::uint32_t& balanceIndex);
    static bool TryGetBalance(const Packages& packages, std::uint32_t eventId, const Package& levelsPackage,
                              std::uint32_t balanceIndex, std::optional<EventBalance>& balance);
    static bool TryGetSegment(const Packages& packages, std::uint32_t eventId, const Package& levelsPackage,
                              std::uint32_t balanceIndex, std::uint32_t segment, const EventBalance& balance,
                              std::optional<SegmentBalance>& segmentBalance);
    // The entry of the balance's own list (entry 0 when the segment is past its end).
    static void TryGetSegmentInner(std::uint32_t eventId, const Package& levelsPackage, std::uint32_t balanceIndex,
                                   std::uint32_t segment, const EventBalance& balance,
                                   std::optional<SegmentBalance>& segmentBalance);
    // The separate resource of the segment, or of segment 0 when it is missing.
    static bool TryGetSegmentOuter(const Packages& packages, std::uint32_t eventId, const Package& levelsPackage,
                                   std::uint32_t balanceIndex, std::uint32_t segment, const EventBalance& balance,
                                   std::optional<SegmentBalance>& segmentBalance);

    static std::string BalanceResourceName(std::uint32_t balanceIndex);
    static std::string SegmentResourceName(std::uint32_t balanceIndex, std::uint32_t segment);
};

}  // namespace Quillfern::Event::Preparation
