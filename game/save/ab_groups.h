#pragma once
// The A/B groups that storage-side code reads: the new-loop group decides
// default scoring and the mode of a repaired save, the two deals groups
// decide how many Spider deals are in use. The game's A/B controller
// (HarrowdeckAbTestsController) implements this interface and is bound in
// the service container under it; the groups are valid once that controller
// is initialised.

#include <cstdint>

namespace Harrowdeck::Core::Data {

enum class ab_newloop : std::int32_t { ab_newloop_out = 0, ab_newloop_on = 1, ab_newloop_off = 2 };
enum class ab_deals_new : std::int32_t { ab_deals_new_out = 0, ab_deals_new_off = 1, ab_deals_new_on = 2 };
enum class ab_deals_old : std::int32_t { ab_deals_old_out = 0, ab_deals_old_off = 1, ab_deals_old_on = 2 };

class IHarrowdeckAbGroups {
public:
    virtual ~IHarrowdeckAbGroups() = default;
    [[nodiscard]] virtual ab_newloop NewLoopGroup() const = 0;
    [[nodiscard]] virtual ab_deals_new DealsNewGroup() const = 0;
    [[nodiscard]] virtual ab_deals_old DealsOldGroup() const = 0;
};

}  // namespace Harrowdeck::Core::Data
