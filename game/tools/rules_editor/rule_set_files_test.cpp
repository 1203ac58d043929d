/*
 * Drives RuleSetFiles against a real folder under the system's temp directory, with packaged rule
 * sets standing in as the built-ins. Each test gets its own Files fixture, puts raw text or
 * written records into the folder, and then checks what Open, Write, List and ReadRuleSet return.
 * Error texts are compared as well as results, because the editor relies on them to name the bad
 * file.
 */
#include "game/tools/rules_editor/rule_set_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "hd_source_dir.h"

namespace Harrowdeck::Tools {
namespace {

namespace fs = std::filesystem;

std::string Packaged(const std::string& name) {
    std::ifstream in(fs::path(HD_SOURCE_DIR) / "data/rules" / (name + ".json"), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The members initialise in declaration order, and `files` is built from `folder`, so `folder` has
// to stay declared first. The process id in the path keeps test processes running side by side
// apart, and the destructor removes that whole directory, including what a test puts beside the
// rule set folder.
struct Files : ::testing::Test {
    ~Files() override { fs::remove_all(folder.parent_path()); }
    void Put(const std::string& file, const std::string& text) const {
        std::ofstream(folder / file, std::ios::binary) << text;
    }
    fs::path folder = fs::temp_directory_path() / ("hd_rule_sets_" + std::to_string(::getpid())) / RuleSetFolderName;
    RuleSetFiles files{folder};  // makes the folder
    // The name "spider" differs from its asset "spider_1suit", since Open looks up the built-in's
    // Name and not the asset.
    std::vector<BuiltInRuleSet> builtIns{{"klondike", Packaged("klondike")}, {"spider", Packaged("spider_1suit")}};
};

TEST_F(Files, AFileWinsOverTheBuiltInOfTheSameNameAndSavedFilesReadBack) {
    ASSERT_TRUE(fs::is_directory(folder));
    auto spider = files.Open("spider", builtIns);
    ASSERT_TRUE(spider.Ok()) << spider.ErrorMessage();
    ASSERT_TRUE(spider.Value());
    EXPECT_EQ(spider.Value()->GameRules.Tableaux.size(), 10u);

    auto edited = *spider.Value();
    // Three tableaux instead of the built-in's ten, so the count alone tells which source the
    // second Open used.
    edited.GameRules.Tableaux.resize(3);
    ASSERT_TRUE(files.Write("spider", edited).Ok());
    auto reopened = files.Open("spider", builtIns);
    ASSERT_TRUE(reopened.Ok()) << reopened.ErrorMessage();
    EXPECT_EQ(reopened.Value()->GameRules.Tableaux.size(), 3u);
    EXPECT_EQ(reopened.Value()->ToJson(), edited.ToJson());

    // Neither a file nor a built-in: nothing, and no error.
    auto none = files.Open("nothing", builtIns);
    // An absent rule set is an Ok result holding an empty optional, which callers must test apart
    // from the error case.
    ASSERT_TRUE(none.Ok());
    EXPECT_FALSE(none.Value());
    EXPECT_EQ(NewRuleSet().GameRules.ColumnsCount(), 0);
}

TEST_F(Files, ABadFileIsAnErrorNamingItAndDoesNotFallBack) {
    // Three ways to be bad: malformed JSON, well-formed JSON with a wrongly typed field, and an
    // empty file.
    for (const char* text : {"{not json", "{\"GameRules\": {\"Suits\": \"many\"}}", ""}) {
        SCOPED_TRACE(text);
        Put("klondike.json", text);
        auto opened = files.Open("klondike", builtIns);
        ASSERT_FALSE(opened.Ok());
        EXPECT_NE(opened.ErrorMessage().find((folder / "klondike.json").string()), std::string::npos)
            << opened.ErrorMessage();
    }
    auto bad = ReadRuleSet("[1,2]", "broken asset");
    ASSERT_FALSE(bad.Ok());
    // A find that may only match at position 0, so the message has to begin with the source name.
    EXPECT_EQ(bad.ErrorMessage().rfind("broken asset: not a rule set", 0), 0u) << bad.ErrorMessage();
}

TEST_F(Files, NamesThatAreNotPlainFileNamesAreRefusedAndTouchNothingOutsideTheFolder) {
    const fs::path outside = folder.parent_path();
    // A valid rule set just outside the folder: "../secret" would load if the name were followed,
    // so the refusal below cannot be mistaken for a missing file.
    std::ofstream(outside / "secret.json", std::ios::binary) << Packaged("klondike");
    const std::string absolute = (outside / "absolute").string();
    // The last name is built with an explicit length of 3, as a plain literal would end at the NUL
    // and become "a".
    for (const std::string& name :
         {std::string("../escape"), std::string("../../outside/escape"), absolute, std::string("sub/name"),
          std::string(".."), std::string("."), std::string(), std::string("../secret"), std::string("a\0b", 3)}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(RuleSetFiles::IsPlainName(name));
        const auto written = files.Write(name, NewRuleSet());
        ASSERT_FALSE(written.Ok());
        EXPECT_EQ(written.ErrorMessage(), "\"" + name + "\": not a plain file name");
        const auto read = files.Open(name, builtIns);
        ASSERT_FALSE(read.Ok());
        EXPECT_EQ(read.ErrorMessage(), "\"" + name + "\": not a plain file name");
    }
    EXPECT_FALSE(fs::exists(outside / "escape.json"));
    EXPECT_FALSE(fs::exists(outside / "absolute.json"));
    // Seen from the folder, "../../outside" is a sibling of the per-process directory, hence one
    // more parent here.
    EXPECT_FALSE(fs::exists(outside.parent_path() / "outside"));
    // Plain names, dots and spaces included, stay usable.
    for (const char* name : {"my rules", "klondike.v2", "..hidden", "a..b"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(RuleSetFiles::IsPlainName(name));
        ASSERT_TRUE(files.Write(name, NewRuleSet()).Ok());
        // The extension is appended, not substituted: "klondike.v2" becomes "klondike.v2.json".
        EXPECT_TRUE(fs::is_regular_file(folder / (std::string(name) + ".json")));
    }
}

TEST_F(Files, TheListHoldsFilesWithoutExtensionThenBuiltInsNotListed) {
    Put("klondike.json", "{}");
    Put("Mine.JSON", "{}");
    Put("notes.txt", "x");
    auto names = RuleSetFiles::List(folder, ".json", builtIns);
    ASSERT_EQ(names.size(), 3u);
    // Directory iteration has no fixed order, so only the two file names are sorted; the built-in
    // must already stand third.
    std::sort(names.begin(), names.begin() + 2);  // the folder's own order
    EXPECT_EQ(names, (std::vector<std::string>{"Mine", "klondike", "spider"}));
    EXPECT_EQ(RuleSetFiles::List(folder, "", {}).size(), 3u);
    EXPECT_TRUE(RuleSetFiles::List(folder / "missing", ".json", {}).empty());
}

}  // namespace
}  // namespace Harrowdeck::Tools
