#include "app/options/options.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace App {
namespace {

std::optional<std::string> Parse(std::vector<const char*> args, Options& options) {
    args.insert(args.begin(), "harrowdeck");
    return ParseOptions(static_cast<int>(args.size()), args.data(), options);
}

TEST(OptionsTest, ValuesAreStoredAndBadOnesRefusedNamingTheOption) {
    struct Case {
        const char* name;
        std::vector<const char*> args;
        const char* error;  // a part of the error, or null when the line parses
    };
    const Case cases[] = {
        {"none", {}, nullptr},
        {"all",
         {"--frames", "0", "--device", "tablet-landscape", "--data-dir", "/d", "--native-config", "/n.json"},
         nullptr},
        {"largest frame count", {"--frames", "10000000"}, nullptr},
        {"frames past the range", {"--frames", "10000001"}, "--frames: \"10000001\""},
        {"frames past a long", {"--frames", "99999999999999999999999"}, "--frames: "},
        {"negative frames", {"--frames", "-1"}, "--frames: "},
        {"frames with a tail", {"--frames", "5x"}, "--frames: "},
        {"empty frames", {"--frames", ""}, "--frames: "},
        {"unknown device", {"--device", "watch"}, "--device: no device profile \"watch\""},
        {"empty data folder", {"--data-dir", ""}, "--data-dir: "},
        {"empty native config", {"--native-config", ""}, "--native-config: "},
        {"missing value", {"--device", "phone-portrait", "--native-config"}, "--native-config needs a value FILE"},
        {"unknown option", {"--fast"}, "unknown option \"--fast\""},
        {"language with country", {"--language", "pt-BR"}, nullptr},
        {"C locale is no language", {"--language", "C"}, "--language: \"C\" is not a language code"},
        {"empty language", {"--language", ""}, "--language: "},
        {"services on a port", {"--services", "http://127.0.0.1:8080"}, nullptr},
        {"services over https with a path", {"--services", "https://example.test/game/"}, nullptr},
        {"services without a scheme", {"--services", "127.0.0.1:8080"}, "--services: \"127.0.0.1:8080\" is not"},
        {"services of another scheme", {"--services", "ftp://host"}, "--services: "},
        {"services without a host", {"--services", "http://"}, "--services: "},
        {"services with a query", {"--services", "http://host/?a=1"}, "--services: "},
        {"the rules editor", {"--start-scene", "GameEditor"}, nullptr},
        {"the rules test scene", {"--start-scene", "TestScene"}, nullptr},
        {"a scene of the game",
         {"--start-scene", "MenuScene"},
         "--start-scene: \"MenuScene\" is not a development scene (GameEditor or TestScene)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Options options;
        const auto error = Parse(c.args, options);
        if (!c.error) {
            EXPECT_FALSE(error) << *error;
        } else {
            ASSERT_TRUE(error);
            EXPECT_NE(error->find(c.error), std::string::npos) << *error;
        }
    }
    Options options;
    ASSERT_FALSE(
        Parse({"--frames", "7", "--device", "tablet-portrait", "--data-dir", "/d", "--native-config", "n"}, options));
    EXPECT_EQ(options.frames, 7);
    EXPECT_EQ(options.device->name, "tablet-portrait");
    EXPECT_EQ(options.dataDir, "/d");
    EXPECT_EQ(options.nativeConfig, "n");
    EXPECT_FALSE(options.language);
    ASSERT_FALSE(Parse({"--language", "de"}, options));
    EXPECT_EQ(options.language, "de");
    EXPECT_FALSE(options.services);
    ASSERT_FALSE(Parse({"--services", "http://127.0.0.1:9"}, options));
    EXPECT_EQ(options.services, "http://127.0.0.1:9");
    EXPECT_FALSE(options.startScene);
    ASSERT_FALSE(Parse({"--start-scene", "GameEditor"}, options));
    EXPECT_EQ(options.startScene, "GameEditor");
    for (const auto& row : OptionTable()) EXPECT_NE(UsageText().find(row.name), std::string::npos);
}

// Runs the built game headless and gives its exit status and error output.
struct Run {
    int status = -1;
    std::string errors;
};

// `limits` are shell commands run before the game starts (ulimit, trap).
Run RunGame(const std::string& arguments, const std::string& limits = "") {
    const std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy sh -c '" + limits +
                                " exec \"$0\" \"$@\"' " + HD_APP_EXECUTABLE " " + arguments + " 2>&1";
    Run run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) run.errors += buffer.data();
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class AppRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        _folder = std::filesystem::temp_directory_path() / ("app_options_test_" + std::to_string(::getpid()));
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
    }
    void TearDown() override { std::filesystem::remove_all(_folder); }
    std::filesystem::path _folder;
};

TEST_F(AppRunTest, DamagedNativeSettingsAreKeptAsideAndTheGameStarts) {
    std::ofstream(_folder / "native_sdk.json") << std::string(100000, '[');
    const auto run = RunGame("--frames 2 --data-dir " + _folder.string());
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_NE(run.errors.find((_folder / "native_sdk.json").string()), std::string::npos) << run.errors;
    EXPECT_TRUE(std::filesystem::exists(_folder / "native_sdk.json.bad"));
    EXPECT_FALSE(std::filesystem::exists(_folder / "native_sdk.json"));
}

TEST_F(AppRunTest, WithNoServicesReachableTheGameRunsItsFramesAndQuits) {
    // The discard port: nothing answers there.
    const auto run = RunGame("--frames 120 --services http://127.0.0.1:9 --data-dir " + _folder.string());
    EXPECT_EQ(run.status, 0) << run.errors;
}

