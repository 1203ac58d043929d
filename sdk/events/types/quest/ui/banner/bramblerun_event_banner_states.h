#pragma once
// The quest banner's two state views and their parts. A view is made from
// the banner's template of it, stretched over the banner's state parent and
// configured with the event:
// - BramblerunEventBannerStateActive: the themed gradient, the countdown to
//   the event's finish ("Timer"/"TimerText") and the play label;
// - BramblerunEventBannerStatePause: the countdown to the end of the wait
//   before the next try.
// A countdown whose target has passed (or of a finished event) is stopped
// and hidden; otherwise it runs and a timer-host callback hides it at the
// target. Views cancel that callback when destroyed. Main thread only.

#include <cstdint>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/date_time.h"
#include "sdk/core/subscription.h"
#include "sdk/events/core/timers/events_timer_behaviour.h"

namespace Engine::UI {
class Graphic;
class RectTransform;
}  // namespace Engine::UI

namespace Quillfern::Events::Core {
class CommonUiTimer;
}

namespace Quillfern::Events::Bramblerun {

class BramblerunController;
class BramblerunEvent;

// The banner's two-colour background from the event's theme (part 0, no
// global or root fallback); a theme without both keys leaves the colours.
class BramblerunEventBannerGradient : public Engine::Behaviour {
public:
    std::string _colorKeyTop = "bramble_banner_top";
    std::string _colorKeyBottom = "bramble_banner_bottom";

    BramblerunEventBannerGradient() = default;
    BramblerunEventBannerGradient(const BramblerunEventBannerGradient& other)
        : Engine::Behaviour(other), _colorKeyTop(other._colorKeyTop), _colorKeyBottom(other._colorKeyBottom) {}
    BramblerunEventBannerGradient& operator=(const BramblerunEventBannerGradient&) = delete;

    void Configure(BramblerunController* controller, std::uint32_t eventId);
    void ApplyColors();

protected:
    void OnDestroy() override { _themeToken.Reset(); }

private:
    BramblerunController* _controller = nullptr;
    std::uint32_t _eventId = 0;
    Quillfern::Core::Subscription _themeToken;
};

// Keeps the play label's box as wide as its text + 2 × _offset, at least _minSize.
class BramblerunEventBannerPlayButtonConfigurator : public Engine::Behaviour {
public:
    float _minSize = 72;
    float _offset = 10;

    BramblerunEventBannerPlayButtonConfigurator() = default;
    BramblerunEventBannerPlayButtonConfigurator(const BramblerunEventBannerPlayButtonConfigurator& other)
        : Engine::Behaviour(other), _minSize(other._minSize), _offset(other._offset) {}
    BramblerunEventBannerPlayButtonConfigurator& operator=(const BramblerunEventBannerPlayButtonConfigurator&) = delete;

    void Configure();
    void UpdateSize();

protected:
    void OnDestroy() override { _changedToken.Reset(); }

private:
    Quillfern::Core::Subscription _changedToken;
};

class BramblerunEventBannerStateBase : public Engine::Behaviour {
public:
    BramblerunEventBannerStateBase() = default;
    BramblerunEventBannerStateBase(const BramblerunEventBannerStateBase& other) : Engine::Behaviour(other) {}
    BramblerunEventBannerStateBase& operator=(const BramblerunEventBannerStateBase&) = delete;

    [[nodiscard]] Engine::UI::RectTransform* Root() const;
    // The graphic the banner's button tints; none in the base.
    [[nodiscard]] virtual std::shared_ptr<Engine::UI::Graphic> ButtonTargetGraphic() const { return nullptr; }
    // Binds the view's texts and themed lists to the event.
    virtual void Configure(BramblerunEvent& event, BramblerunController* controller);

    [[nodiscard]] BramblerunEvent* Ev() const { return _event; }
    [[nodiscard]] BramblerunController* Controller() const { return _controller; }
    [[nodiscard]] Core::CommonUiTimer* Timer() const;
    // The callback pending at the countdown's target (null: none).
    [[nodiscard]] const Core::EventsTimerBehaviour::Timer& TimerData() const { return _timerData; }

protected:
    // Runs the countdown to `target`, or stops and hides it when `stopped` or the target passed.
    void ConfigureTimer(const Engine::DateTime& target, bool stopped);
    void StopTimer();
    void CancelSchedule();
    void OnDestroy() override { CancelSchedule(); }

private:
    BramblerunEvent* _event = nullptr;
    BramblerunController* _controller = nullptr;
    Core::EventsTimerBehaviour::Timer _timerData;
};

class BramblerunEventBannerStateActive : public BramblerunEventBannerStateBase {
public:
    BramblerunEventBannerStateActive() = default;
    BramblerunEventBannerStateActive(const BramblerunEventBannerStateActive& other)
        : BramblerunEventBannerStateBase(other) {}
    BramblerunEventBannerStateActive& operator=(const BramblerunEventBannerStateActive&) = delete;

    [[nodiscard]] std::shared_ptr<Engine::UI::Graphic> ButtonTargetGraphic() const override;
    void Configure(BramblerunEvent& event, BramblerunController* controller) override;
};

class BramblerunEventBannerStatePause : public BramblerunEventBannerStateBase {
public:
    BramblerunEventBannerStatePause() = default;
    BramblerunEventBannerStatePause(const BramblerunEventBannerStatePause& other)
        : BramblerunEventBannerStateBase(other) {}
    BramblerunEventBannerStatePause& operator=(const BramblerunEventBannerStatePause&) = delete;

    [[nodiscard]] std::shared_ptr<Engine::UI::Graphic> ButtonTargetGraphic() const override;
    void Configure(BramblerunEvent& event, BramblerunController* controller) override;
};

}  // namespace Quillfern::Events::Bramblerun
