/*
 * Plays playlists through the PlaybackController facade on simulated frames and checks which clips
 * sound, how loudly and in what order. The fixture seeds the shared random generator before each
 * test and shuts the controller down after it, so the next test builds a new mixer on first use.
 * Tests step Pump to let time pass and look up a playlist's clips in the mixer under the
 * playlist's id. The shuffle helper is tested on its own, without mixer or frames.
 */
#include "sdk/services/sound/music_controller.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/frame_pump.h"
#include "engine/core/random.h"
#include "sdk/services/sound/playback_controller.h"

namespace Quillfern::SoundEngine {
namespace {

MusicPlaylist List(const std::string& id, bool shuffle, std::vector<std::string> clips, double seconds = 1) {
    MusicPlaylist p;
    p.Id = id;
    p.ShuffleClips = shuffle;
    for (const auto& c : clips) p.AudioClipModels.push_back({std::make_shared<AudioClip>(AudioClip{c, seconds, ""})});
    return p;
}

class MusicTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Random::SeedShared(11); }
    void TearDown() override { PlaybackController::Shutdown(); }
    std::string Now(const std::string& id) {
        const auto playing = PlaybackController::Mixer().Playing(id);
        return playing.empty() ? std::string() : playing.back()->AudioSource->Clip()->Name;
    }
    // The clips started, in order, until `clips` have started.
    std::vector<std::string> Heard(const std::string& id, int clips) {
        std::vector<std::string> heard;
        double lastStart = -1;
        // The frame cap ends the search after 500 simulated seconds (10000 frames of 0.05 s), so
        // music that stops gives a short list instead of an endless loop.
        for (int frame = 0; frame < 10000 && static_cast<int>(heard.size()) < clips; ++frame) {
            for (const auto& source : PlaybackController::Mixer().Playing(id)) {
                // The cast relies on no test here setting a backend, which leaves the mixer on the
                // silent one. The start time tells a new start from a source counted in an earlier
                // frame, even when the clip's name repeats.
                const auto& silent = static_cast<const SilentAudioSource&>(*source->AudioSource);
                if (silent.StartTime() > lastStart) {
                    lastStart = silent.StartTime();
                    heard.push_back(silent.Clip()->Name);
                }
            }
            Pump.Step(0.05);
        }
        return heard;
    }
    Engine::FramePump Pump;
};

TEST_F(MusicTest, InOrderPlaylistRepeatsItsClips) {
    PlaybackController::Music().PlayPlaylist(List("menu", false, {"1", "2", "3"}));
    // Seven clips reach the first clip of the third pass, so the wrap from last to first is seen
    // twice.
    EXPECT_EQ(Heard("menu", 7), (std::vector<std::string>{"1", "2", "3", "1", "2", "3", "1"}));
}

TEST_F(MusicTest, ShuffledPlaylistPlaysEveryClipOncePerPass) {
    PlaybackController::Music().PlayPlaylist(List("menu", true, {"a", "b", "c"}));
    const auto heard = Heard("menu", 9);
    for (int pass = 0; pass < 3; ++pass) {
        SCOPED_TRACE(pass);
        // Pass 1, for example, covers entries 3 to 5; three different names in three entries mean
        // that no clip came twice.
        const std::set<std::string> seen(heard.begin() + pass * 3, heard.begin() + pass * 3 + 3);
        EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));
    }
}

TEST(ListShuffle, EveryElementLeavesItsPlace) {
    Engine::Random::SeedShared(3);
    for (int round = 0; round < 50; ++round) {
        std::vector<int> two = {1, 2};
        IListExtensions::Shuffle(two);
        // With two elements the only draw is j = 0 for i = 1, so the swap is certain whatever the
        // seed.
        EXPECT_EQ(two, (std::vector<int>{2, 1}));
        std::vector<int> five = {0, 1, 2, 3, 4};
        IListExtensions::Shuffle(five);
        for (int i = 0; i < 5; ++i) EXPECT_NE(five[static_cast<size_t>(i)], i);
    }
    std::vector<int> none;
    IListExtensions::Shuffle(none);
    EXPECT_TRUE(none.empty());
}

