/*
 * Checks the sound side of the facade on simulated frames: copy limits, settings priority, mute
 * reasons, pitch and volume, loops, stops, callbacks and the wake-ups a resting frame loop plans
 * for. Each test registers its own sound models, plays them by id and then inspects the mixer or
 * its sources, stepping Pump where time has to pass. The default silent backend supplies the
 * sources, except in one test that swaps in sources which can report their end late. State and
 * backend are process-wide, so the fixture clears both after each test.
 */
#include "sdk/services/sound/playback_controller.h"

#include <gtest/gtest.h>

#include "engine/core/deadlines.h"
#include "engine/core/frame_pump.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace Quillfern::SoundEngine {
namespace {

AudioClipPtr Clip(const std::string& name, double seconds) {
    return std::make_shared<AudioClip>(AudioClip{name, seconds, ""});
}

SoundModel Sound(const std::string& id, float maxCount, std::vector<AudioClipModel> clips) {
    return {id, maxCount, std::move(clips)};
}

// A device that reports a sound's end some time after its clip's length (its buffer, the
// voice freed at a later update).
class LateEndingSource : public SilentAudioSource {
public:
    explicit LateEndingSource(double lateSeconds) : _late(lateSeconds) {}
    void PlayDelayed(double delaySeconds) override {
        SilentAudioSource::PlayDelayed(delaySeconds);
        _stopped = false;
    }
    void Stop() override {
        SilentAudioSource::Stop();
        _stopped = true;
    }
    [[nodiscard]] bool IsPlaying() const override {
        if (_stopped || !Clip()) return false;
        // Pitch divides the length, since a clip played faster ends sooner, and the lateness comes
        // on top. A 0.0625 s clip at pitch 1 that is 0.01 s late counts as playing until 0.0725 s
        // after its start.
        return Engine::Time::UnscaledTime() < StartTime() + Clip()->LengthSeconds / Pitch() + _late;
    }

private:
    double _late;
    // Begins true, so a source that was never started does not count as playing; PlayDelayed
    // clears it.
    bool _stopped = true;
};

class LateEndingBackend : public IAudioBackend {
public:
    explicit LateEndingBackend(double lateSeconds) : _late(lateSeconds) {}
    std::shared_ptr<IAudioSource> CreateSource() override { return std::make_shared<LateEndingSource>(_late); }

private:
    double _late;
};

class PlaybackTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Random::SeedShared(7); }
    void TearDown() override {
        PlaybackController::Shutdown();
        // Shutdown keeps the backend, so it is cleared here; with none set, the next use builds a
        // silent one. TearDown runs before the fixture's members are destroyed, so the mixer
        // object goes while Pump still exists.
        PlaybackController::SetAudioBackend(nullptr);
    }

    // The cast also fits LateEndingSource, which derives from the silent source. An index that is
    // not playing makes at() throw, which fails the test instead of reading past the list.
    SilentAudioSource& Source(const std::string& id, std::size_t index = 0) {
        return static_cast<SilentAudioSource&>(*PlaybackController::Mixer().Playing(id).at(index)->AudioSource);
    }

    Engine::FramePump Pump;
};

TEST_F(PlaybackTest, LimitsOfCopiesSoundingAtOnce) {
    auto settings = std::make_shared<SoundEngineSettingsDynamic>(
        std::vector<SoundModel>{Sound("click", 2, {{Clip("c", 0.5)}}), Sound("free", 0, {{Clip("f", 0.5)}}),
                                Sound("empty", 0, {})},
        std::vector<MusicPlaylist>{}, 10);
    PlaybackController::AddSettings(settings);
    struct Case {
        const char* id;
        int plays;
        int sounding;
    } cases[] = {{"click", 3, 2}, {"free", 5, 5}, {"empty", 2, 0}, {"unknown", 1, 0}};
    // No frame is stepped in this loop, so the copies overlap: the third click finds two sounding
    // and is refused.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        for (int i = 0; i < c.plays; ++i) PlaybackController::PlaySound(std::string(c.id));
        EXPECT_EQ(PlaybackController::GetPlayingSounds(std::string(c.id)), c.sounding);
    }
    Pump.StepFor(0.6);
    EXPECT_EQ(PlaybackController::GetPlayingSounds(std::string("click")), 0);
    PlaybackController::PlaySound(std::string("click"));
    EXPECT_EQ(PlaybackController::GetPlayingSounds(std::string("click")), 1);
    // Released sources are reused: 7 were made for the 7 copies at once.
    EXPECT_EQ(PlaybackController::Mixer().SourceCount(), 7u);
}

