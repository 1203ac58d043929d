#pragma once
// The quest's views inside two popups of other modules:
// - BramblerunFinishPopupContent: the block of the framework's common finish
//   popup, of a fixed height, that fills the popup's timer line with the
//   countdown to the next try, or says the time is over when there is none;
// - BramblerunRewardedPopupContent: the block of the rewarded offer popup
//   after a lost level: the lurker's picture (loaded when first shown) and
//   the description by key from the app's texts; in Arabic shaped, its
//   wrapped lines in right-to-left order. Its height is the description's
//   preferred height plus _additionalHeight.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/date_time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "sdk/ads/popup/rewarded_contents.h"
#include "sdk/events/core/localization/timer_formatter.h"
#include "sdk/events/ui/popups/common_finish_popup_vc.h"
#include "sdk/events/ui/popups/common_popup_contents.h"
#include "sdk/services/localization/components/localized_components.h"

namespace Quillfern::Events::Bramblerun {

class BramblerunFinishPopupContent : public Core::CommonFinishPopupContent {
public:
    float _height = 156;

    BramblerunFinishPopupContent() = default;
    // A copy keeps the height, not the countdown.
    BramblerunFinishPopupContent(const BramblerunFinishPopupContent& other)
        : Core::CommonFinishPopupContent(other), _height(other._height) {}
    BramblerunFinishPopupContent& operator=(const BramblerunFinishPopupContent&) = delete;
    ~BramblerunFinishPopupContent() override;

    // The general text of the timer line once there is no next try to wait for.
    static constexpr const char* TimeOverKey = "um_events_time_over";

    // Answers _height. The popup's timer line, made after its content, is
    // filled at the end of the frame. While the event runs and its wait
    // before the next try is on, the line's "{0}" becomes the countdown to
    // the end of that wait (once a second, in the event's unit texts). For
    // a finished event, or once the wait is over, the whole line reads
    // TimeOverKey's text instead of a zero countdown.
    float ShowAndGetHeight() override;

protected:
    void LateUpdate() override;

private:
    bool BindTimerLine();
    void UpdateTimerLine();
    void ShowTimeOver();

    bool _timerLinePending = false;
    Core::CommonFinishPopupTimer* _timerLine = nullptr;
    std::string _timerMask;
    Engine::DateTime _nextTryEnd;
    std::unique_ptr<Core::TimerFormatter> _formatter;
};

class BramblerunRewardedPopupContent : public Ads::RewardedPopupContentBase {
public:
    Engine::UI::Text* _descriptionText = nullptr;
    Engine::UI::RectTransform* _descriptionRt = nullptr;
    Localization::LocalizedRichTextFont* _descriptionLocalized = nullptr;
    float _additionalHeight = 0;
    // The lurker's picture, loaded by _lurkerSpriteLoader the first time it is needed.
    Engine::UI::SpritePtr _lurkerSprite;
    std::function<Engine::UI::SpritePtr()> _lurkerSpriteLoader;
    Engine::UI::Image* _image = nullptr;
    std::string _descTextKey = "um_bramble_rewarded_game_over_desc";

    void ConfigureUi() override;
    [[nodiscard]] float GetHeight() const override;
};

}  // namespace Quillfern::Events::Bramblerun
