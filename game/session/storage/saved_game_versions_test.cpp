// Every saved-game version reads from the bytes an earlier build wrote and
// writes them back unchanged: the current record file, and the two older
// forms the preference store still holds (the 1.0 record under the save
// key and the 1.5.2 one under "klondike").

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "game/save/data_provider_wrapper.h"
#include "game/save/migrations/legacy_records.h"
#include "game/save/testing/memory_save_files.h"
#include "game/save/testing/preferences_sandbox.h"
#include "game/session/storage/data_provider_game_save_store.h"
#include "hd_source_dir.h"

namespace Harrowdeck::Session {
namespace {

using Bytes = std::vector<std::uint8_t>;

std::string TestData(const std::string& name) {
    return std::string(HD_SOURCE_DIR) + "/game/session/storage/testdata/" + name;
}

Bytes ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Bytes AsBytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// What one version's struct read, and the bytes it wrote back.
struct RoundTrip {
    std::int32_t Level = -1;
    Bytes Written;
};

class SavedGameVersionsTest : public ::testing::Test {
public:
    // The record file under "Random", read by the game's save store and
    // written again.
    RoundTrip ThroughRecordFile(const Bytes& bytes) {
        files.Write("/save/Random", bytes);
        DataProviderGameSaveStore store(provider);
        GameSave save;
        EXPECT_EQ(store.TryGet("Random", save), IGameSaveStore::Source::File);
        EXPECT_EQ(save.Progress, 0.375f);
        files.Files.clear();
        store.Set("Random", save);
        return {save.LevelNumber, files.Files["/save/Random"].front()};
    }

    // A preference text under `key`, read as T and written again.
    template <typename T>
    RoundTrip ThroughPreference(const std::string& key, const Bytes& bytes) {
        prefs.Set(key, std::string(bytes.begin(), bytes.end()));
        const auto save = provider.LegacyStore().TryGetValue<T>(key);
        if (!save) return {};
        prefs.Delete(key);
        provider.SetValue(key, *save);
        return {save->LevelNumber, AsBytes(prefs.Get(key))};
    }

    Core::Data::Testing::MemorySaveFiles files;
    Core::Data::Testing::PreferencesSandbox prefs;
    Core::Data::DataProviderWrapper provider{files, "/save"};
};

TEST_F(SavedGameVersionsTest, EachVersionWritesBackTheBytesItWasReadFrom) {
    struct Version {
        const char* file;
        std::int32_t level;
        std::function<RoundTrip(SavedGameVersionsTest&, const Bytes&)> roundTrip;
    };
    const Version versions[] = {
        {"game_save.bin", 17, [](auto& t, const Bytes& b) { return t.ThroughRecordFile(b); }},
        {"game_save_10.json", 4,
         [](auto& t, const Bytes& b) { return t.template ThroughPreference<Core::GameSave_10>("Random", b); }},
        {"game_save_v1_5_2.json", 9,
         [](auto& t, const Bytes& b) {
             return t.template ThroughPreference<Migration::GameSave_v1_5_2>("klondike", b);
         }},
    };
    for (const auto& v : versions) {
        SCOPED_TRACE(v.file);
        const Bytes before = ReadFile(TestData(v.file));
        ASSERT_FALSE(before.empty());
        const RoundTrip back = v.roundTrip(*this, before);
        EXPECT_EQ(back.Level, v.level);
        EXPECT_EQ(back.Written, before);
    }
}

}  // namespace
}  // namespace Harrowdeck::Session
