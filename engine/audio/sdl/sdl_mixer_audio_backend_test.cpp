#include "engine/audio/sdl/sdl_mixer_audio_backend.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/audio_system.h"

namespace Engine {
namespace {

// Runs on SDL's dummy audio driver: no sound hardware.
TEST(SdlMixerAudioBackendTest, PlaysPitchedLoopsAndStopsOnTheDummyDevice) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    auto backend = SdlMixerAudioBackend::Create(8, error);
    ASSERT_TRUE(backend) << error;
    AudioSystem audio(std::move(backend), 8);
    std::vector<std::int16_t> samples(22050, 500);
    const auto clip = AudioClip::DecodeWav(EncodeWav(samples, 22050, 1), "tone", error);
    ASSERT_TRUE(clip);
    const VoiceHandle loop = audio.Play(clip, {.pitch = 1.5f, .loop = true});
    ASSERT_NE(loop, 0u);
    EXPECT_TRUE(audio.IsPlaying(loop));
    audio.Pause(loop);
    EXPECT_FALSE(audio.IsPlaying(loop));
    audio.Resume(loop);
    audio.Update(0.016);
    EXPECT_TRUE(audio.IsPlaying(loop));
    audio.Stop(loop);
    EXPECT_FALSE(audio.IsAlive(loop));
}

}  // namespace
}  // namespace Engine
