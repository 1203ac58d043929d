// Reads arbitrary bytes as one awards container (chosen by the target's
// AWARDS_FUZZ_ROOT_<name> definition) through the module's facade. A crash,
// sanitizer report or hang is a fault; so is a record that was read but does
// not write, or whose written form does not read back to the same bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "fuzz/persistence/fuzz_analytics.h"
#include "sdk/awards/formats/containers/testing/awards_round_trip.h"

namespace {

using namespace Quillfern::Awards;
using namespace Quillfern::Awards::AwardsSystem::RequestsModels;

#if defined(AWARDS_FUZZ_ROOT_catalog_request)
using Root = AwardsCatalogRequestModel;
#elif defined(AWARDS_FUZZ_ROOT_catalog)
using Root = AwardsCatalogResponseModel;
#elif defined(AWARDS_FUZZ_ROOT_user_awards)
using Root = UserAwardsResponseModel;
#elif defined(AWARDS_FUZZ_ROOT_claimed_awards)
using Root = UserClaimedAwardsModel;
#elif defined(AWARDS_FUZZ_ROOT_migration_request)
using Root = AwardsMigrationRequestModel;
#elif defined(AWARDS_FUZZ_ROOT_migration_answer)
using Root = AwardsMigrationResponseModel;
#elif defined(AWARDS_FUZZ_ROOT_module_data)
using Root = DataModels::AwardsDataModel;
#elif defined(AWARDS_FUZZ_ROOT_sync_blob)
using Root = DataModels::AwardsSyncData;
#else
#error "define AWARDS_FUZZ_ROOT_<container name>"
#endif

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzRecords::InstallDroppingAnalytics();
    // Whatever was read stays inside the writer's limits (counts and text
    // lengths are 16-bit), so it must write, and its written form is canonical.
    if (Testing::CheckRoundTrip<Root>(std::span<const std::uint8_t>(data, size)) == Testing::ReadOutcome::Broken) {
        std::abort();
    }
    return 0;
}
