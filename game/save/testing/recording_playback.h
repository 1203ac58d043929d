#pragma once
// A sound playback for tests at the platform's edge: it records the sounds
// asked for, the stops and the mute reasons, and a sound ends when the test
// says so (FinishAll runs the completions).

#include <functional>
#include <string>
#include <vector>

#include "game/save/services/audio_manager.h"

namespace Harrowdeck::Core::Data::Testing {

class RecordingPlayback final : public ISoundPlayback {
public:
    void PlaySound(const std::string& id, float, int, std::function<void()> onFinished) override {
        Played.push_back(id);
        if (onFinished) Pending.push_back(std::move(onFinished));
    }
    void StopLastSound(const std::string& id) override { Stopped.push_back(id); }
    void AddSoundMuteReason(const std::string& reason) override { Muted.push_back("+" + reason); }
    void RemoveSoundMuteReason(const std::string& reason) override { Muted.push_back("-" + reason); }
    // Ends every playing sound (their completions run).
    void FinishAll() {
        auto pending = std::move(Pending);
        Pending.clear();
        for (auto& done : pending) done();
    }
    std::vector<std::string> Played, Stopped, Muted;
    std::vector<std::function<void()>> Pending;
};

}  // namespace Harrowdeck::Core::Data::Testing