// Started in a development scene, the executable runs that scene instead of the game: the rules editor makes
// its rule-set folder in the data folder, and the last frame is written.
TEST_F(AppRunTest, ADevelopmentSceneRunsInPlaceOfTheGame) {
    for (const char* scene : {"GameEditor", "TestScene"}) {
        SCOPED_TRACE(scene);
        const auto shot = _folder / (std::string(scene) + ".png");
        const auto run = RunGame(std::string("--frames 30 --device tablet-landscape --start-scene ") + scene +
                                 " --screenshot " + shot.string() + " --data-dir " + _folder.string());
        EXPECT_EQ(run.status, 0) << run.errors;
        EXPECT_TRUE(std::filesystem::exists(shot));
        EXPECT_TRUE(std::filesystem::is_directory(_folder / "GameEditorData"));
    }
}

// Two data folders of one parent share nothing: every file a run makes lies in its own data folder.
TEST_F(AppRunTest, EverythingARunWritesLiesInItsDataFolder) {
    for (const char* data : {"one", "two"}) {
        SCOPED_TRACE(data);
        const auto run = RunGame("--frames 30 --services http://127.0.0.1:9 --data-dir " + (_folder / data).string());
        EXPECT_EQ(run.status, 0) << run.errors;
    }
    for (const auto& entry : std::filesystem::directory_iterator(_folder)) {
        const auto name = entry.path().filename().string();
        EXPECT_TRUE(name == "one" || name == "two") << name << " was written beside the data folders";
    }
    // The packaged month packs are among what a run keeps: inside its data folder.
    EXPECT_TRUE(std::filesystem::is_directory(_folder / "one" / "QuillfernData" / "resources" / "ops"));
}

// A data folder that takes no writes (here: every file is full at 0 bytes) is said once, on
// standard error, and so is the preferences' failing write (by the writes on change and the
// quit's flush together); the game still plays its frames and quits normally.
TEST_F(AppRunTest, AFullDataFolderIsSaidOnceAndTheGamePlaysOn) {
    const auto run = RunGame("--frames 30 --services http://127.0.0.1:9 --data-dir " + _folder.string(),
                             "trap \"\" XFSZ; ulimit -f 0;");
    EXPECT_EQ(run.status, 0) << run.errors;
    // The data folder itself is named, not the subfolder the first refused write was in.
    EXPECT_NE(run.errors.find("the data folder " + _folder.string() + " does not take writes"), std::string::npos)
        << run.errors;
    for (const std::string notice : {"does not take writes", "preferences: cannot write"}) {
        SCOPED_TRACE(notice);
        const auto first = run.errors.find(notice);
        EXPECT_NE(first, std::string::npos) << run.errors;
        EXPECT_EQ(run.errors.find(notice, first + 1), std::string::npos) << run.errors;
    }
}

// A data folder so deep that the names of the game's own files in it pass the system's limit on a
// path (4,095 bytes): the preferences' name (at 4,080), and the folder lock's too (at 4,088). No
// file can be there, so none is "kept"; the player hears once that the folder takes no writes,
// naming the folder itself, and the game plays its frames.
TEST_F(AppRunTest, AFolderTooDeepForTheGamesFileNamesIsSaidOnceByItsName) {
    for (const std::size_t length : {4080u, 4088u}) {
        SCOPED_TRACE(length);
        std::string deep = (_folder / std::to_string(length)).string();
        while (deep.size() < length)
            deep += "/" + std::string(std::min<std::size_t>(200, length - deep.size() - 1), 'd');
        ASSERT_EQ(deep.size(), length);
        std::filesystem::create_directories(deep);
        auto run = RunGame("--frames 30 --services http://127.0.0.1:9 --data-dir " + deep);
        // The folder's name, shortened where it is said, keeps the output readable.
        for (auto at = run.errors.find(deep); at != std::string::npos; at = run.errors.find(deep, at))
            run.errors.replace(at, deep.size(), "<folder>");
        EXPECT_EQ(run.status, 0) << run.errors;
        const std::string notice = "harrowdeck: the data folder <folder> does not take writes";
        const auto first = run.errors.find(notice);
        ASSERT_NE(first, std::string::npos) << run.errors;
        EXPECT_EQ(run.errors.find("does not take writes", first + notice.size()), std::string::npos) << run.errors;
        EXPECT_EQ(run.errors.find("is kept"), std::string::npos) << run.errors;
    }
}

TEST_F(AppRunTest, BadCommandLinesAreRefusedNamingTheOptionOrFile) {
    struct Case {
        const char* name;
        std::string arguments;
        int status;
        std::string error;
    };
    const auto missing = (_folder / "missing.json").string();
    const Case cases[] = {
        {"missing native config", "--frames 1 --data-dir " + _folder.string() + " --native-config " + missing, 1,
         missing + " does not exist"},
        {"frames past the range", "--frames 99999999999999999999", 2, "--frames: "},
        {"unknown option", "--frame 3", 2, "unknown option \"--frame\""},
        {"services of another scheme", "--services ftp://127.0.0.1", 2, "--services: "},
        {"a scene that is not a development scene", "--start-scene GameScene", 2, "--start-scene: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto run = RunGame(c.arguments);
        EXPECT_EQ(run.status, c.status) << run.errors;
        EXPECT_NE(run.errors.find(c.error), std::string::npos) << run.errors;
    }
}

}  // namespace
}  // namespace App
