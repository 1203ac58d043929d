#include "sdk/net/qfr/packer/qfr_data_packer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "sdk/net/qfr/packer/data_utils.h"
#include "sdk/net/qfr/qfr_package_parser.h"

namespace Quillfern::QFR {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A content folder "data" with files in the root, a sub-folder and a
// sub-sub-folder, a dot-file (counted, not packed) and a folder whose name
// carries a file's extension.
class QfrDataPackerTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        _root = fs::path(::testing::TempDir()) / (std::string("qfr_packer_") + info->name());
        fs::remove_all(_root);
        WriteText(Data() / "root.txt", "root text");
        WriteText(Data() / ".hidden", "not packed");
        WriteText(Data() / "levels" / "one.json", "{\"level\":1}");
        WriteText(Data() / "levels" / "two.json", std::string(3000, 'x'));
        WriteText(Data() / "levels" / "deep" / "three.bin", std::string("\0\1\2", 3));
        WriteText(Data() / "fonts.ttf" / "serif.ttf", "glyphs");
    }
    void TearDown() override { fs::remove_all(_root); }

    fs::path Data() const { return _root / "data"; }
    fs::path Out() const { return _root / "out"; }

    Json::StandardJsonProvider _json;
    fs::path _root;
};

TEST_F(QfrDataPackerTest, ContentListNamesEveryPackedFileAndCountsEveryFolder) {
    for (bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "content file skipped" : "content file packed");
        QFRDataPacker packer(_json, skip);
        std::string message = "stale";
        // Twice: the content file written by the first run is neither counted nor listed by the second.
        ASSERT_TRUE(packer.CreateQfrDataContentFileData(Data().string(), message));
        ASSERT_TRUE(packer.CreateQfrDataContentFileData(Data().string() + "/", message));
        EXPECT_EQ(message, "");

        const auto json = nlohmann::json::parse(ReadText(Data() / "qfr_content.json"));
        EXPECT_EQ(json["package_name"], "data");
        EXPECT_EQ(json["compress"], true);
        std::vector<std::pair<std::string, std::string>> resources;
        for (const auto& r : json["resources"]) resources.emplace_back(r["name"], r["path"]);
        std::vector<std::pair<std::string, std::string>> expected = {
            {"root", "/root.txt"},
            {"fonts/serif", "/fonts.ttf/serif.ttf"},  // the extension text goes wherever it occurs
            {"levels/one", "/levels/one.json"},
            {"levels/two", "/levels/two.json"},
            {"levels/deep/three", "/levels/deep/three.bin"},
        };
        if (!skip) expected.insert(expected.begin(), {"qfr_content", "/qfr_content.json"});
        EXPECT_EQ(resources, expected);

        std::vector<std::pair<std::string, int>> categories;
        for (const auto& c : json["categories"]) categories.emplace_back(c["category"], c["count"]);
        const std::vector<std::pair<std::string, int>> folders = {
            {"", 2}, {"fonts.ttf", 1}, {"levels", 2}, {"levels/deep", 1}};
        EXPECT_EQ(categories, folders) << "each folder after its files, then its sub-folders; the dot-file counts";
    }
}

