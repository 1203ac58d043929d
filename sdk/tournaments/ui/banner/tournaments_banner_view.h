#pragma once
// The look of the tournaments banner: the whole banner is a button; an
// active look with the countdown to the tournament's end, a finished look,
// a badge when the leaderboards moved since the player last looked, and an
// optional score line. The countdown runs on the shared routine host, once
// a second in real time, until it reaches 0. The score line puts the score,
// in the language's "N0", into "{0}".
//
// Parts (by name, each optional): "ActiveState", "FinishedState",
// "TimerContainer" with "Timer" (a label), "Badge", "DescriptionAdditional"
// with "Description" (a label). The button is on the view's own object.

#include <functional>
#include <string>

#include "engine/core/behaviour.h"
#include "sdk/ui/countdown/countdown.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Button;
class Text;
}  // namespace Engine::UI

namespace Quillfern::Tournaments {

class ITournamentsBannerHost;

class TournamentsBannerView : public Engine::Behaviour {
public:
    TournamentsBannerView() = default;
    TournamentsBannerView(const TournamentsBannerView& other) : Engine::Behaviour(other) {}
    TournamentsBannerView& operator=(const TournamentsBannerView&) = delete;
    ~TournamentsBannerView() override;

    [[nodiscard]] virtual std::string GetBannerTypeString() const { return "Default"; }
    virtual void SetTimerSize() {}

    // Only the first call counts.
    void Initialize(ITournamentsBannerHost& host);
    void Subscribe(std::function<void()> onClick);
    void Unsubscribe();
    void StartTimer();
    void StopTimer();
    // Stops the countdown and shows the text of 0 seconds.
    void ResetTimer();
    void UpdateDescription();
    void UpdateBadge();
    void EnableActiveState(bool active);
    void EnableAdditionalDescription(bool enabled);

    [[nodiscard]] bool IsTimerRunning() const { return _countdown.IsRunning(); }

    std::string EventId;

private:
    void Bind();

    Engine::UI::Button* _button = nullptr;
    Engine::GameObject* _descriptionAdditional = nullptr;
    Engine::UI::Text* _description = nullptr;
    Engine::GameObject* _timerTextContainer = nullptr;
    Engine::UI::Text* _timerText = nullptr;
    Engine::GameObject* _badgeContainer = nullptr;
    Engine::GameObject* _activeState = nullptr;
    Engine::GameObject* _finishedState = nullptr;
    ITournamentsBannerHost* _controller = nullptr;
    Ui::Countdown _countdown;
    bool _bound = false;
};

class TournamentBannerTimerSizeFitter;

// The round variant: its countdown is held to a width by the fitter on
// its own object.
class TournamentsBannerRoundView final : public TournamentsBannerView {
public:
    [[nodiscard]] std::string GetBannerTypeString() const override { return "Round"; }
    void SetTimerSize() override;
};

}  // namespace Quillfern::Tournaments
