/*
 * Writes most hook calls as text lines into Log in the order they come, and keeps the latest UI
 * visibility and lock state beside it.
 */
#pragma once
// The game screen's hooks as a test screen records them: captions, tooltips,
// controls shown or hidden and the screen's touch lock.

#include <string>
#include <vector>

#include "game/screen/boosters/game_screen_hooks.h"

namespace Harrowdeck::Boosters::Testing {

class RecordingScreen final : public IGameScreenHooks {
public:
    void HideUI(bool) override {
        UiVisible = false;
        Log.push_back("hide ui");
    }
    void ShowUI(bool) override {
        UiVisible = true;
        Log.push_back("show ui");
    }
    void ShowHint(const std::string& key) override { Log.push_back("hint " + key); }
    void ShowHintAtOnce(const std::string& key) override { Log.push_back("hint at once " + key); }
    void ShowHintMessage(const std::string& text, bool) override { Log.push_back("message " + text); }
    // Counted but not logged, so Log does not show when a hint was stopped.
    void StopHint() override { ++Stops; }
    // The seconds are cut to a whole number: 2.5 is logged as 2.
    void ShowTooltip(const std::string& key, Engine::UI::RectTransform*, float seconds) override {
        Log.push_back("tooltip " + key + " " + std::to_string(static_cast<int>(seconds)));
    }
    // Repeated calls with the same value are logged again, so unbalanced locks can be seen.
    void SetGameScreenInputLock(bool locked) override {
        Locked = locked;
        Log.push_back(locked ? "lock" : "unlock");
    }

    std::vector<std::string> Log;
    bool UiVisible = true;
    bool Locked = false;
    int Stops = 0;
};

}  // namespace Harrowdeck::Boosters::Testing
