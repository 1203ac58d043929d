/*
 * Declares the data a card is built from, the interface its content implements, and the card and
 * button that tie them together. A card takes a QuillBaseWidgetData, makes a content from the
 * template in ContentData and hands it the paired content data, while TimerData and ButtonData
 * feed the header parts. Control also runs the other way: a content reports a new height through
 * ContentHeightUpdate and asks to be hidden through the Hide event, so it needs no reference to
 * its card. Initialize comes first, then Subscribe and Show.
 */
#pragma once
// The standard event card: a header with an optional countdown, a content
// part made from a content template, and an optional button. Its content
// decides whether it has a launch animation and asks the card to hide.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/ui/color.h"
#include "sdk/services/localization/fonts/project_font_style.h"
#include "sdk/ui/widgets/abstract_widget_controller.h"
#include "sdk/ui/widgets/quill_widget_timer.h"

namespace Engine::UI {
class Button;
class Image;
class LayoutElement;
class Text;
}  // namespace Engine::UI

namespace Quillfern::Localization {
class LocalizationControllerBase;
class LocalizedRichTextFont;
}  // namespace Quillfern::Localization

namespace Quillfern::Ui::Widgets {

struct QuillAbstractWidgetContentData {
    virtual ~QuillAbstractWidgetContentData() = default;
    QuillWidgetId Id;
    // Empty until a card sets it, so a content tests it before the call.
    std::function<void()> ContentHeightUpdate;  // set by the card, run by the content
};

struct QuillBaseWidgetContentData : QuillAbstractWidgetContentData {
    explicit QuillBaseWidgetContentData(QuillWidgetId id, float contentHeight) : ContentHeight(contentHeight) {
        // Id belongs to the base struct, so it cannot go in the member initialiser list.
        Id = id;
    }
    [[nodiscard]] float GetContentHeight() const { return ContentHeight; }
    float ContentHeight;
};

struct QuillWidgetContentDataPair {
    std::shared_ptr<Engine::GameObject> ContentTemplate;  // holds a QuillAbstractWidgetContent
    std::shared_ptr<QuillAbstractWidgetContentData> Data;
};

struct QuillWidgetButtonData {
    struct UiData {
        bool OverrideColors = false;
        std::function<std::pair<Engine::Color, Engine::Color>()> GetColors;  // background, text
    };
    QuillWidgetId Id;
    std::string Text;
    std::function<void(const QuillAbstractWidgetControllerData&)> Click;
    // When set, it wins over Text in GetButtonText.
    std::function<std::string()> GetText;
    std::optional<UiData> Ui;

    // A literal such as "Play" picks this overload, as a string cannot be stored in a
    // std::function.
    QuillWidgetButtonData(std::string text, std::function<void(const QuillAbstractWidgetControllerData&)> click,
                          std::optional<UiData> ui = std::nullopt)
        : Text(std::move(text)), Click(std::move(click)), Ui(std::move(ui)) {}
    // For labels that can change while the card lives: the callback is kept and Text stays empty.
    QuillWidgetButtonData(std::function<std::string()> getText,
                          std::function<void(const QuillAbstractWidgetControllerData&)> click,
                          std::optional<UiData> ui = std::nullopt)
        : Click(std::move(click)), GetText(std::move(getText)), Ui(std::move(ui)) {}
    // A set callback runs again at every call, so two calls may return different texts.
    [[nodiscard]] std::string GetButtonText() const { return GetText ? GetText() : Text; }
};

struct QuillBaseWidgetData : QuillAbstractWidgetControllerData {
    QuillWidgetContentDataPair ContentData;
    std::shared_ptr<QuillWidgetTimerData> TimerData;
    std::shared_ptr<QuillWidgetButtonData> ButtonData;
};

// The base of every card content.
class QuillAbstractWidgetContent : public Engine::Behaviour {
public:
    QuillAbstractWidgetContent() = default;
    // Copies the Behaviour part and leaves Hide newly made, so a content copied from a template
    // has none of the template's subscribers.
    QuillAbstractWidgetContent(const QuillAbstractWidgetContent& other) : Engine::Behaviour(other) {}

    // The content asks its card to hide.
    Core::Event<> Hide;
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    [[nodiscard]] virtual WidgetAnimationType GetWidgetAnimationType() const { return WidgetAnimationType::Isolated; }
    [[nodiscard]] virtual bool HasAnimation() const = 0;
    [[nodiscard]] virtual bool IsNeedFocusForAnimation() const = 0;
    [[nodiscard]] virtual float GetContentHeight() const = 0;
    // True when the content accepted the data.
    virtual bool OnInit(const std::shared_ptr<QuillAbstractWidgetContentData>& data) = 0;
    virtual void OnSubscribe() = 0;
    virtual void OnUnsubscribe() = 0;
    virtual void ShowLogic() = 0;
    virtual void HideLogic() = 0;
    virtual void OnScreenShow() {}
    virtual void OnScreenHide() {}
    virtual void OnUnload() = 0;
    virtual void OnOrientationChanged() = 0;
    // By default completes at once, so a caller waiting for onComplete is not left hanging. The
    // test is needed because calling an empty std::function throws.
    virtual void LaunchAnimation(std::function<void()> onComplete) {
        if (onComplete) onComplete();
    }
    // Raises the event and changes nothing on the content itself; hiding is up to the subscriber.
    virtual void OnHide() { Hide.Raise(); }
};

// The card's button. Parts: its own Button and background Image, "Text".
class QuillWidgetButton : public Engine::Behaviour {
public:
    std::string ThemeKeyBackground = "WidgetsBaseButton";
    std::string ThemeKeyText = "WidgetsBaseButtonText";
    float MinWidth = 72;
    float Paddings = 10;
    // The face the label takes from the current language's fonts; it keeps
    // the template's size.
    Localization::ProjectFontStyle FontStyle = Localization::ProjectFontStyle::FootnoteBold;

