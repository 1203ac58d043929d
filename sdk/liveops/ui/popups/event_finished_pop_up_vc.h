#pragma once
// EventFinishedPopUpVc: shown once on the start screen when a live-ops event
// has ended (won, lost or missed). Title, the event's icon (or, for a won
// postcard event, its medals), a "time is over" line unless won, the
// message and one button. The button and the back key close it; closing it
// finishes the event for good.
//
// Parts by name: "Title", "Message" (texts), "Button" (with a "Label" text),
// "Elements" (where the main element and the timer line are made),
// "TimerTemplate" (an inactive timer line); the window's object carries the
// LiveOpsFinishPopupDynamicConfigurator, which sizes the "Popup" body.

#include <memory>
#include <optional>
#include <string>

#include "sdk/liveops/core/analytics/live_ops_analytics_types.h"
#include "sdk/liveops/core/event_parts/event_finished_pop_up_settings.h"
#include "sdk/ui/windows/popup_window.h"

namespace Engine::UI {
class Button;
class RectTransform;
class Text;
}  // namespace Engine::UI

namespace LiveOps {

class LiveOpsController;
class LiveOpsFinishLayoutBase;
class LiveOpsFinishPopupDynamicConfigurator;

class EventFinishedPopUpVc : public Quillfern::UI::PopupWindow,
                             public Quillfern::UI::IOpen<EventFinishedPopUpSettings> {
public:
    static constexpr const char* ScreenIdSuffix = "_finished_event_popup";

    [[nodiscard]] std::string ScreenId() const override { return _screenId; }
    // Throws Quillfern::Core::ArgumentOutOfRangeException for a status
    // outside All, Partially and Nothing.
    void Open(const EventFinishedPopUpSettings& settings) override;

    [[nodiscard]] const std::shared_ptr<LiveOpsFinishLayoutBase>& FinishLayout() const { return _finishLayoutInstance; }
    [[nodiscard]] const std::shared_ptr<Engine::GameObject>& TimerInstance() const { return _timerInstance; }
    [[nodiscard]] PopupType WindowType() const { return _windowType; }

protected:
    void OnInit() override;
    void OnSubscribe() override;
    void ShowLogic(Quillfern::UI::Callback onComplete) override;
    void HideLogic(Quillfern::UI::Callback onComplete) override;

private:
    void BuildLayout();
    void OnActiveButtonPressed();
    void Finish();

    LiveOpsController* _controller = nullptr;
    std::string _screenId = "finished_event_popup";
    bool _isFinished = false;
    std::optional<EventFinishedPopUpSettings> _settings;
    PopupType _windowType = PopupType::g_event_win;
    int _eventId = -1;
    std::string _eventName;
    int _segmentId = -1;
    std::string _title, _message, _button;

    Engine::UI::Button* _activeButton = nullptr;
    Engine::UI::Text* _titleText = nullptr;
    Engine::UI::Text* _messageText = nullptr;
    Engine::UI::Text* _buttonText = nullptr;
    Engine::Transform* _elementsParent = nullptr;
    Engine::GameObject* _timerTemplate = nullptr;
    LiveOpsFinishPopupDynamicConfigurator* _dynamicConfigurator = nullptr;
    std::shared_ptr<Engine::GameObject> _timerInstance;
    std::shared_ptr<Engine::GameObject> _finishLayoutObject;
    std::shared_ptr<LiveOpsFinishLayoutBase> _finishLayoutInstance;
};

}  // namespace LiveOps
