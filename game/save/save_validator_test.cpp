/*
 * Checks the continue decisions against a table of saves and run states, then the debug helpers on
 * saves built by hand. The validator gets lambdas in place of the real providers, so no storage is
 * involved there. The export test does write files, into a temporary folder, and its steps build
 * on each other: each one relies on the file or the save left by the step before.
 */
#include "game/save/save_validator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/platform/testing/full_disk.h"
#include "engine/platform/testing/temp_dir.h"
#include "game/save/records/record_json.h"

namespace Harrowdeck::Utils {
namespace {

using Core::GameMode;
using Core::Data::GameSave;

// One row: the inputs the lambdas hand out, then the two answers expected after Validate.
struct Case {
    const char* name;
    GameMode defaultMode;
    std::optional<GameSave> save;
    std::int32_t stage;
    bool finished;
    bool valid;
    bool nextStage;
};

// Sets only the three fields the validity check looks at; the rest keep their defaults.
GameSave Save(GameMode mode, bool started, std::int32_t result) {
    GameSave save;
    save.GameModeInt = static_cast<std::int32_t>(mode);
    save.GameWasStarted = started;
    save.ResultInt = result;
    return save;
}

TEST(SaveValidator, DecidesFromTheRandomSaveAndTheRunState) {
    // Rows expected to be valid pass result 0, so the table also relies on NoResult being 0. The
    // last row has a finished run at stage 1, which would give false by itself, so its true can
    // come only from the valid save.
    const Case cases[] = {
        {"no save, random", GameMode::Random, std::nullopt, 3, false, false, false},
        {"no save, run at stage 2", GameMode::HighScore, std::nullopt, 2, false, false, true},
        {"no save, run at stage 1", GameMode::HighScore, std::nullopt, 1, false, false, false},
        {"no save, finished run", GameMode::HighScore, std::nullopt, 5, true, false, false},
        {"started random save", GameMode::Random, Save(GameMode::Random, true, 0), 0, false, true, false},
        {"mode differs", GameMode::HighScore, Save(GameMode::Random, true, 0), 0, false, false, false},
        {"won save", GameMode::Random, Save(GameMode::Random, true, 1), 0, false, false, false},
        {"never started", GameMode::Random, Save(GameMode::Random, false, 0), 0, false, false, false},
        {"valid save wins over a finished run", GameMode::HighScore, Save(GameMode::HighScore, true, 0), 1, true, true,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string askedKey;
        // The initializers must follow the member order of Sources. The lambdas capture the row
        // and askedKey by reference, which holds because the validator dies with the same
        // iteration.
        SaveValidator validator({[&] { return c.defaultMode; }, [&] { return c.stage; }, [&] { return c.finished; },
                                 [] { return std::string("Random"); },
                                 [&](const std::string& key) {
                                     askedKey = key;
                                     return c.save;
                                 }});
        // Before the first Validate the answer must be no, even for rows whose save is valid.
        EXPECT_FALSE(validator.IsSaveValid());
        validator.Validate();
        EXPECT_EQ(askedKey, "Random");
        EXPECT_EQ(validator.IsSaveValid(), c.valid);
        EXPECT_EQ(validator.IsNextStageHighscoreSaveExist(), c.nextStage);
    }
}

TEST(SaveUnloader, CompletesAHandMadeSaveAndKeepsItsDeal) {
    GameSave save;
    // Cards and moves stand for the deal that must survive; the scores are there to be cleared.
    save.Cards = {1, 2, 3};
    save.Moves.resize(2);
    save.AppliedScores = {5, 6};
    SaveUnloader::AddMissingFieldsToSave(save, true);
    EXPECT_TRUE(save.GameWasStarted);
    EXPECT_TRUE(save.StartEventSent);
    EXPECT_TRUE(save.AppliedScores.empty());
    EXPECT_EQ(save.SaveKey, "Random");
    EXPECT_EQ(save.GameModeInt, static_cast<std::int32_t>(GameMode::HighScore));
    EXPECT_TRUE(save.Stats.has_value());
    EXPECT_EQ(save.Cards.size(), 3u);
    EXPECT_EQ(save.Moves.size(), 2u);
    // A second pass over the completed save must switch the mode back, so the mode follows the
    // argument and not what the save already holds.
    SaveUnloader::AddMissingFieldsToSave(save, false);
    EXPECT_EQ(save.GameModeInt, static_cast<std::int32_t>(GameMode::Random));
}

TEST(SaveUnloader, ExportsTheSaveAsJsonInsideTheDataFolder) {
    const Engine::Testing::TempDir folder("hd_save_unloader");
    const auto& dir = folder.Path();
    GameSave save;
    save.SaveKey = "Random";
    save.LevelNumber = 17;
    ASSERT_TRUE(SaveUnloader::Unload(save, dir.string()));
    save.LevelNumber = 18;
    // The changed level number shows which of the two exports the file holds.
    ASSERT_TRUE(SaveUnloader::Unload(save, dir.string()));  // overwrites
    std::ifstream in(dir / "Random_unloaded.json");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(nlohmann::json::parse(text.str()).get<GameSave>().LevelNumber, 18);

    // An export that does not fit on the disk fails and leaves the one before it whole.
    save.GameStartPlacement.assign(8192, 'p');
    {
        // The 8192 characters added to the save push its JSON well past the old text's size plus
        // 64, so this export cannot fit. The block ends the limit before the last export, which
        // writes the same large save and must succeed.
        const Engine::Testing::FullDisk full(text.str().size() + 64);
        EXPECT_FALSE(SaveUnloader::Unload(save, dir.string()));
    }
    // Opened anew, because the first stream has already been read to its end.
    std::ifstream again(dir / "Random_unloaded.json");
    std::stringstream kept;
    kept << again.rdbuf();
    EXPECT_EQ(kept.str(), text.str());

    save.SaveKey = "../escape";
    ASSERT_TRUE(SaveUnloader::Unload(save, dir.string()));
    // Only the slash is escaped; the dots stay, and without a separator they are an ordinary part
    // of the name.
    EXPECT_TRUE(std::filesystem::exists(dir / "..%2Fescape_unloaded.json"));
}

}  // namespace
}  // namespace Harrowdeck::Utils
