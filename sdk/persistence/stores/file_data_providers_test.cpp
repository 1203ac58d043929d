/*
 * Runs both file stores against real files in a temporary folder, with a persistent and a packaged
 * root set through AppPaths. The encrypted store gets a provider that leaves the text unchanged,
 * so the tests can compare file contents with plain value text. Since the roots are shared by the
 * whole process, the fixture saves them before each test and puts them back afterwards. A store
 * must be built after SetUp has set the roots, because it works out its folder and its read-only
 * state in its constructor.
 */
#include "sdk/persistence/stores/file_data_providers.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/app_paths.h"
#include "sdk/core/exceptions.h"
#include "sdk/persistence/crypto/mock_crypto_provider.h"

namespace Quillfern::DataManagement {
namespace {

class FileStores : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time apart; the folder is then
        // emptied because an earlier run may have left one with the same id.
        _dir = std::filesystem::temp_directory_path() / ("file_stores_" + std::to_string(::getpid()));
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir / "persistent");
        std::filesystem::create_directories(_dir / "packaged");
        _oldPersistent = Engine::AppPaths::PersistentDataPath();
        _oldPackaged = Engine::AppPaths::AppDataPath();
        Engine::AppPaths::Configure((_dir / "persistent").string(), (_dir / "packaged").string());
    }
    void TearDown() override {
        Engine::AppPaths::Configure(_oldPersistent, _oldPackaged);
        std::filesystem::remove_all(_dir);
    }
    static std::string Read(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::shared_ptr<Json::IJsonProvider> _json = std::make_shared<Json::StandardJsonProvider>();
    std::shared_ptr<Crypto::ICryptoProvider> _identity = std::make_shared<Crypto::MockCryptoProvider>();
    std::filesystem::path _dir;
    std::string _oldPersistent, _oldPackaged;
};

TEST_F(FileStores, KeysThatWouldLeaveTheFolderAreRefused) {
    // "a//b" and "./a" would stay inside the folder but are refused too, so "a/b" has no second
    // spelling.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"rules", true}, {"sub/rules", true},  {"", false},     {"/etc/passwd", false},
        {"../x", false}, {"a/../../x", false}, {"a//b", false}, {"./a", false}};
    for (const auto& [key, safe] : cases) {
        SCOPED_TRACE(key);
        EXPECT_EQ(IsSafeStoreKey(key), safe);
    }
    EncryptedFileDataProvider store(_json, _identity, (_dir / "rules").string(), "json");
    EXPECT_THROW(store.SetValue("../escape", 1), Core::ArgumentException);
    FileBinaryDataProvider bytes(FileDataType::GameSave, "cdn");
    EXPECT_FALSE(bytes.SaveData("../../escape", {1}));
}

TEST_F(FileStores, BinaryStoreCreatesSubfoldersAndAnswersFalseForMissingFiles) {
    FileBinaryDataProvider store(FileDataType::OpsSave, "bundles");
    EXPECT_TRUE(store.SaveData("a/b/c.bin", {1, 2, 3}));
    std::optional<std::vector<uint8_t>> data;
    EXPECT_TRUE(store.GetData("a/b/c.bin", data));
    EXPECT_EQ(data, (std::vector<uint8_t>{1, 2, 3}));
    // data still holds the three bytes of the read before, so this also checks that a failed read
    // clears it.
    EXPECT_FALSE(store.GetData("none", data));
    EXPECT_FALSE(data.has_value());
    EXPECT_TRUE(store.RemoveData("a/b/c.bin"));
    EXPECT_TRUE(store.RemoveData("a/b/c.bin"));  // already gone: no error
    EXPECT_THROW(FileBinaryDataProvider(static_cast<FileDataType>(7), "x"), std::invalid_argument);
    try {
        FileBinaryDataProvider(static_cast<FileDataType>(7), "x");
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "There is no save path for type: 7");
    }
}

TEST_F(FileStores, EncryptedFileStoreWithTheIdentityProviderKeepsPlainText) {
    EncryptedFileDataProvider store(_json, _identity, (_dir / "rules").string(), "json");
    // 0.25 is exact in binary, so both the text and the value read back can be compared for
    // equality.
    store.SetValue("speed", 0.25f);
    EXPECT_EQ(Read(_dir / "rules" / "speed.json"), "0.25");
    EXPECT_EQ(store.GetValue("speed", 0.0f), 0.25f);
    EXPECT_EQ(store.GetValue("", 9), 9);
    EXPECT_EQ(store.GetValue("missing", 9), 9);
    EncryptedFileDataProvider bare(_json, _identity, (_dir / "rules").string(), "");
    bare.SetValue("rules", std::string("x"));
    // With an empty extension the key alone is the file name, with no dot added.
    EXPECT_TRUE(std::filesystem::exists(_dir / "rules" / "rules"));
    std::filesystem::create_directories(_dir / "rules" / "sub");
    // The temporary stream closes at the end of the statement, so the file is complete before
    // DeleteAll runs. DeleteAll must leave it, as it lies in a subfolder.
    std::ofstream(_dir / "rules" / "sub" / "kept") << "k";
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("speed"));
    EXPECT_TRUE(std::filesystem::exists(_dir / "rules" / "sub" / "kept"));
}

TEST_F(FileStores, PackagedFolderIsReadOnly) {
    std::ofstream(_dir / "packaged" / "level.json") << "5";
    EncryptedFileDataProvider store(_json, _identity, (_dir / "packaged").string(), "json");
    EXPECT_TRUE(store.IsStreaming());
    store.SetValue("level", 8);
    store.Delete("level");
    store.DeleteAll();
    // 8 would mean that the write went through and 0 that a delete did; 5 shows that both were
    // ignored and that reading still works.
    EXPECT_EQ(store.GetValue("level", 0), 5);
}

}  // namespace
}  // namespace Quillfern::DataManagement
