#pragma once
// The standard popup: title, body and one or two buttons, all given as
// localization keys. The caller opens it with a QuillPopupData as a popup
// over the current window and closes it itself: a button or the back key
// only runs the caller's action.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sdk/ui/windows/abstract_window_controller.h"

namespace Engine::UI {
class Button;
class Canvas;
class ContentSizeFitter;
class HorizontalLayoutGroup;
class LayoutElement;
class RectTransform;
class Text;
}  // namespace Engine::UI

namespace Quillfern::Localization {
class LocalizationControllerBase;
}

namespace Quillfern::UI {

struct QuillPopupButtonData {
    std::string ButtonTextKey;
    std::function<void()> ButtonClick;
};

struct QuillPopupData {
    std::string TitleKey;
    std::string TextKey;
    std::string ScreenId;
    std::optional<QuillPopupButtonData> Button1Data;  // required
    std::optional<QuillPopupButtonData> Button2Data;  // none: a one-button popup
    bool OverrideSorting = false;
    int SortingOrder = 0;
    // The back key's action while the popup is interactive; none lets the
    // back key close the popup through the windows manager.
    std::function<void()> BackButtonClick;

    QuillPopupData() = default;
    // The back key runs button 1's action.
    QuillPopupData(std::string titleKey, std::string textKey, std::string screenId,
                   std::optional<QuillPopupButtonData> button1, std::optional<QuillPopupButtonData> button2);
    QuillPopupData(std::string titleKey, std::string textKey, std::string screenId,
                   std::optional<QuillPopupButtonData> button1, std::optional<QuillPopupButtonData> button2,
                   bool overrideSorting, int sortingOrder);
    // The given back action replaces button 1's, also when it is empty.
    QuillPopupData(std::string titleKey, std::string textKey, std::string screenId,
                   std::optional<QuillPopupButtonData> button1, std::optional<QuillPopupButtonData> button2,
                   std::function<void()> backButtonClick);
    QuillPopupData(std::string titleKey, std::string textKey, std::string screenId,
                   std::optional<QuillPopupButtonData> button1, std::optional<QuillPopupButtonData> button2,
                   bool overrideSorting, int sortingOrder, std::function<void()> backButtonClick);
    virtual ~QuillPopupData() = default;
};

// Parts (by name): "Button1", "Button2" (buttons, each with a "Label"
// text), "Button2Container", "Title", "Text", "ParentRect" and "Content"
// (with its size fitter, layout element and horizontal layout group); the
// canvas on the view's own object is the root canvas, when there is one.
class QuillPopupView : public AbstractWindowView {
public:
    void Init() override;
    // Adds the actions as click listeners (button 2 only when given).
    void OnSubscribe(const QuillPopupButtonData* button1, const QuillPopupButtonData* button2);

    [[nodiscard]] Engine::UI::Canvas* RootCanvas() const { return _rootCanvas; }
    [[nodiscard]] Engine::UI::Text* Title() const { return _title; }
    [[nodiscard]] Engine::UI::Text* Text() const { return _text; }
    [[nodiscard]] Engine::UI::Text* Button1Text() const { return _button1Text; }
    [[nodiscard]] Engine::UI::Text* Button2Text() const { return _button2Text; }
    [[nodiscard]] Engine::GameObject* Button2Container() const { return _button2Container; }

protected:
    void OnUnsubscribe() override;
    // Fits the content to its preferred width when the parent has room for
    // it, else to its minimum width, then shows the view.
    void ShowLogic(Callback onComplete) override;

private:
    Engine::UI::Button *_button1 = nullptr, *_button2 = nullptr;
    Engine::UI::Text *_button1Text = nullptr, *_button2Text = nullptr, *_title = nullptr, *_text = nullptr;
    Engine::UI::Canvas* _rootCanvas = nullptr;
    Engine::GameObject* _button2Container = nullptr;
    Engine::UI::RectTransform *_parentRect = nullptr, *_contentRect = nullptr;
    Engine::UI::ContentSizeFitter* _contentFitter = nullptr;
    Engine::UI::LayoutElement* _contentLayout = nullptr;
    Engine::UI::HorizontalLayoutGroup* _contentGroup = nullptr;
};

class QuillPopupController : public AbstractWindowController<QuillPopupView>, public IOpen<QuillPopupData> {
public:
    // The shown data's screen id; empty while no data is stored.
    [[nodiscard]] std::string ScreenId() const override { return _data ? _data->ScreenId : std::string(); }
    [[nodiscard]] bool HasData() const { return _data != nullptr; }
    void Open(const QuillPopupData& data) override { _data = std::make_shared<QuillPopupData>(data); }

protected:
    void OnInit() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override {}
    void OnShow(bool playAnimation, Callback onComplete) override;
    void OnHide(bool playAnimation, Callback onComplete) override;
    void SetSortingOrder();
    void RebuildLayout();

private:
    void SetText(Engine::UI::Text* label, const std::string& key);
    std::shared_ptr<QuillPopupData> _data;
    Localization::LocalizationControllerBase* _localizationController = nullptr;
};

}  // namespace Quillfern::UI
