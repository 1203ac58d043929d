#include "engine/audio/sdl/sdl_mixer_audio_backend.h"

#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <thread>

#include "engine/audio/audio_system.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;

// The tests run on SDL's dummy audio driver: no sound hardware, but a device
// thread that mixes in real time like a real one.
std::unique_ptr<SdlMixerAudioBackend> DummyDevice(double restAfterSilence, std::string& error) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    return SdlMixerAudioBackend::Create(8, error, restAfterSilence);
}

std::shared_ptr<const AudioClip> Tone(int samples, std::string& error) {
    return AudioClip::DecodeWav(EncodeWav(std::vector<std::int16_t>(samples, 500), 22050, 1), "tone", error);
}

// Runs frames (Update with the real time passed) until `done` or two seconds have gone.
bool FramesUntil(AudioSystem& audio, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 2s;
    auto last = std::chrono::steady_clock::now();
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(5ms);
        const auto now = std::chrono::steady_clock::now();
        audio.Update(std::chrono::duration<double>(now - last).count());
        last = now;
    }
    return true;
}

// A device resting after `restAfterSilence` under an AudioSystem, and a tone of `samples` at 22050 Hz.
class RestingDevice : public ::testing::Test {
protected:
    void Open(double restAfterSilence, int samples) {
        std::string error;
        auto owned = DummyDevice(restAfterSilence, error);
        ASSERT_TRUE(owned) << error;
        device = owned.get();
        audio = std::make_unique<AudioSystem>(std::move(owned), 8);
        clip = Tone(samples, error);
        ASSERT_TRUE(clip) << error;
    }
    SdlMixerAudioBackend* device = nullptr;
    std::unique_ptr<AudioSystem> audio;
    std::shared_ptr<const AudioClip> clip;
};

// The frames the device mixed that were not silent, counted after all channels are mixed.
std::atomic<int> g_soundingFrames{0};
void CountSounding(void*, Uint8* stream, int bytes) {
    const auto* samples = reinterpret_cast<const std::int16_t*>(stream);
    for (int i = 0; i + 1 < bytes / 2; i += 2)
        if (samples[i] != 0 || samples[i + 1] != 0) ++g_soundingFrames;
}

TEST(SdlMixerAudioBackendTest, PlaysPitchedLoopsAndStopsOnTheDummyDevice) {
    std::string error;
    auto backend = DummyDevice(SdlMixerAudioBackend::DefaultRestAfterSilence, error);
    ASSERT_TRUE(backend) << error;
    AudioSystem audio(std::move(backend), 8);
    const auto clip = Tone(22050, error);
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

// A device left silent rests (its thread ends); the next sound opens it again
// and is mixed whole, from its first sample, as the same sound was before.
TEST_F(RestingDevice, RestsWhenSilentAndPlaysTheNextSoundWhole) {
    ASSERT_NO_FATAL_FAILURE(Open(0.05, 2205));  // 0.1 s
    Mix_SetPostMix(CountSounding, nullptr);

    auto playWhole = [&] {
        g_soundingFrames = 0;
        const VoiceHandle voice = audio->Play(clip);
        EXPECT_NE(voice, 0u);
        EXPECT_TRUE(device->DeviceOpen());
        EXPECT_TRUE(FramesUntil(*audio, [&] { return !audio->IsAlive(voice); }));
        std::this_thread::sleep_for(60ms);  // the buffer mixed last is counted
        return g_soundingFrames.load();
    };
    const int awake = playWhole();
    EXPECT_NEAR(awake, 4410, 4410 * 0.02) << "0.1 s at the device's 44100 frames a second";
    ASSERT_TRUE(FramesUntil(*audio, [&] { return !device->DeviceOpen(); })) << "the silent device should rest";

    Mix_SetPostMix(CountSounding, nullptr);
    EXPECT_EQ(playWhole(), awake) << "the sound after a rest should lose no samples";
    Mix_SetPostMix(nullptr, nullptr);
}

// A looping or paused voice holds the device open however long it lasts.
TEST_F(RestingDevice, LoopsAndPausedVoicesKeepTheDeviceOpen) {
    ASSERT_NO_FATAL_FAILURE(Open(0.02, 441));  // 0.02 s
    struct Case {
        const char* name;
        bool loop;
        bool pause;
    };
    for (const Case& c : {Case{"loop", true, false}, Case{"paused", false, true}, Case{"paused loop", true, true}}) {
        SCOPED_TRACE(c.name);
        const VoiceHandle voice = audio->Play(clip, {.loop = c.loop});
        ASSERT_NE(voice, 0u);
        if (c.pause) audio->Pause(voice);
        EXPECT_EQ(device->TimeUntilDue(), std::numeric_limits<double>::infinity());
        const auto until = std::chrono::steady_clock::now() + 150ms;
        FramesUntil(*audio, [&] { return std::chrono::steady_clock::now() > until; });
        EXPECT_TRUE(device->DeviceOpen());
        EXPECT_TRUE(audio->IsAlive(voice));
        audio->Resume(voice);
        EXPECT_TRUE(audio->IsPlaying(voice));
        audio->Stop(voice);
        EXPECT_TRUE(FramesUntil(*audio, [&] { return !device->DeviceOpen(); }));
    }
}

// The loop is woken for the rest: at a sound's end, then after the rest delay,
// and not at all once the device rests.
TEST_F(RestingDevice, AsksForAFrameToRestTheDevice) {
    ASSERT_NO_FATAL_FAILURE(Open(0.5, 11025));  // 0.5 s
    const VoiceHandle voice = audio->Play(clip);
    ASSERT_NE(voice, 0u);
    EXPECT_NEAR(audio->TimeUntilDue(), 0.5, 0.1) << "at the sound's end";
    ASSERT_TRUE(FramesUntil(*audio, [&] { return !audio->IsAlive(voice); }));
    EXPECT_LE(audio->TimeUntilDue(), 0.5);
    audio->Update(0);  // a frame that sees the silence
    EXPECT_NEAR(audio->TimeUntilDue(), 0.5, 0.1) << "the rest delay after silence began";
    ASSERT_TRUE(FramesUntil(*audio, [&] { return !device->DeviceOpen(); }));
    EXPECT_EQ(audio->TimeUntilDue(), std::numeric_limits<double>::infinity());
}

}  // namespace
}  // namespace Engine
