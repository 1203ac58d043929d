#pragma once
// QuillTimer: the countdown label of the event screens. While started it
// writes the remaining time (target - module clock) in the live-ops timer
// format whenever its whole seconds change (the kit's Countdown, so a frame
// loop resting on a still screen wakes for each); once the time is past it
// empties the text, hides its layout and objects and calls back once.
// StopTimer only stops the writing.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/date_time.h"
#include "engine/core/game_object.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "sdk/ui/countdown/countdown.h"

namespace LiveOps {

class QuillTimer final : public Engine::Behaviour {
public:
    // Set on the screen template.
    std::weak_ptr<Engine::UI::Text> remainingTimeText;
    std::weak_ptr<Engine::GameObject> timerLayout;
    std::vector<std::weak_ptr<Engine::GameObject>> _timerObjects;
    // Looked up among the children (inactive ones too) when not set.
    std::weak_ptr<Engine::UI::HorizontalLayoutGroup> _layoutGroup;

    [[nodiscard]] bool IsStarted() const { return _countdown.IsRunning(); }
    // A target in the past calls back inside this call and leaves the text empty.
    void StartTimer(const Engine::DateTime& targetTime, std::function<void()> callback);
    void StopTimer() { _countdown.Stop(); }
    void Hide();
    // Arranges the label and its icons again (their widths follow the language).
    void OnLocalizationChanged();

protected:
    void Awake() override;

private:
    void SetLayoutShown(bool shown);
    void WriteText(Quillfern::Ui::TimeLeft left);
    void RebuildLayout();

    std::function<void()> _callback;
    Engine::DateTime _targetTime;
    Quillfern::Ui::Countdown _countdown;
};

}  // namespace LiveOps
