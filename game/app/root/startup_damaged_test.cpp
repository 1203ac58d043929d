// Start-up over a data folder whose stores were damaged one at a time, each
// in both ways a file is found damaged: cut short, or replaced by other
// bytes. Real services, the stand-in SDK, real storage in a temporary folder.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/preference_store.h"
#include "game/app/root/testing/startup_fixture.h"
#include "game/app/scenes/menu_scene_context.h"
#include "game/save/staged_save_files.h"
#include "nativesdk/notification_tray.h"
#include "sdk/native/storage/wrapper_save_helper.h"

namespace Harrowdeck::App {
namespace {

namespace fs = std::filesystem;
using Scenes = HarrowdeckSceneManager;

class StartupDamagedTest : public Testing::StartupFixture {
protected:
    // The files of each store the app keeps, by store: a record's copies
    // ("<name>_backNN") are one store.
    std::map<std::string, std::vector<fs::path>> Stores() const {
        std::map<std::string, std::vector<fs::path>> stores;
        for (const auto& entry : fs::recursive_directory_iterator(Folder)) {
            if (!entry.is_regular_file()) continue;
            const fs::path relative = fs::relative(entry.path(), Folder);
            std::string name = relative.string();
            const auto back = name.rfind("_back");
            if (back != std::string::npos) name = name.substr(0, back);
            stores[name].push_back(entry.path());
        }
        return stores;
    }
    // A first start that finishes the tutorial and reaches the menu, then stops; `events` is how
    // many analytics events it sent.
    void FirstStartToTheMenu(std::size_t& events) {
        StartApp();
        ASSERT_TRUE(RunUntilSecondPhase());
        Session().Tutorial.FinishTutorial();
        ASSERT_TRUE(RunUntil([] { return MenuSceneContext::Current() != nullptr; }));
        events = Events().size();
        StopApp();
    }
    std::size_t Reports() const {
        const auto events = Events();
        return static_cast<std::size_t>(std::count_if(
            events.begin(), events.end(), [](const auto& e) { return e.first == "game_handled_exception"; }));
    }
};

// Each store alone, cut short and then replaced by other bytes: the start
// reaches the menu (the tutorial's record aside: its loss makes a new player,
// whom the tutorial game greets), reports what it dropped, and every other
// store keeps its files and what the player had in them (the game in
// progress among them).
TEST_F(StartupDamagedTest, EachStoreCutShortOrReplacedAloneIsReportedAndTheRestIsKept) {
    StartApp();
    ASSERT_TRUE(RunUntilSecondPhase());
    Session().Tutorial.FinishTutorial();
    ASSERT_TRUE(RunUntil([] { return MenuSceneContext::Current() != nullptr; }));
    MenuSceneContext::Current()->StartNewDefaultModeGame(MenuSceneContext::MainScreenPlacement);
    ASSERT_TRUE(RunUntilScene(Scenes::GameScene));
    auto game = Session().Manager->Game();
    ASSERT_NE(game, nullptr);
    const std::string saveKey = game->SaveKey;
    game->GameWasStarted = true;
    game->Stats.MovesCount = 7;
    Session().Saves.SaveGame(*game);
    auto reportsBefore = Reports();
    StopApp();

    // The stand-in SDK's own logs and the device's notifications are not the app's stores.
    auto stores = Stores();
    std::erase_if(stores, [](const auto& store) {
        return store.first.ends_with(".jsonl") || store.first == NativeSdk::NotificationTray::FileName;
    });
    // The preference file, when the run kept anything there.
    const fs::path preferences = Engine::PreferenceStore::FilePath();
    if (fs::exists(preferences)) stores["preferences"] = {preferences};
    ASSERT_TRUE(stores.count("data/save/" + saveKey)) << "the game in progress has no file";
    const fs::path pristine = fs::temp_directory_path() / ("hd_pristine_" + std::to_string(::getpid()));
    fs::remove_all(pristine);
    fs::create_directories(pristine);
    fs::copy(Folder, pristine / "folder", fs::copy_options::recursive);
    if (fs::exists(preferences)) fs::copy_file(preferences, pristine / "preferences.json");

    // A start over the untouched folder gives the reports every start sends.
    const auto baseline = [&] {
        StartApp();
        EXPECT_TRUE(RunUntil([] { return MenuSceneContext::Current() != nullptr; }));
        const auto count = Reports() - reportsBefore;
        reportsBefore = Reports();
        StopApp();
        return count;
    };
    const std::size_t everyStart = baseline();
    // Stores this start does not read, so their damage is met (and reported) later: the level
    // package's copy when a level is dealt, the days in a row on the next day's start, the
    // content cache when it is asked.
    // And the older versions' all-time score, which the migrations give a fresh install and the
    // high-score keeper folds into its record in that same start: no later start reads it, so its
    // damage costs nothing and is never met.
    const std::vector<std::string> unread = {"data/KlondikeLevels.qfr", "data/save/retention_days_played_in_a_row",
                                             "data/vexa_cache/migrated_to_binary.qfm", "data/save/highscoreAllTime"};
    for (const bool cut : {true, false}) {
        for (const auto& [name, files] : stores) {
            SCOPED_TRACE(name + (cut ? " cut short" : " replaced"));
            // The stand-in's logs go on across the launches.
            for (const char* log : {"native_analytics.jsonl", "native_metrics.jsonl"})
                fs::copy_file(Folder / log, pristine / log, fs::copy_options::overwrite_existing);
            fs::remove_all(Folder);
            fs::copy(pristine / "folder", Folder, fs::copy_options::recursive);
            for (const char* log : {"native_analytics.jsonl", "native_metrics.jsonl"})
                fs::copy_file(pristine / log, Folder / log, fs::copy_options::overwrite_existing);
            fs::remove(preferences);
            if (fs::exists(pristine / "preferences.json"))
                fs::copy_file(pristine / "preferences.json", preferences, fs::copy_options::overwrite_existing);
            for (const auto& file : files) {
                std::string bytes;
                {
                    std::ifstream in(file, std::ios::binary);
                    bytes.assign(std::istreambuf_iterator<char>(in), {});
                }
                std::ofstream out(file, std::ios::binary | std::ios::trunc);
                out << (cut ? bytes.substr(0, bytes.size() / 2) : std::string("\x01garbage\xff not a store"));
            }
            Engine::PreferenceStore::UseFile(preferences.string());
            StartApp();
            ASSERT_TRUE(RunUntilSecondPhase());
            ASSERT_TRUE(RunUntil([this] { return !scenes.empty() && scenes.back() != Scenes::LoadingScene; }));
            const bool newPlayer = name == "data/save/tutorial_data_key";
            EXPECT_EQ(scenes.back(), newPlayer ? Scenes::GameScene : Scenes::MenuScene);
            if (std::find(unread.begin(), unread.end(), name) == unread.end()) {
                EXPECT_GT(Reports() - reportsBefore, everyStart) << "the damage was not reported";
            }
            if (name != "data/save/" + saveKey && !newPlayer) {
                const auto save = Session().Saves.GetSave(saveKey);
                EXPECT_TRUE(save.has_value() && save->Stats.MovesCount == 7) << "the game was lost";
            }
            for (const auto& [other, otherFiles] : stores) {
                if (other == name) continue;
                bool kept = false;
                for (const auto& file : otherFiles) kept = kept || fs::exists(file);
                EXPECT_TRUE(kept) << other << " was dropped";
            }
            reportsBefore = Reports();
            StopApp();
        }
    }
    fs::remove_all(pristine);
}

// A slot of the native wrappers' store that is a folder (damage from outside) in place of the
// install date and of the purchases: every start used to die reading the install date. The
// start reaches the menu, the controller answers its ids, and each slot is reported once.
TEST_F(StartupDamagedTest, WrapperSlotsThatAreFoldersAreReportedAndTheStartGoesOn) {
    std::size_t before = 0;
    ASSERT_NO_FATAL_FAILURE(FirstStartToTheMenu(before));

    const fs::path wrappers = Quillfern::Native::WrapperSaveHelper::RootFolder();
    for (const char* key : {"install_date", "consumed_products"}) {
        fs::remove_all(wrappers / key);
        fs::create_directories(wrappers / key / "0.bytes" / "inner");
    }
    StartApp();
    ASSERT_TRUE(RunUntil([] { return MenuSceneContext::Current() != nullptr; }));
    const auto events = Events();
    for (const char* key : {"install_date", "consumed_products"}) {
        SCOPED_TRACE(key);
        const std::string object = std::string(R"("object":")") + key + R"(/0.bytes")";
        int reports = 0;
        for (std::size_t i = before; i < events.size(); ++i) {
            reports += events[i].first == "game_handled_exception" &&
                       events[i].second.find(R"("reason":"read_exception")") != std::string::npos &&
                       events[i].second.find(object) != std::string::npos;
        }
        EXPECT_EQ(reports, 1);
    }
    // The install date went to the slot after the folder, and the next start keeps it instead
    // of taking today's again.
    Engine::DateTime installed;
    ASSERT_TRUE(Quillfern::Native::WrapperSaveHelper(0).TryToRead("install_date", installed));
    EXPECT_TRUE(fs::is_regular_file(wrappers / "install_date" / "1.bytes"));
    StopApp();
    StartApp();
    ASSERT_TRUE(RunUntil([] { return MenuSceneContext::Current() != nullptr; }));
    Engine::DateTime again;
    ASSERT_TRUE(Quillfern::Native::WrapperSaveHelper(0).TryToRead("install_date", again));
    EXPECT_EQ(again.Ticks(), installed.Ticks());
    for (const auto& [id, json] : Events()) {
        EXPECT_FALSE(json.find("write_exception") != std::string::npos &&
                     json.find("install_date") != std::string::npos)
            << json;
    }
}

// The journal of a save the process was killed in, left over in a form that does not decode: the
// start drops it, and the save files report it to the app's analytics.
TEST_F(StartupDamagedTest, AJournalThatDoesNotDecodeIsDroppedAndReportedToTheAnalytics) {
    std::size_t before = 0;
    ASSERT_NO_FATAL_FAILURE(FirstStartToTheMenu(before));

    // A record's copies under the journal's name: files the store reads, holding no journal.
    const fs::path save = Folder / "data" / "save";
    const std::string record = "tutorial_data_key";
    const auto journals = [&] {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(save))
            if (entry.path().filename().string().starts_with(Core::Data::StagedSaveFiles::JournalName))
                found.push_back(entry.path());
        return found;
    };
    for (const auto& entry : fs::directory_iterator(save)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(record + "_back"))
            fs::copy_file(entry.path(), save / (Core::Data::StagedSaveFiles::JournalName + name.substr(record.size())));
    }
    ASSERT_FALSE(journals().empty());

    StartApp();
    ASSERT_TRUE(RunUntil([] { return MenuSceneContext::Current() != nullptr; }));
    const auto events = Events();
    int reports = 0;
    for (std::size_t i = before; i < events.size(); ++i) {
        reports += events[i].first == "game_handled_exception" &&
                   events[i].second.find(R"("object":"StagedSaveFiles.Replay")") != std::string::npos;
    }
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(journals().empty());
    StopApp();
}

}  // namespace
}  // namespace Harrowdeck::App
