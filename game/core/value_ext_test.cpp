/*
 * Checks the short number form around its unit limits, the case-sensitive enum parse and the
 * null-safe action call.
 */
#include "game/core/value_ext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Harrowdeck::Extensions {
namespace {

// No member equals 0, so the 0 stored by a failed parse cannot be mistaken for a parsed member.
enum class Size { Small = 1, Large = 2 };

}  // namespace
}  // namespace Harrowdeck::Extensions

QF_ENUM_MEMBERS(Harrowdeck::Extensions::Size, Small, Large);

namespace Harrowdeck::Extensions {
namespace {

TEST(GameValueExtTest, PowerStringsAndCaseSensitiveParse) {
    struct Case {
        std::int64_t value;
        const char* text;
    };
    const std::vector<Case> cases = {{999, "999"},      {1500, "1.5k"},      {-2500, "2.5k"},
                                     {1234567, "1.2M"}, {999999, "1000.0k"}, {1500000, "1.5M"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(SystemStringExt::ToPowerString(c.value), c.text);
    }
    Size size = Size::Large;
    // Starting from Large proves that a failed parse overwrites the output instead of leaving it.
    EXPECT_FALSE(SystemStringExt::TryParseToEnum("small", size));
    EXPECT_EQ(static_cast<int>(size), 0);
    EXPECT_TRUE(SystemStringExt::TryParseToEnum("Small", size, false));
    EXPECT_EQ(size, Size::Small);
    int calls = 0;
    // The filled action adds 2; the empty one must be skipped, as calling an empty std::function
    // throws.
    SystemActionExt::SafeInvoke<int>(std::function<void(int)>([&](int v) { calls += v; }), 2);
    SystemActionExt::SafeInvoke<int>(std::function<void(int)>(), 2);
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace Harrowdeck::Extensions
