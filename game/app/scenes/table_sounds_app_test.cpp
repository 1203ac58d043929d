// The table's sounds in the running app: the moves, deals and undos a player
// makes play their packaged clips through the app's audio backend.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_system.h"
#include "game/app/scenes/testing/game_screen_app.h"

namespace Harrowdeck::App {
namespace {

// Keeps time as the silent backend does and notes every clip started.
class RecordingBackend final : public Engine::IAudioBackend {
public:
    // The list is shared with the fixture, which can still read it after the audio system takes
    // ownership of this backend.
    explicit RecordingBackend(std::shared_ptr<std::vector<std::string>> started) : _started(std::move(started)) {}
    bool Start(int voice, const std::shared_ptr<const Engine::AudioClip>& clip, float volume, float pitch,
               bool loop) override {
        // Noted before the silent backend answers, so the list holds every requested start,
        // whatever Start returns.
        _started->push_back(clip->Name());
        return _silent.Start(voice, clip, volume, pitch, loop);
    }
    void Stop(int voice) override { _silent.Stop(voice); }
    void SetPaused(int voice, bool paused) override { _silent.SetPaused(voice, paused); }
    void SetVolume(int voice, float volume) override { _silent.SetVolume(voice, volume); }
    [[nodiscard]] bool IsPlaying(int voice) const override { return _silent.IsPlaying(voice); }
    void Advance(double seconds) override { _silent.Advance(seconds); }

private:
    std::shared_ptr<std::vector<std::string>> _started;
    Engine::SilentAudioBackend _silent;
};

class TableSoundsApp : public Testing::GameScreenApp {
protected:
    void SetUp() override {
        GameScreenApp::SetUp();
        // Runs before the test body starts the app, so clips from the first deal on are recorded.
        Audio = std::make_shared<Engine::AudioSystem>(std::make_unique<RecordingBackend>(started));
    }
    // Matches by case-sensitive substring, so a longer clip name containing "NewDeal" counts too.
    [[nodiscard]] bool Played(const std::string& clip) const {
        for (const auto& name : *started)
            if (name.find(clip) != std::string::npos) return true;
        return false;
    }
    std::string PlayedList() const {
        std::string list;
        for (const auto& name : *started) list += name + " ";
        return list;
    }

    // Created with the fixture, so the list exists before SetUp hands it to the backend.
    std::shared_ptr<std::vector<std::string>> started = std::make_shared<std::vector<std::string>>();
};

TEST_F(TableSoundsApp, ADealAMoveAndTheUndoButtonPlayTheirClipsThroughTheAudioBackend) {
    StartAtMenuPastTheTutorial();
    NewGameFromTheMenu();
    EXPECT_TRUE(Played("NewDeal")) << PlayedList();

    // Empties the shared vector in place, so the backend keeps writing to it and a clip from the
    // deal cannot satisfy the next check.
    started->clear();
    PlayOneMove();
    EXPECT_TRUE(Played("Cards")) << PlayedList();

    started->clear();
    // Comes after the move because undo needs one to take back; TapPart also settles the table
    // before the list is read.
    TapPart("UndoButton");
    EXPECT_TRUE(Played("Undo")) << PlayedList();
}

}  // namespace
}  // namespace Harrowdeck::App
