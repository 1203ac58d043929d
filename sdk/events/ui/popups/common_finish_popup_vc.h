#pragma once
// CommonFinishPopupVc: the popup an event shows when it is over (won, or
// its time ran out). Title, the event's content view, an optional
// "time is over" line, the text and one button; the button and the back key
// both report "ok", run the caller's action and step back.
//
// Parts by name: "Title", "Text" (text pairs), "Button" (with "Label"),
// "ContentHolder", "TimerHolder", "TimerLineTemplate" (an inactive
// CommonFinishPopupTimer), the "Popup" body with its
// CommonFinishPopupScaler on the window's object.

#include <memory>
#include <string>

#include "engine/ui/text.h"
#include "sdk/events/ui/popups/common_event_core_popup_vc_base.h"
#include "sdk/events/ui/popups/common_popup_scalers.h"
#include "sdk/events/ui/popups/common_popup_settings.h"

namespace Quillfern::Events::Core {

// The line that says the event's time is over: an icon and a text, centred together.
class CommonFinishPopupTimer : public Engine::Behaviour {
public:
    float _space = 8;
    float _minHeight = 24;

    CommonFinishPopupTimer() = default;
    CommonFinishPopupTimer(const CommonFinishPopupTimer& other)
        : Engine::Behaviour(other), _space(other._space), _minHeight(other._minHeight) {}

    // Shows the text and answers the line's height.
    float SetText(const std::string& text);

private:
    void Bind();
    CommonRichTextFontPair _title;
    Engine::UI::RectTransform* _icon = nullptr;
};

class CommonFinishPopupVc : public CommonEventCorePopupVcBase, public UI::IOpen<CommonFinishPopupSettings> {
public:
    static constexpr const char* DefaultScreenId = "events_finish_common";

    [[nodiscard]] std::string ScreenId() const override;
    void Open(const CommonFinishPopupSettings& settings) override;

    [[nodiscard]] const std::shared_ptr<CommonFinishPopupContent>& Content() const { return _content; }
    [[nodiscard]] const std::shared_ptr<CommonFinishPopupTimer>& Timer() const { return _timer; }

protected:
    void OnInit() override;
    void ShowLogic(UI::Callback onComplete) override;
    void AfterHide() override;
    void OnSubscribe() override;

private:
    [[nodiscard]] std::string AnalyticsScreenName() const;
    void OnButton();

    CommonRichTextFontPair _title, _text;
    Engine::UI::Text* _buttonText = nullptr;
    CommonFinishPopupScaler* _scaler = nullptr;
    Engine::UI::Button* _button = nullptr;
    Engine::Transform* _contentHolder = nullptr;
    Engine::Transform* _timerHolder = nullptr;
    CommonFinishPopupTimer* _timerTemplate = nullptr;
    std::optional<CommonFinishPopupSettings> _settings;
    std::shared_ptr<CommonFinishPopupContent> _content;
    std::shared_ptr<CommonFinishPopupTimer> _timer;
};

}  // namespace Quillfern::Events::Core
