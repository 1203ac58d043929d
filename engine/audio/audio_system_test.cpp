/*
 * Drives the voice system on a silent backend by passing made-up frame times to Update, so seconds
 * of sound are checked without waiting. Expectations look from both sides: through the handle at
 * the system, and through the channel index at the backend. A separate test feeds whole and
 * damaged WAV images to the clip parser, from memory and from temporary files.
 */
#include "engine/audio/audio_system.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace Engine {
namespace {

// Builds a mono clip of constant samples by encoding and decoding it, so each voice test also
// relies on that round trip. EXPECT is used because ASSERT cannot return from a function with a
// result.
std::shared_ptr<AudioClip> Tone(double seconds, int rate = 8000) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * rate), 1000);
    std::string error;
    auto clip = AudioClip::DecodeWav(EncodeWav(samples, rate, 1), "tone", error);
    EXPECT_TRUE(clip) << error;
    return clip;
}

class AudioFixture : public testing::Test {
protected:
    AudioFixture() {
        auto b = std::make_unique<SilentAudioBackend>();
        // The plain pointer is taken before ownership moves into the system, and is valid only
        // while audio lives.
        backend = b.get();
        audio = std::make_unique<AudioSystem>(std::move(b), 4);
    }
    SilentAudioBackend* backend;
    std::unique_ptr<AudioSystem> audio;
};

TEST_F(AudioFixture, VoiceEndsAfterItsLengthOverPitch) {
    const auto clip = Tone(1.0);
    const VoiceHandle normal = audio->Play(clip);
    const VoiceHandle fast = audio->Play(clip, {.pitch = 2});
    const VoiceHandle looped = audio->Play(clip, {.loop = true});
    // At pitch 2 the one-second clip lasts 0.5 seconds, so only that voice is over at 0.6. The
    // normal one ends before the total of 1.2.
    audio->Update(0.6);
    EXPECT_TRUE(audio->IsPlaying(normal));
    EXPECT_FALSE(audio->IsPlaying(fast));
    EXPECT_FALSE(audio->IsAlive(fast)) << "a finished voice frees its channel";
    audio->Update(0.6);
    EXPECT_FALSE(audio->IsPlaying(normal));
    EXPECT_TRUE(audio->IsPlaying(looped));
    audio->Stop(looped);
    EXPECT_FALSE(audio->IsAlive(looped));
}

TEST_F(AudioFixture, DelayPauseMuteAndChannelLimit) {
    const auto clip = Tone(1.0);
    const VoiceHandle delayed = audio->Play(clip, {.delay = 0.5});
    EXPECT_TRUE(audio->IsPlaying(delayed)) << "a delayed voice counts as playing";
    audio->Update(0.4);
    // Play takes the lowest free channel, so the first voice of a test is on channel 0.
    EXPECT_FALSE(backend->IsPlaying(0)) << "not started yet";
    audio->Update(0.2);
    EXPECT_TRUE(backend->IsPlaying(0));
    audio->Pause(delayed);
    EXPECT_FALSE(audio->IsPlaying(delayed));
    // Five seconds is far beyond the clip's length, so the voice survives only if paused time is
    // left out.
    audio->Update(5);
    audio->Resume(delayed);
    EXPECT_TRUE(audio->IsPlaying(delayed)) << "paused time does not count";
    audio->SetMute(delayed, true);
    EXPECT_FLOAT_EQ(backend->VolumeOf(0), 0);
    EXPECT_TRUE(audio->IsPlaying(delayed)) << "muted voices keep playing";
    audio->SetMute(delayed, false);
    EXPECT_FLOAT_EQ(backend->VolumeOf(0), 1);
    // The first voice still holds channel 0, so three more fill the fixture's four.
    for (int i = 0; i < 3; ++i) EXPECT_NE(audio->Play(clip), 0u);
    EXPECT_EQ(audio->Play(clip), 0u) << "four channels are busy";
    EXPECT_EQ(audio->Play(nullptr), 0u);
}

TEST_F(AudioFixture, FadesRampVolumeAndFadeOutStops) {
    const auto clip = Tone(10.0);
    const VoiceHandle music =
        audio->Play(clip, {.volume = 0.8f, .loop = true, .fadeIn = 1.0, .category = AudioCategory::Music});
    EXPECT_FLOAT_EQ(backend->VolumeOf(0), 0);
    audio->Update(0.5);
    // Half of the one-second fade-in to 0.8 gives 0.4.
    EXPECT_NEAR(backend->VolumeOf(0), 0.4, 1e-5);
    audio->Update(0.5);
    EXPECT_NEAR(backend->VolumeOf(0), 0.8, 1e-5);
    audio->SetCategoryVolume(AudioCategory::Music, 0.5f);
    EXPECT_NEAR(backend->VolumeOf(0), 0.4, 1e-5);
    audio->Stop(music, 2.0);
    audio->Update(1.0);
    // Volume leaves out the category: the fade from 0.8 to 0 is halfway at 0.4, although the Music
    // category is at 0.5.
    EXPECT_NEAR(audio->Volume(music), 0.4, 1e-5);
    EXPECT_TRUE(audio->IsAlive(music));
    audio->Update(1.0);
    EXPECT_FALSE(audio->IsAlive(music));
}

TEST(AudioClipTest, ReadsPcmWavAndRejectsDamagedFilesNamingThem) {
    // The process id keeps test runs going on at the same time out of each other's directory.
    const auto dir = std::filesystem::temp_directory_path() / ("hd_wav_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // 8820 interleaved samples are 4410 stereo frames, which is 0.1 seconds at 44100 Hz.
    const std::vector<std::int16_t> stereo(2 * 4410, 0);
    const auto good = EncodeWav(stereo, 44100, 2);
    std::string error;
    const auto clip = AudioClip::DecodeWav(good, "good.wav", error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_NEAR(clip->Length(), 0.1, 1e-9);
    const auto high = AudioClip::DecodeWav(clip->BytesAtPitch(2), "high", error);
    ASSERT_TRUE(high);
    EXPECT_EQ(high->SampleRate(), 88200);

    // Sixty bytes keep the 44-byte header and 16 bytes of samples, while the data chunk still
    // declares 17640.
    std::vector<std::uint8_t> truncated(good.begin(), good.begin() + 60);
    std::vector<std::uint8_t> notPcm = good;
    // Byte 20 is the low byte of the format tag: 12 bytes of RIFF header, then 8 of chunk header.
    notPcm[20] = 3;  // float format
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* why;
    };
    const Case cases[] = {
        {"text.wav", {'h', 'e', 'l', 'l', 'o'}, "no RIFF WAVE header"},
        {"truncated.wav", truncated, "chunk runs past the end"},
        {"float.wav", notPcm, "not PCM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = (dir / c.name).string();
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before LoadWav reads it.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(c.bytes.data()), static_cast<std::streamsize>(c.bytes.size()));
        EXPECT_EQ(AudioClip::LoadWav(path, error), nullptr);
        EXPECT_EQ(error, path + ": not a playable WAV file (" + c.why + ")");
    }
    EXPECT_EQ(AudioClip::LoadWav((dir / "none.wav").string(), error), nullptr);
    EXPECT_EQ(error, (dir / "none.wav").string() + ": cannot read the sound file");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace Engine
