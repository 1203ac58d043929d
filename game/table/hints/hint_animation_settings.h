#pragma once
// The timings of the hints on the table, in seconds. The getters give the
// Klondike values, which every hint routine of the table reads.

namespace Harrowdeck::GameView {

struct HintAnimationSettings {
    float SingleHintDurationKlondike = 1;
    float StartHintDelayKlondike = 5;
    float NextHintDelayKlondike = 0.5f;
    float HideMessageDurationKlondike = 0.5f;
    float ShowMessageDurationKlondike = 0.3f;
    float AutoHideDelayKlondike = 0.5f;
    float SingleHintDurationSpider = 1;
    float StartHintDelaySpider = 5;
    float NextHintDelaySpider = 0.5f;
    float HideMessageDurationSpider = 0.4f;
    float ShowMessageDurationSpider = 0.4f;
    float AutoHideDelaySpider = 1.5f;

    [[nodiscard]] float SingleHintDuration() const { return SingleHintDurationKlondike; }
    [[nodiscard]] float StartHintDelay() const { return StartHintDelayKlondike; }
    [[nodiscard]] float NextHintDelay() const { return NextHintDelayKlondike; }
    [[nodiscard]] float HideMessageDuration() const { return HideMessageDurationKlondike; }
    [[nodiscard]] float ShowMessageDuration() const { return ShowMessageDurationKlondike; }
    [[nodiscard]] float AutoHideDelay() const { return AutoHideDelayKlondike; }
};

}  // namespace Harrowdeck::GameView