    QuillWidgetButton() = default;
    QuillWidgetButton(const QuillWidgetButton& other);
    ~QuillWidgetButton() override;

    virtual void Initialize(std::shared_ptr<QuillWidgetButtonData> data,
                            std::shared_ptr<QuillAbstractWidgetControllerData> widgetData);
    virtual void Subscribe();
    virtual void Unsubscribe();
    virtual void UpdateText();
    virtual void UpdateButtonColors();
    virtual void OnClick();

    [[nodiscard]] const std::shared_ptr<QuillWidgetButtonData>& Data() const { return _data; }
    [[nodiscard]] const std::shared_ptr<QuillAbstractWidgetControllerData>& WidgetData() const { return _widgetData; }
    [[nodiscard]] Localization::LocalizedRichTextFont* Font() const { return _font; }

protected:
    // Runs InternalUnsubscribe on destruction whether or not Unsubscribe was called before.
    void OnDestroy() override { InternalUnsubscribe(); }

private:
    void FindParts();
    void InternalSubscribe();
    void InternalUnsubscribe();

    std::shared_ptr<QuillWidgetButtonData> _data;
    std::shared_ptr<QuillAbstractWidgetControllerData> _widgetData;
    bool _isSubscribed = false, _found = false;
    Core::Subscription _languageToken, _themeToken;
    // Raw pointers to parts of the button's own object tree; they own nothing.
    Engine::UI::Button* _button = nullptr;
    Engine::UI::Image* _background = nullptr;
    Engine::UI::Text* _text = nullptr;
    Localization::LocalizedRichTextFont* _font = nullptr;
};

// Parts: its own canvas group and layout element, "Content" (the moved
// content parent), "InternalContent" (where the content is made), "Button"
// (a QuillWidgetButton), "Timer" (a QuillWidgetTimer).
class QuillBaseWidgetController : public AbstractWidgetController {
public:
    // Height of the strip above the content that holds the timer and the button. With
    // UpdateRectHeight set, a content of 66 gives the card a preferred height of 36 + 66 = 102.
    float HeaderHeight = 36;
    bool UpdateRectHeight = false;

    QuillBaseWidgetController() = default;
    QuillBaseWidgetController(const QuillBaseWidgetController& other);

    [[nodiscard]] Engine::UI::CanvasGroup* Group() override;
    [[nodiscard]] Engine::UI::RectTransform* ContentParent() override;
    // A card without a content counts as having no animation, so callers need not test Content()
    // first.
    [[nodiscard]] bool HasAnimation() const override { return _content && _content->HasAnimation(); }
    [[nodiscard]] bool IsNeedFocusForAnimation() const override {
        return _content && _content->IsNeedFocusForAnimation();
    }
    void Initialize(const std::shared_ptr<QuillAbstractWidgetControllerData>& data) override;
    void Subscribe() override;
    void Unsubscribe() override;
    void Show() override;
    void Hide() override;
    void OnOrientationChanged() override;
    void OnWidgetTerminationRequest(const QuillWidgetId& id) override;
    void LaunchAnimation(std::function<void()> onComplete) override;
    // False when the card got no content data or its content refused the data in OnInit.
    [[nodiscard]] bool GetWidgetStateOnShow() const override;
    void OnScreenShow() override;
    void OnScreenHide() override;
    virtual void UpdateLayout();
    virtual QuillAbstractWidgetContent* CreateContent(const std::shared_ptr<Engine::GameObject>& contentTemplate,
                                                      const std::shared_ptr<QuillAbstractWidgetContentData>& data);

    [[nodiscard]] const std::shared_ptr<QuillBaseWidgetData>& Data() const { return _data; }
    [[nodiscard]] QuillAbstractWidgetContent* Content() const { return _content; }
    [[nodiscard]] bool IsInternalSubscribed() const { return _isInternalSubscribed; }

protected:
    void OnDestroy() override;

private:
    // Calls the virtual Hide, so a request from the content takes the same path as a Hide from
    // outside, overrides included.
    void OnContentHideRequest() { Hide(); }
    std::shared_ptr<QuillBaseWidgetData> _data;
    // Null as long as no content was made; it does not own the content.
    QuillAbstractWidgetContent* _content = nullptr;
    bool _isInternalSubscribed = false;
    Core::Subscription _hideToken;
};

}  // namespace Quillfern::Ui::Widgets