TEST_F(MusicTest, TransitionsBetweenPlaylists) {
    auto& music = PlaybackController::Music();
    auto& mixer = PlaybackController::Mixer();
    struct Case {
        const char* name;
        SwitchPlaylistsTransitionType type;
        // After the switch call, at 0.25 s, and at 0.6 s: sounding copies of A and B.
        int aNow, bNow, aMid, bMid, aEnd, bEnd;
    } cases[] = {
        {"instant", SwitchPlaylistsTransitionType::Instant, 0, 1, 0, 1, 0, 1},
        {"crossfade", SwitchPlaylistsTransitionType::Crossfade, 1, 1, 1, 1, 0, 1},
        {"fade out then in", SwitchPlaylistsTransitionType::FadeInFadeOut, 1, 0, 1, 0, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        music.PlayPlaylist(List("A", false, {"a1"}, 10));
        Pump.Step(0.05);
        music.PlayPlaylist(List("B", false, {"b1"}, 10), c.type, 0.5f, 0.5f);
        EXPECT_EQ(mixer.GetPlayingSounds("A"), c.aNow);
        EXPECT_EQ(mixer.GetPlayingSounds("B"), c.bNow);
        // The fades last 0.5 s: this step ends inside them, and the further 0.35 s ends at 0.6 s,
        // past them.
        Pump.StepFor(0.25, 0.05);
        EXPECT_EQ(mixer.GetPlayingSounds("A"), c.aMid);
        EXPECT_EQ(mixer.GetPlayingSounds("B"), c.bMid);
        Pump.StepFor(0.35, 0.05);
        EXPECT_EQ(mixer.GetPlayingSounds("A"), c.aEnd);
        EXPECT_EQ(mixer.GetPlayingSounds("B"), c.bEnd);
        EXPECT_FALSE(music.FadingOut());
        // The faded playlist starts no further clip.
        Pump.StepFor(11, 0.1);
        // The 11 seconds also outlast B's 10 s clip, so B has had to start again and must still
        // sound as a single copy.
        EXPECT_EQ(mixer.GetPlayingSounds("A"), 0);
        EXPECT_EQ(mixer.GetPlayingSounds("B"), 1);
        music.StopCurrentMusicPlaylist();
        EXPECT_EQ(mixer.GetPlayingSounds("B"), 0);
        EXPECT_EQ(music.CurrentPlaylist(), nullptr);
    }
}

TEST_F(MusicTest, FadeInRampsEveryClipAndMuteCarriesToTheNextClip) {
    auto& music = PlaybackController::Music();
    music.PlayPlaylist(List("menu", false, {"1", "2"}), SwitchPlaylistsTransitionType::Instant, 0, 0);
    PlaybackController::AddMusicMuteReason("settings_music_off");
    EXPECT_TRUE(PlaybackController::Mixer().Playing("menu")[0]->AudioSource->Mute());
    ASSERT_TRUE(Pump.StepUntil([&] { return Now("menu") == "2"; }, 100, 0.05));
    // Clip 2 started after the mute reason was added, so it must be muted from its start, not by
    // the call that muted clip 1.
    EXPECT_TRUE(PlaybackController::Mixer().Playing("menu")[0]->AudioSource->Mute());
    PlaybackController::RemoveMusicMuteReason("settings_music_off");
    EXPECT_FALSE(PlaybackController::Mixer().Playing("menu")[0]->AudioSource->Mute());

    // A fading-in playlist ramps from 0 to the clip's volume.
    music.PlayPlaylist(List("other", false, {"x"}, 5), SwitchPlaylistsTransitionType::Crossfade, 1.0f, 0.1f);
    // Half of the 1 s fade has run, so the volume should be near 0.5, with wide bounds to allow
    // for the frame steps. The further 0.6 s goes past the end of the fade, where the volume must
    // rest at 1.
    Pump.StepFor(0.5, 0.05);
    const float mid = PlaybackController::Mixer().Playing("other")[0]->AudioSource->Volume();
    EXPECT_GT(mid, 0.3f);
    EXPECT_LT(mid, 0.7f);
    Pump.StepFor(0.6, 0.05);
    EXPECT_FLOAT_EQ(PlaybackController::Mixer().Playing("other")[0]->AudioSource->Volume(), 1.0f);
}

TEST_F(MusicTest, APlaylistWithoutClipsPlaysNothing) {
    PlaybackController::Music().PlayPlaylist(List("empty", false, {}));
    Pump.StepFrames(3);
    EXPECT_EQ(PlaybackController::Mixer().GetPlayingSounds("empty"), 0);
    EXPECT_EQ(PlaybackController::Music().CurrentPlaylist(), nullptr);
}

}  // namespace
}  // namespace Quillfern::SoundEngine
