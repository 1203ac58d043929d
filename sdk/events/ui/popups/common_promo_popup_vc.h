#pragma once
// The promo popups an event shows to invite the player in.
//
// CommonPromoPopupVc: title, the event's content view, the countdown to the
// event's finish (a CommonUiTimer, zeros once over), the text, a play button
// and either an ok button or a close button in the corner. Play, ok and
// close report "play", "ok" and "close", run the caller's action and step
// back; the back key is always the close action.
//
// CommonPromoPopupWithGradientVc: the content view first, then title and
// text over a two-colour gradient, a play button with a coloured shadow and
// a close button.
//
// Parts by name: "Title", "Text", "ButtonPlay", "ButtonOk", "ButtonClose"
// (buttons with a "Label"), "ContentHolder", "Timer" (the CommonUiTimer,
// its text "TimerText"), "Buttons" (the layout group of the buttons),
// "ButtonShadow", "Gradient" (the gradient effect).

#include <memory>
#include <string>

#include "engine/ui/gradient.h"
#include "engine/ui/text.h"
#include "sdk/events/ui/common/common_ui_timer.h"
#include "sdk/events/ui/popups/common_event_core_popup_vc_base.h"
#include "sdk/events/ui/popups/common_popup_scalers.h"
#include "sdk/events/ui/popups/common_popup_settings.h"

namespace Quillfern::Events::Core {

class CommonPromoPopupVc : public CommonEventCorePopupVcBase, public UI::IOpen<CommonPromoPopupSettings> {
public:
    static constexpr const char* DefaultScreenId = "events_promo_common";

    [[nodiscard]] std::string ScreenId() const override;
    void Open(const CommonPromoPopupSettings& settings) override;

    [[nodiscard]] const std::shared_ptr<CommonPromoPopupContent>& Content() const { return _content; }
    [[nodiscard]] CommonUiTimer* Timer() const { return _timer; }

protected:
    void OnInit() override;
    void ShowLogic(UI::Callback onComplete) override;
    void HideLogic(UI::Callback onComplete) override;
    void AfterHide() override;
    void OnSubscribe() override;

private:
    void OnAction(const char* action, const PopupAction& callback);

    CommonRichTextFontPair _title, _text;
    Engine::UI::Text* _playText = nullptr;
    Engine::UI::Text* _okText = nullptr;
    CommonPromoPopupScaler* _scaler = nullptr;
    Engine::UI::Button* _buttonPlay = nullptr;
    Engine::UI::Button* _buttonOk = nullptr;
    Engine::UI::Button* _buttonClose = nullptr;
    Engine::Transform* _contentHolder = nullptr;
    CommonUiTimer* _timer = nullptr;
    std::optional<CommonPromoPopupSettings> _settings;
    std::shared_ptr<CommonPromoPopupContent> _content;
};

class CommonPromoPopupWithGradientVc : public CommonEventCorePopupVcBase,
                                       public UI::IOpen<CommonPromoPopupWithGradientSettings> {
public:
    static constexpr const char* DefaultScreenId = "events_promo_common";

    [[nodiscard]] std::string ScreenId() const override;
    void Open(const CommonPromoPopupWithGradientSettings& settings) override;

    [[nodiscard]] const std::shared_ptr<CommonPromoPopupWithGradientContent>& Content() const { return _content; }

protected:
    void OnInit() override;
    void ShowLogic(UI::Callback onComplete) override;
    void AfterHide() override;
    void OnSubscribe() override;

private:
    void OnAction(const char* action, const PopupAction& callback);

    CommonRichTextFontPair _title, _text;
    Engine::UI::Text* _playText = nullptr;
    CommonPromoPopupWithGradientScaler* _scaler = nullptr;
    Engine::UI::Button* _buttonPlay = nullptr;
    Engine::UI::Button* _buttonClose = nullptr;
    Engine::UI::Image* _buttonShadow = nullptr;
    Engine::Transform* _contentHolder = nullptr;
    Engine::UI::Gradient* _gradient = nullptr;
    std::optional<CommonPromoPopupWithGradientSettings> _settings;
    std::shared_ptr<CommonPromoPopupWithGradientContent> _content;
};

}  // namespace Quillfern::Events::Core