TEST_F(PlaybackTest, ASoundThatDoesNotPlayIsOverAtOnce) {
    auto settings = std::make_shared<SoundEngineSettingsDynamic>(
        std::vector<SoundModel>{Sound("click", 1, {{Clip("c", 0.5)}}), Sound("empty", 0, {})},
        std::vector<MusicPlaylist>{}, 10);
    PlaybackController::AddSettings(settings);
    struct Case {
        const char* id;
        bool overAtOnce;
    } cases[] = {{"click", false},
                 {"click", true} /* one at a time: the second does not sound */,
                 {"empty", true},
                 {"unknown", true}};
    // The cases share one state and their order matters: the first click is still sounding when
    // the limit of 1 refuses the second.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        bool over = false;
        PlaybackController::PlaySound(std::string(c.id), 0, 1, [&over] { over = true; });
        EXPECT_EQ(over, c.overAtOnce);
    }
}

TEST_F(PlaybackTest, HigherPrioritySourceReplacesSharedIdsUntilRemoved) {
    auto low = std::make_shared<SoundEngineSettingsDynamic>(
        std::vector<SoundModel>{Sound("click", 0, {{Clip("low", 1)}})}, std::vector<MusicPlaylist>{}, 10);
    auto high = std::make_shared<SoundEngineSettingsScriptable>(
        std::vector<SoundModel>{Sound("click", 0, {{Clip("high", 1)}})}, std::vector<MusicPlaylist>{});
    // The stronger source goes in first, so priority and not the order of adding must decide. The
    // second add of the weaker one is ignored, which is why a single removal at the end empties
    // the id.
    PlaybackController::AddSettings(high);
    PlaybackController::AddSettings(low);
    PlaybackController::AddSettings(low);
    EXPECT_EQ(PlaybackController::FindSound("click")->AudioClipModels[0].AudioClip->Name, "high");
    PlaybackController::RemoveSettings(high);
    EXPECT_EQ(PlaybackController::FindSound("click")->AudioClipModels[0].AudioClip->Name, "low");
    PlaybackController::RemoveSettings(low);
    EXPECT_EQ(PlaybackController::FindSound("click"), nullptr);
}

TEST_F(PlaybackTest, MuteReasonsSilenceSoundingAndLaterSources) {
    PlaybackController::AddSettings(std::make_shared<SoundEngineSettingsDynamic>(
        std::vector<SoundModel>{Sound("win", 0, {{Clip("w", 1)}})}, std::vector<MusicPlaylist>{}, 1));
    std::vector<bool> changes;
    auto token = PlaybackController::OnSoundMuteChanged().Subscribe([&](bool m) { changes.push_back(m); });
    PlaybackController::PlaySound(std::string("win"));
    // The first reason raises true; its repeat and ad_shown raise nothing. Removing one reason
    // leaves the other in force, removing ad_shown raises false, and its second removal finds
    // nothing. The listener therefore hears two changes in all.
    PlaybackController::AddSoundMuteReason("settings_sound_off");
    PlaybackController::AddSoundMuteReason("settings_sound_off");
    PlaybackController::AddSoundMuteReason("ad_shown");
    EXPECT_TRUE(Source("win").Mute());
    int finished = 0;
    PlaybackController::PlaySound(std::string("win"), 0, 1, [&] { ++finished; });
    EXPECT_TRUE(Source("win", 1).Mute());  // sounds silently
    PlaybackController::RemoveSoundMuteReason("settings_sound_off");
    EXPECT_TRUE(PlaybackController::SoundMute());
    PlaybackController::RemoveSoundMuteReason("ad_shown");
    PlaybackController::RemoveSoundMuteReason("ad_shown");
    EXPECT_FALSE(PlaybackController::SoundMute());
    EXPECT_FALSE(Source("win").Mute());
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_FALSE(PlaybackController::MusicMute());
    Pump.StepFor(1.1);
    EXPECT_EQ(finished, 1);  // a muted sound still ends with its callback
    // The event is static and outlives the test, while the listener writes to a local vector, so
    // the subscription must not outlast this scope.
    token.Reset();
}

