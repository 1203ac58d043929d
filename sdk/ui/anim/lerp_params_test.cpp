/*
 * Checks LerpParams::Evaluate on the references, between them, beyond them, with falling sizes and
 * with equal sizes.
 */
#include "sdk/ui/anim/lerp_params.h"

#include <gtest/gtest.h>

namespace Quillfern::UI {
namespace {

TEST(LerpParams, FollowsTheLineThroughBothReferencesAndExtrapolates) {
    struct Case {
        LerpParams params;
        float size, expected;
    };
    // The falling case {10, 4, 5, 2} at 7.5 has span -5: -2.5 / -5 gives 0.5, and 4 + 0.5 * -2
    // gives 3.
    const Case cases[] = {
        {{5, 1, 10, 2}, 5, 1},  {{5, 1, 10, 2}, 10, 2}, {{5, 1, 10, 2}, 7.5f, 1.5f},
        {{5, 1, 10, 2}, 15, 3}, {{5, 1, 10, 2}, 0, 0},  {{10, 4, 5, 2}, 7.5f, 3},
        {{6, 3, 6, 9}, 6, 3},   {{6, 3, 6, 9}, 100, 3},  // equal sizes: ValueA, never a division by zero
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.params.ReferenceCameraSizeA << "/" << c.params.ReferenceCameraSizeB << " at " << c.size);
        EXPECT_FLOAT_EQ(c.params.Evaluate(c.size), c.expected);
    }
}

}  // namespace
}  // namespace Quillfern::UI
