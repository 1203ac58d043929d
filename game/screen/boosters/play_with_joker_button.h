#pragma once
// PlayWithJokerButton: a button that earns a joker for a rewarded video
// ("game_joker"). It shows its normal look while the network is reachable or
// a video is ready, else a disabled look that checks again every second.
// A press starts the video and a seven-second countdown; the joker is earned
// (Completed) when the video was watched to its end and closed, or when the
// countdown runs out before the video ever showed; once per press.

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/callback_list.h"
#include "engine/core/vector.h"
#include "sdk/core/event.h"
#include "sdk/core/subscription.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Button;
class Text;
}  // namespace Engine::UI
namespace Quillfern::Ads {
class IAdsManager;
}

namespace Harrowdeck::Boosters::UI {

class PlayWithJokerButton final : public Engine::Behaviour {
public:
    static constexpr const char* Placement = "game_joker";
    static constexpr int CountdownSeconds = 7;

    // Set by the template.
    Engine::UI::Button* Button = nullptr;
    Engine::GameObject* DisabledLook = nullptr;
    Engine::GameObject* CountdownLook = nullptr;
    Engine::UI::Text* CountdownText = nullptr;
    Engine::GameObject* AdIcon = nullptr;
    // The ads manager; null: no video can be shown (the disabled look without a network).
    Quillfern::Ads::IAdsManager* Ads = nullptr;

    // A video was asked for.
    Quillfern::Core::Event<> Clicked;
    // The joker is earned.
    Quillfern::Core::Event<> Completed;

    PlayWithJokerButton() = default;
    // A button made from a template finds its own parts by name when it wakes.
    PlayWithJokerButton(const PlayWithJokerButton& other) : Behaviour(other), Ads(other.Ads) {}
    PlayWithJokerButton& operator=(const PlayWithJokerButton&) = delete;

    void Initialize();
    void Clear();
    void SetInteractableState(bool interactable);
    void UpdateState();
    void OnClick();

    [[nodiscard]] bool IsStarted() const { return _isStarted; }
    [[nodiscard]] bool IsWaiting() const { return _waiting; }
    [[nodiscard]] bool IsCountingDown() const { return _countingDown; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnDestroy() override;

private:
    void OnRewardedState(int state);
    void Earn();
    void ShowCountdown(int seconds);

    bool _isStarted = false;
    bool _isComplete = false;
    bool _earned = false;
    bool _countingDown = false;
    bool _waiting = false;
    int _countdown = 0;
    float _countdownClock = 0;
    float _waitClock = 0;
    bool _hooked = false;
    Engine::CallbackList<>::Token _click{};
    Quillfern::Core::Subscription _rewarded;
};

// The button's looks built in code (the normal button with its label and advertisement
// mark, the disabled look, the countdown look) centred at `center` in `parent`.
PlayWithJokerButton& BuildPlayWithJokerButton(Engine::GameObject& parent, Engine::Vector2 center,
                                              const std::string& label);

}  // namespace Harrowdeck::Boosters::UI
