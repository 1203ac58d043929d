/*
 * Takes one source of EngineAudioBackend through start, mute, natural end, looping and stop, on an
 * engine system with a silent backend. Time moves by the seconds given to system.Update, so the
 * test does not wait for the sound.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "sdk/services/sound/sound_settings_loader.h"

namespace Quillfern::SoundEngine {
namespace {

TEST(EngineAudioBackend, SourcesPlayTheirClipOnTheEngineSystem) {
    // The process id keeps test processes running side by side from sharing a folder.
    const auto dir = std::filesystem::temp_directory_path() / ("engine_audio_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::vector<std::int16_t> samples(11025, 0);  // 0.5 s at 22050 Hz
    const auto bytes = Engine::EncodeWav(samples, 22050, 1);
    std::ofstream(dir / "beep.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

    Engine::AudioSystem system(std::make_unique<Engine::SilentAudioBackend>());
    EngineAudioBackend backend(system);
    const auto clip = SoundSettingsLoader::WavFolder(dir)("beep");
    ASSERT_NE(clip, nullptr);
    EXPECT_DOUBLE_EQ(clip->LengthSeconds, 0.5);
    auto source = backend.CreateSource();
    source->SetClip(clip);
    source->SetVolume(0.5f);
    source->PlayDelayed(0);
    EXPECT_TRUE(source->IsPlaying());
    source->SetMute(true);
    EXPECT_TRUE(source->Mute());
    system.Update(0.3);
    EXPECT_TRUE(source->IsPlaying());
    // 0.3 + 0.3 = 0.6 s is past the 0.5 s clip, so the source has ended without a Stop.
    system.Update(0.3);
    EXPECT_FALSE(source->IsPlaying());
    source->SetLoop(true);
    source->PlayDelayed(0);
    // Four clip lengths in one step: without the loop the source would have ended.
    system.Update(2);
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace Quillfern::SoundEngine
