#pragma once
// WinText: how the game screen's win text comes in after a won deal. The
// classic way waits 1 s and fades it in over 1 s; with the new win
// animation it waits 3 s (for the cards' own show), then fades in over 1 s
// while growing from nothing about its centre. Either way it ends fully
// shown.

namespace Engine::UI {
class Text;
}

namespace Harrowdeck::GameScreen {

struct WinText {
    static constexpr float Wait = 1;
    static constexpr float NewAnimationWait = 3;
    static constexpr float FadeDuration = 1;
    static constexpr float ScaleDuration = 1;

    // Completes a running appearance of `text`, then starts a new one.
    static void Play(Engine::UI::Text& text, bool newWinAnimation);
    // Completes and ends a running appearance.
    static void Stop(Engine::UI::Text& text);
};

}  // namespace Harrowdeck::GameScreen
