/*
 * Runs the sound code over in-memory save files and a recording playback, so the tests compare the
 * ids, mute changes and write counts that come out. The series test drives the adapter with a
 * local variable as its clock, which makes the gaps between cues exact.
 */
#include "game/save/services/audio_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/save/records/record_codecs.h"
#include "game/save/testing/memory_save_files.h"
#include "game/save/testing/preferences_sandbox.h"
#include "game/save/testing/recording_playback.h"

namespace Harrowdeck::Core::Data {
namespace {

using Testing::RecordingPlayback;

class AudioManagerTest : public ::testing::Test {
protected:
    // The provider uses the files and the settings use the provider, so the members must stay
    // declared in that order.
    AudioManagerTest() : provider(files, "/save"), settings(provider) {}
    Testing::MemorySaveFiles files;
    Testing::PreferencesSandbox prefs;
    DataProviderWrapper provider;
    PlayerSettingsWrapper settings;
    RecordingPlayback playback;
};

TEST_F(AudioManagerTest, TheSoundSwitchMutesAndIsSavedEveryTime) {
    AudioManager audio(settings, playback);
    // Construction alone sends one unmute; the recorder marks a removed reason with "-".
    EXPECT_EQ(playback.Muted, (std::vector<std::string>{"-settings_sound_off"}));
    audio.SetIsSoundsEnabled(false);
    EXPECT_FALSE(PlayerSettingsWrapper(provider).Sound());
    // Taken here because the constructor and the switch-off have already written.
    const int writes = files.Writes;
    audio.SetIsSoundsEnabled(true);
    // Repeating the same value still writes, which accounts for the second of the two writes.
    audio.SetIsSoundsEnabled(true);
    EXPECT_EQ(files.Writes, writes + 2);
    EXPECT_EQ(playback.Muted.back(), "-settings_sound_off");
    EXPECT_TRUE(audio.IsSoundsEnabled());
}

TEST_F(AudioManagerTest, SoundsArePlayedByName) {
    AudioManager audio(settings, playback);
    audio.PlaySound(SoundType::Foundation12);
    audio.PLayLiveOpsSound("WinSound");
    audio.PLayLiveOpsSound("Whistle");
    audio.StopSound(SoundType::Win);
    EXPECT_EQ(playback.Played, (std::vector<std::string>{"Foundation12", "LiveOpsWinSound", "ButtonClick"}));
    EXPECT_EQ(playback.Stopped, (std::vector<std::string>{"Win"}));
}

TEST_F(AudioManagerTest, QuickFoundationMovesRiseAndRollBack) {
    AudioManager audio(settings, playback);
    // Starts more than 2 s after the adapter's initial time of 0, so the first cue is index 0.
    float now = 10.0f;
    KlondikeSerialSoundAdapter series(audio, [&] { return now; });
    std::vector<int> cues;
    for (int i = 0; i < 18; ++i) {
        series.Play();
        cues.push_back(series.CurrentSoundNumber());
        now += 0.5f;
    }
    EXPECT_EQ(cues[0], 0);
    EXPECT_EQ(cues[15], 15);
    EXPECT_EQ(cues[16], 11);  // the 17th quick move plays Foundation12
    EXPECT_EQ(playback.Played[16], "Foundation12");
    // With the 0.5 s added by the loop's last pass the gap is 2.5 s, enough to restart.
    now += 2.0f;
    series.Play();
    EXPECT_EQ(series.CurrentSoundNumber(), 0);
    series.Reset();
    // Reset puts the last time back to 0, so a play at 1 s counts as quick and steps to index 1.
    now = 1.0f;  // within 2 s of the scene load
    series.Play();
    EXPECT_EQ(playback.Played.back(), "Foundation2");
}

TEST(DeviceType, APixelFoldIsNeverATablet) {
    EXPECT_TRUE(IsPixelFoldProvider("Google Pixel Fold", 1840, 2208).IsPixelFold);
    EXPECT_FALSE(IsPixelFoldProvider("Pixel 7", 1080, 2400).IsPixelFold);
    // The SDK's answer is true here, and the fold check overrides it.
    EXPECT_FALSE(HarrowdeckDeviceTypeProvider(IsPixelFoldProvider("pixel fold", 1, 1), [] { return true; }).IsTablet());
    EXPECT_TRUE(
        HarrowdeckDeviceTypeProvider(IsPixelFoldProvider("Pixel Tablet", 1, 1), [] { return true; }).IsTablet());
    EXPECT_FLOAT_EQ(IsPixelFoldProvider("x", 1000, 2000).StartScreenAspect, 0.5f);
    EXPECT_TRUE(LocalizationExtension::IsCurrentLanguageAsian("zhhans"));
    EXPECT_FALSE(LocalizationExtension::IsCurrentLanguageAsian("en"));
}

}  // namespace
}  // namespace Harrowdeck::Core::Data