TEST_F(PlaybackTest, PitchWithinTheClipsRangeAndVolumeFactor) {
    // The values after the clip are the lowest pitch, the highest pitch and the volume factor.
    PlaybackController::AddSettings(std::make_shared<SoundEngineSettingsDynamic>(
        std::vector<SoundModel>{Sound("fixed", 0, {{Clip("a", 5), 1.2f, 0.8f, 0.5f}}),
                                Sound("range", 0, {{Clip("b", 5), 0.9f, 1.1f, 1}})},
        std::vector<MusicPlaylist>{}, 1));
    PlaybackController::PlaySound(std::string("fixed"));
    EXPECT_FLOAT_EQ(Source("fixed").Pitch(), 1.2f);  // min not below max: min
    EXPECT_FLOAT_EQ(Source("fixed").Volume(), 0.5f);
    float lowest = 2, highest = 0;
    for (int i = 0; i < 200; ++i) {
        PlaybackController::PlaySound(std::string("range"));
        // No frame runs in this loop and the clips last 5 s, so copy i, counted from 0, is still
        // at index i of the playing list.
        const float pitch = Source("range", static_cast<std::size_t>(i)).Pitch();
        lowest = std::min(lowest, pitch);
        highest = std::max(highest, pitch);
    }
    EXPECT_GE(lowest, 0.9f);
    EXPECT_LE(highest, 1.1f);
    // The range is 0.2 wide, so these bounds ask for a draw in its lowest and in its highest
    // quarter; a pitch stuck at the middle or at one end would fail.
    EXPECT_LT(lowest, 0.95f);
    EXPECT_GT(highest, 1.05f);
}

TEST_F(PlaybackTest, LoopsStopsAndCallbacks) {
    PlaybackController::AddSettings(std::make_shared<SoundEngineSettingsDynamic>(
        std::vector<SoundModel>{Sound("loop", 0, {{Clip("l", 0.2)}}), Sound("once", 0, {{Clip("o", 0.2)}})},
        std::vector<MusicPlaylist>{}, 1));
    int finished = 0;
    // A repeat count of 0 loops without end: after 2 s, ten times the clip's length, one copy
    // still sounds.
    PlaybackController::PlaySound(std::string("loop"), 0, 0, [&] { ++finished; });
    Pump.StepFor(2);
    EXPECT_EQ(PlaybackController::GetPlayingSounds(std::string("loop")), 1);
    EXPECT_TRUE(Source("loop").Loop());
    PlaybackController::StopAllSounds();
    EXPECT_EQ(PlaybackController::GetPlayingSounds(std::string("loop")), 0);

    // Starts after 0.5 s and lasts 0.2 s, so it ends at 0.7 s: still there after 0.6 s and gone
    // after 0.8 s.
    PlaybackController::PlaySound(std::string("once"), 0.5f, 1, [&] { ++finished; });
    PlaybackController::PlaySound(std::string("once"), 0, 1, [&] { ++finished; });
    PlaybackController::StopLastSound(std::string("once"));  // released without its callback
    EXPECT_EQ(PlaybackController::GetPlayingSounds(std::string("once")), 1);
    Pump.StepFor(0.6);
    EXPECT_EQ(PlaybackController::GetPlayingSounds(std::string("once")), 1);  // delayed start: still sounding
    Pump.StepFor(0.2);
    EXPECT_EQ(PlaybackController::GetPlayingSounds(std::string("once")), 0);
    // Only the delayed copy counts: neither the stopped loop nor the stopped second copy ran its
    // callback.
    EXPECT_EQ(finished, 1);
}

