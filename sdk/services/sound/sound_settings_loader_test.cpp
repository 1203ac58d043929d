/*
 * Checks the settings loader against the packaged asset, against broken or incomplete JSON, and
 * against a WAV file written byte by byte. The packaged asset is first loaded with a finder that
 * accepts every name, so that part needs no sound files. When the build folder holds synthesised
 * sounds, the asset is loaded again with the real WavFolder finder.
 */
#include "sdk/services/sound/sound_settings_loader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <set>

#include <nlohmann/json.hpp>
#include "hd_source_dir.h"

namespace Quillfern::SoundEngine {
namespace {

namespace fs = std::filesystem;

TEST(SoundSettingsLoader, PackagedSettingsGiveEverySoundAClip) {
    std::set<std::string> asked;
    std::vector<std::string> missing;
    std::string error;
    const auto settings = SoundSettingsLoader::Load(
        fs::path(HD_SOURCE_DIR) / "data/sound/sound_settings.json",
        [&](const std::string& name) {
            asked.insert(name);
            return std::make_shared<AudioClip>(AudioClip{name, 1, ""});
        },
        missing, error);
    ASSERT_NE(settings, nullptr) << error;
    EXPECT_EQ(settings->Priority(), 127);
    std::set<std::string> ids;
    for (const auto& s : settings->SoundsModels()) {
        SCOPED_TRACE(s.Id);
        // insert reports false for an id seen before, so a duplicate sound id fails here under its
        // own trace.
        EXPECT_TRUE(ids.insert(s.Id).second);
        EXPECT_FALSE(s.AudioClipModels.empty());
        for (const auto& c : s.AudioClipModels) EXPECT_LE(c.MinPitch, c.MaxPitch);
    }
    EXPECT_TRUE(ids.contains("ButtonClick"));
    EXPECT_TRUE(ids.contains("Foundation16"));
    EXPECT_EQ(settings->Playlists().size(), 2u);
    // Where the synthesised sounds were built, every clip is one of them and every sound has a model.
    const fs::path sounds = fs::path(HD_BUILD_DIR) / "data/sounds";
    // The index is there only when the sounds were built; without it the rest of the test is
    // skipped and still passes.
    if (fs::exists(sounds / "index.json")) {
        std::ifstream in(sounds / "index.json");
        const auto index = nlohmann::json::parse(in);
        for (const auto& [id, _] : index.at("sounds").items()) EXPECT_TRUE(ids.contains(id)) << id;
        std::vector<std::string> absent;
        // Only the list of absent clips matters in this second load, so the returned settings are
        // dropped.
        SoundSettingsLoader::Load(fs::path(HD_SOURCE_DIR) / "data/sound/sound_settings.json",
                                  SoundSettingsLoader::WavFolder(sounds), absent, error);
        // The streamed text is evaluated only when the expectation fails, so front() is not called
        // on an empty list.
        EXPECT_TRUE(absent.empty()) << absent.front();
    }
}

TEST(SoundSettingsLoader, BadFilesAndMissingClips) {
    std::vector<std::string> missing;
    std::string error;
    EXPECT_EQ(SoundSettingsLoader::Parse("{", nullptr, missing, error), nullptr);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(SoundSettingsLoader::Parse(R"({"Priority":300})", nullptr, missing, error), nullptr);
    // A finder that returns null leaves the sound in place with an empty clip list. The exact
    // comparison of missing below also shows that the two failed parses added no names.
    const auto settings = SoundSettingsLoader::Parse(R"({"Sounds":[{"Id":"a","Clips":[{"Clip":"gone"}]}]})",
                                                     [](const std::string&) { return nullptr; }, missing, error);
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->SoundsModels()[0].AudioClipModels.empty());
    EXPECT_EQ(missing, (std::vector<std::string>{"gone"}));
}

TEST(SoundSettingsLoader, WavLengthFromTheHeader) {
    // The process id keeps test runs at the same time from writing the same file.
    const fs::path file = fs::temp_directory_path() / ("clip_" + std::to_string(::getpid()) + ".wav");
    {
        // 22050 Hz mono 16-bit: 44100 bytes a second; 11025 bytes of data is 0.25 s.
        std::ofstream out(file, std::ios::binary);
        // Writes the integer in host byte order, which matches the WAV layout on a little-endian
        // machine.
        auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        out.write("RIFF", 4);
        // The size after "RIFF" counts what follows it: 4 for "WAVE", 24 for the format chunk with
        // its head, 8 for the data head, then the samples. That makes 36 + 11025.
        u32(36 + 11025);
        out.write("WAVEfmt ", 8);
        u32(16);
        // The format fields in order are PCM, one channel, sample rate, byte rate, bytes per frame
        // and bits per sample. 22050 frames of 2 bytes give the 44100 that the reader divides by.
        u16(1);
        u16(1);
        u32(22050);
        u32(44100);
        u16(2);
        u16(16);
        out.write("data", 4);
        u32(11025);
        out.write(std::string(11025, '\0').data(), 11025);
    }
    EXPECT_DOUBLE_EQ(SoundSettingsLoader::WavLengthSeconds(file), 0.25);
    // WavFolder appends ".wav" itself, so it is given the stem. The block above has closed the
    // stream by now, so the whole file is on disk.
    const auto clip = SoundSettingsLoader::WavFolder(file.parent_path())(file.stem().string());
    ASSERT_NE(clip, nullptr);
    EXPECT_DOUBLE_EQ(clip->LengthSeconds, 0.25);
    EXPECT_EQ(SoundSettingsLoader::WavFolder(file.parent_path())("no_such_clip"), nullptr);
    fs::remove(file);
}

}  // namespace
}  // namespace Quillfern::SoundEngine
