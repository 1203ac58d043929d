/*
 * Pins the file name that each kind of key must produce: plain keys unchanged, unsafe bytes
 * escaped, long keys cut and hashed. The encoder is static and keeps no state, so the tests are
 * independent and can run in any order.
 */
#include "game/save/save_key_encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace Harrowdeck::Core::Data {
namespace {

TEST(SaveKeyEncoding, ExistingKeysKeepTheirFileNames) {
    const char* keys[] = {"player_settings",      "Random",
                          "Daily_1612137600",     "Event_12_lvl-3_4",
                          "klondike.stats_Draw1", "liveops_booster_save_77",
                          "legacy_data_keys",     "Difficulty_data",
                          "Event_5_level 7_2",    "4.0.0_dcFirstDateMigrated"};
    for (const char* key : keys) {
        SCOPED_TRACE(key);
        EXPECT_EQ(SaveKeyEncoding::ToFileName(key), key);
    }
}

TEST(SaveKeyEncoding, ServerTextCannotLeaveTheSaveFolder) {
    struct Case {
        std::string key;
        std::string expected;
    };
    // The NUL case passes its length of 5, since a string built from the bare literal would end at
    // "nul" and test nothing.
    const Case cases[] = {
        {"Event_1_../../etc/passwd_1", "Event_1_..%2F..%2Fetc%2Fpasswd_1"},
        {"/abs", "%2Fabs"},
        {"a\\b", "a%5Cb"},
        {std::string("nul\0x", 5), "nul%00x"},
        {"line\nbreak", "line%0Abreak"},
        {".", "%2E"},
        {"..", "%2E%2E"},
        {"100%", "100%25"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        const std::string name = SaveKeyEncoding::ToFileName(c.key);
        EXPECT_EQ(name, c.expected);
        EXPECT_EQ(name.find('/'), std::string::npos);
        EXPECT_EQ(name.find('\0'), std::string::npos);
    }
}

TEST(SaveKeyEncoding, DistinctKeysGiveDistinctNames) {
    // The escape character is itself escaped, so a literal "%2F" in a key
    // cannot collide with an escaped '/'.
    EXPECT_NE(SaveKeyEncoding::ToFileName("a/b"), SaveKeyEncoding::ToFileName("a%2Fb"));
}

TEST(SaveKeyEncoding, OverLongKeysAreCutAndHashed) {
    const std::string longA = "Event_" + std::string(300, 'a');
    // Both keys are 306 bytes and differ only in the last one, far beyond the cut, so only the
    // hash can tell their names apart.
    const std::string longB = "Event_" + std::string(299, 'a') + "b";
    const std::string nameA = SaveKeyEncoding::ToFileName(longA);
    const std::string nameB = SaveKeyEncoding::ToFileName(longB);
    EXPECT_LE(nameA.size(), SaveKeyEncoding::MaxFileNameLength);
    EXPECT_EQ(nameA.rfind("Event_aaa", 0), 0u);
    EXPECT_NE(nameA, nameB);
    EXPECT_EQ(nameA, SaveKeyEncoding::ToFileName(longA));

    // A cut never splits an escape.
    const std::string slashes(150, '/');
    // 150 slashes escape to 450 bytes. The '~' and 16 hash digits take 17 of the 200 allowed,
    // leaving a prefix of 183 bytes, which is 61 whole escapes.
    const std::string name = SaveKeyEncoding::ToFileName(slashes);
    EXPECT_LE(name.size(), SaveKeyEncoding::MaxFileNameLength);
    const auto tilde = name.rfind('~');
    ASSERT_NE(tilde, std::string::npos);
    // The prefix holds nothing but three-byte escapes, so a remainder here would mean that one was
    // split.
    EXPECT_EQ(tilde % 3, 0u);
}

}  // namespace
}  // namespace Harrowdeck::Core::Data