// What a frame loop resting on a still screen wakes for while a sound played once sounds: its
// end (its delay and its clip's length at its pitch), then a frame's time after each check that
// still finds it playing; whoever waits for the end hears of it in the frame that finds it over.
TEST_F(PlaybackTest, ARestingLoopWakesWhenASoundPlayedOnceEnds) {
    struct Case {
        const char* name;
        double length;
        float pitch;
        float delay;
        double late;                     // the device reports the end this much after the clip's length
        std::vector<double> wakesAfter;  // seconds from the last frame, one per frame until the end is heard
    } cases[] = {
        {"a short click", 0.0625, 1, 0, 0, {0.0625}},
        {"delayed and higher", 0.25, 2, 0.125, 0, {0.25}},
        {"reported late", 0.0625, 1, 0, 0.01, {0.0625, 1.0 / 60}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The mixer gets its backend when it is built, so the old mixer must go before the new
        // backend is set; AddSettings then builds the next one.
        PlaybackController::Shutdown();
        PlaybackController::SetAudioBackend(std::make_shared<LateEndingBackend>(c.late));
        PlaybackController::AddSettings(std::make_shared<SoundEngineSettingsDynamic>(
            std::vector<SoundModel>{Sound("click", 0, {{Clip("c", c.length), c.pitch, c.pitch}})},
            std::vector<MusicPlaylist>{}, 1));
        Engine::World& world = Pump.GetWorld();
        bool ended = false;
        PlaybackController::PlaySound(std::string("click"), c.delay, 1, [&ended] { ended = true; });
        // In the late case the first wake, at 0.0625 s, still finds the sound playing, since it
        // ends at 0.0725 s; a frame of 1/60 s later, at about 0.0792 s, it is over. The delayed
        // case needs one wake, at 0.125 + 0.25 / 2 = 0.25 s.
        for (const double after : c.wakesAfter) {
            EXPECT_FALSE(ended);
            // The deadline is a clock time in microseconds, so the expected wait is converted to
            // that clock before the two are compared, with 1 microsecond allowed for rounding.
            const std::int64_t due = Engine::Deadlines::Next(world);
            EXPECT_NEAR(static_cast<double>(due),
                        static_cast<double>(Engine::Deadlines::ClockUsAfterUnscaled(world, Engine::SecondsToUs(after))),
                        1.0);
            // The frame the loop wakes for (a microsecond on for the clocks' rounding).
            Pump.Step(static_cast<double>(due - Engine::Deadlines::ClockUsAfterUnscaled(world, 0) + 1) / 1e6);
        }
        EXPECT_TRUE(ended);
        EXPECT_EQ(Engine::Deadlines::Next(world), Engine::Deadlines::None) << "nothing more to wake for";
    }
}

TEST_F(PlaybackTest, AFadedStopThatIsAlsoStoppedAtOnceReturnsItsSourceOnce) {
    PlaybackController::AddSettings(std::make_shared<SoundEngineSettingsDynamic>(
        std::vector<SoundModel>{Sound("amb", 0, {{Clip("a", 10)}})}, std::vector<MusicPlaylist>{}, 1));
    PlaybackController::PlaySound(std::string("amb"), 0, 0);
    auto& mixer = PlaybackController::Mixer();
    int faded = 0;
    mixer.StopAll("amb", 0.5f, [&] { ++faded; });
    Pump.StepFor(0.2);
    EXPECT_LT(Source("amb").Volume(), 1.0f);
    // Cuts the 0.5 s fade off after 0.2 s. The second that follows gives a leftover fade time to
    // finish, which would show as a callback or as a second free entry for the same source.
    mixer.StopAll("amb");
    Pump.StepFor(1);
    EXPECT_EQ(faded, 0);
    EXPECT_EQ(mixer.FreeCount(), 1u);
    // The next play takes the one free source and keeps it.
    PlaybackController::PlaySound(std::string("amb"), 0, 0);
    // Long enough for a leftover fade to show itself by lowering the volume or taking the reused
    // source back.
    Pump.StepFor(1);
    EXPECT_EQ(mixer.FreeCount(), 0u);
    EXPECT_FLOAT_EQ(Source("amb").Volume(), 1.0f);
}

}  // namespace
}  // namespace Quillfern::SoundEngine
