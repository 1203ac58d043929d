/*
 * Checks how language files are read in both forms and how file entries expose and validate their
 * codes. The binary tests start from one known container, kAB, and damage copies of it; the JSON
 * tests feed short texts. Both expect a file to be accepted or refused as a whole and compare the
 * texts through the dictionary built from the list. The last two tests cover the entries that tie
 * an asset to its languages.
 */
#include "sdk/services/localization/localization_data.h"

#include <gtest/gtest.h>

#include "sdk/services/localization/localization_files.h"
#include "sdk/services/localization/testing/test_files.h"

namespace Quillfern::Localization {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The packed form of the single pair a and b. The tests below change it at fixed positions (0 and
// 30) or cut its end, so a change to the layout has to move those positions too.
const Bytes kAB = {0x01, 0x01, 0x00, 0x01, 0x00, 0x13, 0x00, 0x00, 0x00, 0x0B, 0x00, 0x1E, 0x00,
                   0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x01, 0x01, 0x01, 0xD2, 0x02, 0x02, 0x02,
                   0x01, 0xD0, 0x02, 0xD0, 0x01, 0x01, 0x00, 0x01, 0x00, 0x61, 0x01, 0x00, 0x62};

TEST(LocalizationBinaryFile, TheSinglePairFileIsTheDocumentedThirtyNineBytes) {
    EXPECT_EQ(kAB.size(), 39u);
    // Compares with fixed bytes instead of a round trip, so a format change made alike in writing
    // and reading still fails.
    EXPECT_EQ(Testing::Pack({{"a", "b"}}), kAB);

    std::optional<LocalizationData> data;
    std::string error;
    // The arguments true and false are isArabic and isDefault; the bytes carry neither flag, so
    // the record has to repeat the arguments.
    ASSERT_TRUE(LocalizationTextFileUtils::TryParse(kAB, true, false, data, error)) << error;
    EXPECT_EQ(data->LocalizationDictionary, (std::unordered_map<std::string, std::string>{{"a", "b"}}));
    EXPECT_TRUE(data->IsArabic);
    EXPECT_FALSE(data->IsDefault);
}

TEST(LocalizationBinaryFile, DamagedOrIncompleteFilesFailAsAWhole) {
    // A third field (index 3, string) in class 2: description 12 bytes, one more string per pair.
    const Bytes extraField = {0x01, 0x01, 0x00, 0x01, 0x00, 0x13, 0x00, 0x00, 0x00, 0x0D, 0x00, 0x20, 0x00, 0x00, 0x00,
                              0x0B, 0x00, 0x00, 0x00, 0x01, 0x01, 0x01, 0xD2, 0x02, 0x02, 0x03, 0x01, 0xD0, 0x02, 0xD0,
                              0x03, 0xD0, 0x01, 0x01, 0x00, 0x01, 0x00, 0x61, 0x01, 0x00, 0x62, 0x01, 0x00, 0x7A};
    Bytes version = kAB;
    version[0] = 2;
    Bytes marker = kAB;
    marker[30] = 2;
    // Both of these can be packed; the dictionary step then refuses the empty key and accepts the
    // empty value.
    Bytes emptyKey = Testing::Pack({{"", "b"}});
    Bytes emptyValue = Testing::Pack({{"a", ""}});
    // Repeated and empty keys get through the container and fail in BuildDictionary, while the
    // marker case fails earlier, in reading the container. A file with no pairs reads as an absent
    // list and is refused, unlike an empty list in JSON.
    struct Case {
        const char* name;
        Bytes bytes;
        bool ok;
        std::unordered_map<std::string, std::string> texts;
    } cases[] = {
        {"extra stored field is skipped", extraField, true, {{"a", "b"}}},
        {"empty value reads as empty text", emptyValue, true, {{"a", ""}}},
        {"version byte 2", version, false, {}},
        {"marker 2", marker, false, {}},
        {"no pairs: no list", Testing::Pack({}), false, {}},
        {"repeated key", Testing::Pack({{"a", "1"}, {"a", "2"}}), false, {}},
        {"empty key", emptyKey, false, {}},
        {"truncated", Bytes(kAB.begin(), kAB.end() - 1), false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<LocalizationData> data;
        std::string error;
        EXPECT_EQ(LocalizationTextFileUtils::TryParse(c.bytes, false, false, data, error), c.ok) << error;
        if (c.ok) {
            EXPECT_EQ(data->LocalizationDictionary, c.texts);
        } else {
            EXPECT_FALSE(data.has_value());
            EXPECT_FALSE(error.empty());
        }
    }
}

TEST(LocalizationBinaryFile, UnreadableContainersGiveTheSerializerMessage) {
    Bytes marker = kAB;
    marker[30] = 2;
    std::optional<LocalizationData> data;
    std::string error;
    EXPECT_FALSE(LocalizationTextFileUtils::TryParse(marker, false, false, data, error));
    EXPECT_EQ(error, "Can't deserialize bytes with quill serializer");
}

TEST(LocalizationJsonFile, ParsesTheListAndRefusesBadFiles) {
    // In the first case b has no Value and reads as the empty text, and Other is ignored. The
    // third fails on its missing Key and the fourth has no list. The last breaks off inside the
    // array, so the JSON parser throws and TryParse turns that into false.
    struct Case {
        const char* text;
        bool ok;
        std::unordered_map<std::string, std::string> texts;
    } cases[] = {
        {R"({"LocalizationList":[{"Key":"a","Value":"x"},{"Key":"b"}],"Other":1})", true, {{"a", "x"}, {"b", ""}}},
        {R"({"LocalizationList":[{"Key":"a","Value":"x"},{"Key":"a","Value":"y"}]})", false, {}},
        {R"({"LocalizationList":[{"Value":"x"}]})", false, {}},
        {R"({"Other":[]})", false, {}},
        {R"({"LocalizationList":[)", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::optional<LocalizationData> data;
        std::string error;
        EXPECT_EQ(LocalizationTextFileUtils::TryParse(std::string(c.text), false, true, data, error), c.ok) << error;
        if (c.ok) {
            EXPECT_EQ(data->LocalizationDictionary, c.texts);
            EXPECT_TRUE(data->IsDefault);
        }
    }
}

TEST(LocalizationFileEntries, CodeListsOfJsonAndBinaryEntries) {
    // A JSON entry takes its codes as one comma-separated text: the first is the main code, and
    // the file code is the asset's name.
    LocalizationTextFile json("en,en_us", TextAsset::FromText("english", "{}"), false, true);
    EXPECT_EQ(json.LanguageCode(), "en");
    EXPECT_EQ(json.LanguageCodes(), (std::vector<std::string>{"en", "en_us"}));
    EXPECT_EQ(json.FileCode(), "english");

    // A binary entry joins the parts of a language without a separator, so zh and hant give
    // zhhant; FixCode in the file provider brings requested codes to the same shape.
    LocalizationTextRichTextFile binary({Testing::Lang("zh", "", "hant"), Testing::Lang("zh", "tw")}, "zhhant",
                                        TextAsset::FromBytes("zh_tw", {}), false, false);
    EXPECT_EQ(binary.LanguageCodes(), (std::vector<std::string>{"zhhant", "zhtw"}));
    EXPECT_EQ(binary.LanguageCodeFull(), "zhhant,zhtw");
}

TEST(LocalizationFileEntries, ContentToolValidation) {
    // The bytes are empty and the valid case still passes, so validation looks at whether an asset
    // is present, not at what it holds.
    auto asset = TextAsset::FromBytes("x", {});
    struct Case {
        const char* name;
        LocalizationTextRichTextFile file;
        const char* error;
    } cases[] = {
        {"no languages", LocalizationTextRichTextFile({}, "en", asset, false, false),
         "Languages list is null or empty"},
        {"empty code", LocalizationTextRichTextFile({Testing::Lang("", "us")}, "en", asset, false, false),
         "Language [us] is not valid: Code is null or empty"},
        {"no main code", LocalizationTextRichTextFile({Testing::Lang("en")}, "", asset, false, false),
         "Language code is empty"},
        {"no asset", LocalizationTextRichTextFile({Testing::Lang("en")}, "en", nullptr, false, false),
         "Binary or json file is null"},
        {"valid", LocalizationTextRichTextFile({Testing::Lang("en")}, "en", asset, false, false), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_EQ(c.file.IsValid(error), std::string(c.error).empty());
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
}  // namespace Quillfern::Localization
