#pragma once
// The quest's progress card on the game's win screen (after a game of the
// event's own level sequence).
//
// BramblerunWinScreenWidgetContent shows one of three looks by the event's
// widget state: active (the level bar, the countdown to the finish and the
// to-event button), paused after a loss (no button; the countdown to the end
// of the wait) and completed. With a level won since the card last showed,
// LaunchAnimation grows the bar to it over 0.5 s, sine in-out (the levels
// line "um_bramble_widget_levels_mask" changes at the end) and marks the
// change shown; when that was the last level, 0.7 s later the active look
// fades out and the completed look in (0.3 s each, back-out).
// When the wait ends while the card is up it turns active with its button,
// counting to the finish. The card hides itself once when its event is
// terminated; once it unloads in the completed look the event's
// WidgetCompletedStateShown flag is set (stored with the next save).
// Parts by name: "ActiveState", "InactiveState", "CompletedState" (canvas
// groups), "Progress" (BramblerunWinScreenWidgetProgress); its localized
// texts and themed colour list anywhere below.
//
// BramblerunBaseWidgetController: the standard card, which first hands its
// button, countdown and the button's canvas group to the content's data.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/tween.h"
#include "sdk/core/subscription.h"
#include "sdk/events/types/quest/controller/bramblerun_win_screen_widget_content_data.h"
#include "sdk/events/types/quest/progress/bramblerun_event_progress_controller.h"
#include "sdk/ui/widgets/quill_base_widget.h"

namespace Engine::UI {
class CanvasGroup;
}

namespace Quillfern::Events::Bramblerun {

class BramblerunController;
class BramblerunWinScreenWidgetProgress;

struct WidgetAnimations {
    static constexpr float WidgetProgressDuration = 0.5f;
    static constexpr float WidgetBeforeCompletedDelay = 0.7f;
    static constexpr float WidgetChangeStateDuration = 0.3f;
};

class BramblerunWinScreenWidgetContent : public Ui::Widgets::QuillAbstractWidgetContent {
public:
    BramblerunWinScreenWidgetContent() = default;
    BramblerunWinScreenWidgetContent(const BramblerunWinScreenWidgetContent& other)
        : Ui::Widgets::QuillAbstractWidgetContent(other) {}
    BramblerunWinScreenWidgetContent& operator=(const BramblerunWinScreenWidgetContent&) = delete;

    [[nodiscard]] bool IsInitialized() const override { return _isInitialized; }
    [[nodiscard]] bool HasAnimation() const override { return _hasAnimation; }
    [[nodiscard]] bool IsNeedFocusForAnimation() const override { return false; }
    [[nodiscard]] float GetContentHeight() const override;
    bool OnInit(const std::shared_ptr<Ui::Widgets::QuillAbstractWidgetContentData>& data) override;
    void OnSubscribe() override {}
    void OnUnsubscribe() override {}
    void ShowLogic() override;
    void HideLogic() override;
    void OnUnload() override;
    void OnOrientationChanged() override {}
    void LaunchAnimation(std::function<void()> onComplete) override;

    [[nodiscard]] BramblerunWinScreenWidgetState State() const { return _state; }
    [[nodiscard]] bool IsAnimating() const { return _sequence && _sequence->IsActive(); }
    [[nodiscard]] BramblerunWinScreenWidgetProgress* Progress() const { return _progress; }

protected:
    void OnDestroy() override;

private:
    [[nodiscard]] BramblerunEvent* Ev() const { return _data ? _data->Ev.get() : nullptr; }
    void FindParts();
    void UpdateState();
    void ConfigureProgressBar();
    void StartCountdown();
    void ShowButton(bool shown, float alpha);
    [[nodiscard]] std::string GetProgressText(std::uint32_t progress, std::uint32_t total) const;
    void OnEventTerminated();
    void OnPauseTimerFinished();
    void CompleteSequence();
    void Unsubscribe();

    BramblerunController* _controller = nullptr;
    std::shared_ptr<BramblerunWinScreenWidgetContentData> _data;
    BramblerunWinScreenWidgetState _state = BramblerunWinScreenWidgetState::Active;
    std::optional<Engine::Anim::Sequence> _sequence;
    Engine::UI::CanvasGroup* _active = nullptr;
    Engine::UI::CanvasGroup* _inactive = nullptr;
    Engine::UI::CanvasGroup* _completed = nullptr;
    BramblerunWinScreenWidgetProgress* _progress = nullptr;
    Quillfern::Core::Subscription _terminatedToken, _pauseToken;
    bool _found = false;
    bool _isInitialized = false;
    bool _hasAnimation = false;
    bool _isInternalSubscribed = false;
    bool _isTerminated = false;
};

class BramblerunBaseWidgetController : public Ui::Widgets::QuillBaseWidgetController {
public:
    void Initialize(const std::shared_ptr<Ui::Widgets::QuillAbstractWidgetControllerData>& data) override;
};

}  // namespace Quillfern::Events::Bramblerun
