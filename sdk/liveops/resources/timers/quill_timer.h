#pragma once
// QuillTimer: the countdown label of the event screens. While started it
// writes the remaining time (target - module clock) each frame in the live-ops
// timer format; when the time is up it hides its layout and objects and calls
// back once. StopTimer only stops the writing. While started, a frame loop
// resting on a still screen wakes at each second of the remaining time, when
// the label changes.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/date_time.h"
#include "engine/core/deadlines.h"
#include "engine/core/game_object.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"

namespace LiveOps {

class QuillTimer final : public Engine::Behaviour {
public:
    // Set on the screen template.
    std::weak_ptr<Engine::UI::Text> remainingTimeText;
    std::weak_ptr<Engine::GameObject> timerLayout;
    std::vector<std::weak_ptr<Engine::GameObject>> _timerObjects;
    // Looked up among the children (inactive ones too) when not set.
    std::weak_ptr<Engine::UI::HorizontalLayoutGroup> _layoutGroup;

    [[nodiscard]] bool IsStarted() const { return _isStarted; }
    // A target in the past calls back inside this call and leaves the text empty.
    void StartTimer(const Engine::DateTime& targetTime, std::function<void()> callback);
    void StopTimer() { _isStarted = false; }
    void Hide();
    // Arranges the label and its icons again (their widths follow the language).
    void OnLocalizationChanged();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void SetLayoutShown(bool shown);
    void WriteText();
    void RebuildLayout();

    std::function<void()> _callback;
    bool _isStarted = false;
    Engine::DateTime _targetTime;
    Engine::Deadlines::Token _deadlines = 0;
};

}  // namespace LiveOps
