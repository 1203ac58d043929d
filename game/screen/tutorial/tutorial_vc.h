#pragma once
// TutorialVc: the overlay of the scripted first-launch tutorial game. A start
// popup first; after Start one speech bubble with its figure per scripted
// step (advanced by the tutorial controller's step event), a skip button
// during play, and a completion popup once the tutorial deal is won. The
// window that hosts it assigns the six notifications.
//
//   auto overlay = TutorialTemplate::Build(parent, text);   // the app's template
//   overlay->Init(services);

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/core/callback_list.h"
#include "game/screen/tutorial/camera_anchors.h"
#include "sdk/core/event.h"
#include "sdk/core/lifetime.h"
#include "sdk/core/subscription.h"

namespace Engine::UI {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace Engine::UI

namespace Harrowdeck::GameScreen {

// What the overlay uses; empty functions are skipped.
struct TutorialServices {
    std::function<std::string(const std::string&)> Text;
    std::function<void()> ClickSound;
    std::function<void()> FinishTutorial;  // the tutorial provider
    std::function<void(const std::string&)> SetCurrentScreenId;
    std::function<void(const std::string&)> SetCurrentUIPlacement;
    std::function<void(const std::string& screen)> SendTutorialDisplay;
    std::function<void()> CountOpening;  // the screen's opening count
    std::function<void(std::function<void()> whenWhite)> WhiteFadeIn;
    bool IsTablet = false;  // the overlay's camera anchors
    std::function<void()> ContinueAfterTutorial;
    Quillfern::Core::Event<>* StepTutorialKing = nullptr;  // the tutorial controller's step event
    bool StartedFromFirstLaunch = true;
};

class TutorialVc final : public Engine::Behaviour {
public:
    static constexpr const char* ScreenId = "tutorial";
    static constexpr float ShowDuration = 0.5f;
    static constexpr float HideDuration = 0.25f;
    static constexpr float BackgroundAlpha = 0.7f;

    // Set by the template.
    Engine::UI::Text* Title = nullptr;
    Engine::UI::Text* Description = nullptr;
    Engine::GameObject* StartPopup = nullptr;
    Engine::UI::Image* StartBackground = nullptr;
    Engine::UI::Button* StartButton = nullptr;
    Engine::UI::Button* SkipButton = nullptr;
    Engine::UI::Text* SkipText = nullptr;
    Engine::GameObject* CompletePopup = nullptr;
    Engine::UI::Image* CompleteBackground = nullptr;
    Engine::UI::Button* NewGameButton = nullptr;
    Engine::UI::Button* InGameSkipButton = nullptr;
    Engine::UI::Text* InGameSkipText = nullptr;
    Engine::GameObject* Bubble = nullptr;
    Engine::UI::Text* BubbleText = nullptr;
    std::vector<Engine::GameObject*> Kings;
    std::vector<std::string> Keys;
    // Where the cards start under the tutorial layout, and where the tutorial's auto-solve button
    // comes in (the window reads both).
    TutorialCameraAnchorsContainer CameraAnchorsContainer;
    Engine::UI::RectTransform* AutosolveAncor = nullptr;

    // The window's handlers, one each.
    std::function<void()> OnOpenTutorial;
    std::function<void()> OnStartTutorial;
    std::function<void(int)> OnSkipTutorial;
    std::function<void(int)> OnNewGame;
    std::function<void()> OnFinish;
    std::function<void(int)> OnStep;

    void Init(TutorialServices services);
    void WinEnded(bool animate);
    void StartTutorialClick();
    void SkipTutorialClick();
    void NewGameClick();
    // Once the screen is white after the new-game press: the tutorial ends and play goes on.
    void NewGameAction();
    void OnStepTutorial();
    [[nodiscard]] int CurrentState() const { return _currentState; }

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowPopup(Engine::GameObject* popup, Engine::UI::Image* background, bool animate);
    void HideKings();
    [[nodiscard]] std::string Text(const std::string& key) const;

    TutorialServices _s;
    int _currentState = 0;
    bool _hooked = false;
    std::vector<std::pair<Engine::UI::Button*, Engine::CallbackList<>::Token>> _clicks;
    Quillfern::Core::Subscription _stepSubscription;
    Quillfern::Core::Lifetime _lifetime;
};

}  // namespace Harrowdeck::GameScreen
