// Checks the synthesised sounds: every sound id has a playable file, the 16
// foundation cues climb in pitch, and the music loops are long enough to loop.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_clip.h"
#include "game/save/services/audio_manager.h"

namespace {

const std::string SoundDir = HD_SOUND_DIR;

std::shared_ptr<Engine::AudioClip> Load(const std::string& file) {
    std::string error;
    auto clip = Engine::AudioClip::LoadWav(SoundDir + "/" + file, error);
    EXPECT_TRUE(clip) << error;
    return clip;
}

// Pitch estimate: upward zero crossings per second from 0.1 s to 0.2 s
// (after the strike of the mallet has died away).
double Pitch(const Engine::AudioClip& clip) {
    const auto bytes = clip.Bytes();
    const std::size_t data = bytes.size() - clip.Frames() * 2;
    int crossings = 0;
    std::int16_t last = 0;
    const std::size_t from = clip.SampleRate() / 10;
    const std::size_t to = std::min<std::size_t>(clip.Frames(), clip.SampleRate() / 5);
    for (std::size_t i = from; i < to; ++i) {
        const auto s = static_cast<std::int16_t>(bytes[data + 2 * i] | (bytes[data + 2 * i + 1] << 8));
        if (last < 0 && s >= 0) ++crossings;
        last = s;
    }
    return crossings * 10.0;
}

TEST(SoundsTest, EverySoundIdHasAPlayableFile) {
    std::ifstream in(SoundDir + "/index.json");
    ASSERT_TRUE(in);
    const auto index = nlohmann::json::parse(in);
    // Every sound the game plays by its type, and those played by name.
    std::vector<std::string> ids;
    for (std::size_t i = 0; i < Harrowdeck::Core::Data::SoundTypeCount; ++i)
        ids.emplace_back(Harrowdeck::Core::Data::SoundTypeName(static_cast<Harrowdeck::Core::Data::SoundType>(i)));
    for (const char* id : {"rate_us_click", "WidgetCoinsCollect", "WinSound", "TrophySound"}) ids.emplace_back(id);
    for (const auto& id : ids) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(index["sounds"].contains(id));
        const auto clip = Load(index["sounds"][id].get<std::string>());
        ASSERT_TRUE(clip);
        EXPECT_GT(clip->Length(), 0.02);
        EXPECT_LT(clip->Length(), 3.0);
    }
    for (const auto& [name, files] : index["playlists"].items()) {
        SCOPED_TRACE(name);
        const auto clip = Load(files.at(0).get<std::string>());
        ASSERT_TRUE(clip);
        EXPECT_GT(clip->Length(), 5.0);
    }
}

TEST(SoundsTest, FoundationCuesClimbAScale) {
    double previous = 0;
    for (int i = 1; i <= 16; ++i) {
        SCOPED_TRACE(i);
        const auto clip = Load("Foundation" + std::to_string(i) + ".wav");
        ASSERT_TRUE(clip);
        const double pitch = Pitch(*clip);
        EXPECT_GT(pitch, previous * 1.04) << "each cue is at least a semitone above the last";
        previous = pitch;
    }
    EXPECT_NEAR(Pitch(*Load("Foundation1.wav")), 261.6, 15) << "the scale starts at middle C";
    EXPECT_NEAR(Pitch(*Load("Foundation8.wav")), 523.3, 25) << "an octave up after seven steps";
}

}  // namespace
