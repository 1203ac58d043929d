#pragma once
// BramblerunPausePopupVc: the popup a banner tap opens while the player
// waits for the next try after a lost level: title, the event's picture,
// the countdown to the end of the wait, the description and OK. OK and the
// back key alike report the "ok" action of "g_event_pause", click, step
// back and run OnClosed; the popup stays when the wait ends (only its
// countdown goes). The show reports "g_event_pause" with the placement, runs
// OnShown, fits the width, binds the event-localized texts
// ("um_bramble_pause_title", "um_bramble_pause_text", "um_bramble_ok") and
// themed lists, fixes the Arabic line order and fits the height.
//
// Parts by name: "Popup" (sized by the BramblerunPausePopupScaler on the
// window's object), "Title" and "Text" (event-localized texts),
// "ContentHolder" (the picture's Image), "Timer" / "TimerText" (with the
// BramblerunPausePopupTimer) and "ButtonOk" (with its "Label").

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "sdk/events/types/quest/ui/popups/bramblerun_pause_popup_scaler.h"
#include "sdk/events/types/quest/ui/popups/bramblerun_pause_popup_timer.h"
#include "sdk/events/ui/popups/common_event_core_popup_vc_base.h"

namespace Quillfern::Events::Bramblerun {

class BramblerunController;
class BramblerunEvent;

struct BramblerunPausePopupSettings {
    std::shared_ptr<BramblerunEvent> Ev;
    std::string Placement;
    // The picture: the PausePopupContent of the event's screen settings asset, shown
    // untinted in place of the template's; without one the template's stand-in stays.
    Engine::UI::SpritePtr ContentSprite;
    std::function<void()> OnShown;
    std::function<void()> OnClosed;
    bool IsOverrideOrder = false;
    int SortingIndex = 0;
};

class BramblerunPausePopupVc : public Core::CommonEventCorePopupVcBase, public UI::IOpen<BramblerunPausePopupSettings> {
public:
    static constexpr const char* ScreenNamePause = "bramble_run_pause";

    [[nodiscard]] std::string ScreenId() const override { return ScreenNamePause; }
    void Open(const BramblerunPausePopupSettings& settings) override;

    [[nodiscard]] BramblerunPausePopupTimer* Timer() const { return _timer; }
    [[nodiscard]] BramblerunPausePopupScaler* Scaler() const { return _scaler; }
    [[nodiscard]] Engine::UI::Image* Content() const { return _content; }

protected:
    void OnInit() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void ShowLogic(UI::Callback onComplete) override;
    void HideLogic(UI::Callback onComplete) override;
    void OnDestroyed() override;

private:
    void OnOk();
    void BindEventParts(std::uint32_t eventId) const;

    Engine::UI::Button* _buttonOk = nullptr;
    Engine::UI::Image* _content = nullptr;
    Core::CommonRichTextFontPair _title, _description;
    BramblerunPausePopupTimer* _timer = nullptr;
    BramblerunPausePopupScaler* _scaler = nullptr;
    BramblerunController* _controller = nullptr;
    std::optional<BramblerunPausePopupSettings> _settings;
};

}  // namespace Quillfern::Events::Bramblerun
