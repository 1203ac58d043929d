#pragma once
// The quest event's message on the game screen: a bubble over the table
// that tells the player how the quest works, shown once per launch of the
// app when a quest game starts. While it shows, the bottom bar takes no
// presses; a tap on the bubble or its time running out ends it.

#include <functional>
#include <string>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/core/callback_list.h"

namespace Engine::UI {
class Button;
class CanvasGroup;
class Text;
}  // namespace Engine::UI

namespace Harrowdeck::GameScreen {

class GameScreenVc;

class BrambleMessage final : public Engine::Behaviour {
public:
    static constexpr const char* TextKey = "um_bramble_tutorial_title";
    static constexpr float FadeDuration = 0.25f;
    static constexpr float ShowTime = 3.5f;

    // Set by the template.
    Engine::UI::CanvasGroup* Group = nullptr;
    Engine::UI::Text* Text = nullptr;
    Engine::UI::Button* CloseButton = nullptr;

    // Shows `text`; `onFinished` runs once when the bubble is gone.
    void Show(const std::string& text, std::function<void()> onFinished);
    void Hide();
    [[nodiscard]] bool IsShown() const { return _shown; }

protected:
    void OnDestroy() override;

private:
    void Finish();

    std::function<void()> _onFinished;
    Engine::Anim::Tween _sequence;
    Engine::CallbackList<>::Token _click{};
    bool _shown = false;
};

// The window's quest message: only in a quest game, and only when the analytics record's
// last shown session differs from the current app session. The bar is unsubscribed until the
// message is gone; the session is recorded and saved. True when the message was shown.
bool ShowBrambleMessage(GameScreenVc& window);

}  // namespace Harrowdeck::GameScreen