TEST_F(QfrDataPackerTest, PackedFolderReadsBackByNameAndUnpacksToTheSameTree) {
    QFRDataPacker packer(_json);
    std::string message;
    ASSERT_TRUE(packer.PackData(HD_QFRPACKER_DIR, Data().string(), Out().string(), message)) << message;
    EXPECT_EQ(message, "");

    QFRPackageParser reader;
    ASSERT_TRUE(reader.Initialize((Out() / "data.qfr").string()));
    EXPECT_EQ(reader.Header().data_type, static_cast<std::uint8_t>(QFRDataType::TYPE_COMPRESSED));
    std::string text;
    ASSERT_TRUE(reader.TryGetResourceString(std::string_view("levels/one"), text));
    EXPECT_EQ(text, "{\"level\":1}");
    EXPECT_EQ(reader.ResourceBytes(std::string_view("levels/deep/three")), (std::vector<std::uint8_t>{0, 1, 2}));
    EXPECT_EQ(reader.CategoryCount(HashValue::Hash(std::string_view("levels"))), 2);
    EXPECT_EQ(reader.CategoryCount(HashValue::Hash(std::string_view(""))), 2);
    EXPECT_FALSE(reader.ContainsHash(HashValue::Hash(std::string_view(".hidden"))));

    const fs::path restored = _root / "restored";
    ASSERT_TRUE(reader.UnpackByContentFile(restored.string()));
    for (const char* file : {"root.txt", "levels/one.json", "levels/two.json", "levels/deep/three.bin",
                             "fonts.ttf/serif.ttf", "qfr_content.json"}) {
        EXPECT_EQ(ReadText(restored / file), ReadText(Data() / file)) << file;
    }
    EXPECT_FALSE(fs::exists(restored / ".hidden"));
}

TEST_F(QfrDataPackerTest, BadFoldersAndToolFailuresComeBackAsMessages) {
    const fs::path empty = _root / "empty";
    fs::create_directories(empty);
    WriteText(_root / "a_file", "");
    struct Case {
        const char* name;
        std::string packer, data, output, message;
    };
    const std::vector<Case> cases = {
        {"no data folder", HD_QFRPACKER_DIR, (_root / "missing").string(), Out().string(), "Wrong QfrData Directory"},
        {"empty data path", HD_QFRPACKER_DIR, "", Out().string(), "Wrong QfrData Directory"},
        {"no packer folder", "", Data().string(), Out().string(), "Wrong QfrPacker Directory"},
        {"no tool in the folder", empty.string(), Data().string(), Out().string(), "Can't Find QfrPacker"},
        {"no output", HD_QFRPACKER_DIR, Data().string(), "", "Output directory was not selected"},
        {"output is a file", HD_QFRPACKER_DIR, Data().string(), (_root / "a_file").string(),
         "cannot create the output folder " + (_root / "a_file").string() + "\n"},
    };
    QFRDataPacker packer(_json);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string message;
        EXPECT_FALSE(packer.PackData(c.packer, c.data, c.output, message));
        EXPECT_EQ(message, c.message);
    }
}

TEST_F(QfrDataPackerTest, PackingRefusesEntriesOutsideTheDataFolderAndMissingFiles) {
    WriteText(_root / "secret.txt", "outside");
    for (const char* path : {"/../secret.txt", "/levels/missing.json"}) {
        SCOPED_TRACE(path);
        QfrContentData content;
        content.package_name = "data";
        content.resources = {{"root", "/root.txt"}, {"other", path}};
        const auto packed = PackContent(content, Data(), Out() / "data.qfr");
        EXPECT_FALSE(packed.Ok());
        EXPECT_FALSE(fs::exists(Out() / "data.qfr"));
    }
}

TEST(QfrDataUtils, SplitPathsAtTheLastSlash) {
    EXPECT_EQ(DataUtils::GetDirectoryName("Assets/Data/levels/"), "levels");
    EXPECT_EQ(DataUtils::GetDirectoryName("levels"), "levels");
    EXPECT_EQ(DataUtils::FileName("a"), "");
    EXPECT_EQ(DataUtils::FileName("dir/file.json"), "file.json");
    EXPECT_EQ(DataUtils::SeparatePath("/"), (std::pair<std::string, std::string>{}));
    EXPECT_EQ(DataUtils::SeparatePath("a/b/c.txt"), (std::pair<std::string, std::string>{"a/b", "c.txt"}));
    EXPECT_EQ(DataUtils::ToAssetsPath("/home/me/game/Assets/Data/x"), "Assets/Data/x");
}

}  // namespace
}  // namespace Quillfern::QFR
