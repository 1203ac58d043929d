#pragma once
// The rate prompt's windows, each a plain controller over its view taking its
// settings through IOpen:
// - the rate window ("rate_us"): a yes/no question; yes opens the store page;
// - the star window ("rate_us_filtered"): a row of stars and two answers,
//   the high one (or the last star) marking the app rated and asking for the
//   store's review, the low one (or a lower star) closing and then leading by
//   the config's no-button mode to nothing, the support desk or the feedback
//   window;
// - the feedback window ("rate_us_feedback"), whose text goes to the support
//   desk and ends in the thanks window; Cancel and Close both report `cancel`.
// Every window's texts and right-to-left mirroring follow the localization
// facade's current controller; the back key leaves each window open.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "sdk/core/subscription.h"
#include "sdk/native/rateus/rate_us_constants.h"
#include "sdk/ui/elements/button_links.h"
#include "sdk/ui/rateus/feedback_keyboard_layout.h"
#include "sdk/ui/rateus/feedback_window_input_field.h"
#include "sdk/ui/rateus/feedback_window_scaler.h"
#include "sdk/ui/rateus/rate_us_filtered_layout.h"
#include "sdk/ui/rateus/rate_us_window_settings.h"
#include "sdk/ui/windows/abstract_window_controller.h"

namespace Engine::UI {
class Button;
class Canvas;
class RectTransform;
class Text;
}  // namespace Engine::UI

namespace Quillfern::Localization {
class ILocalizationController;
class RichTextFontsControllerBase;
}  // namespace Quillfern::Localization

namespace Quillfern::RateUs {

class RateUsController;
class RateUsLocalizedText;
using UI::ButtonLinks;

// The click sound of every answer.
void PlayRateUsClick();
// When `order` is not 0 the view's canvas (when it has one) draws above the inherited order with `order`.
void SetRateUsSortingOrder(UI::AbstractWindowView& view, std::int32_t order);

// ---- rate window -----------------------------------------------------------------

class RateUsWindowView : public UI::AbstractWindowView {
public:
    using AbstractWindowView::Subscribe;
    Engine::UI::Button* Yes = nullptr;
    Engine::UI::Button* No = nullptr;
    // Title, description and the two labels ("Title", "Description", "Yes/Label", "No/Label").
    std::array<RateUsLocalizedText*, 4> Texts{};

    // Finds "Yes", "No" and the texts.
    void Init() override;
    void Subscribe(std::function<void()> onYes, std::function<void()> onNo);
    void SetLocalization(Localization::ILocalizationController* controller,
                         Localization::RichTextFontsControllerBase* fonts = nullptr);
    // The no button's pressed colour from the theme (image_button_no_pressed); its other colours are kept.
    void ApplyTheme();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUnsubscribe() override { _links.Clear(); }

private:
    ButtonLinks _links;
    Core::Subscription _themeChanged;
};

class RateUsWindowController : public UI::AbstractWindowController<RateUsWindowView>,
                               public UI::IOpen<RateUsWindowSettings> {
public:
    [[nodiscard]] std::string ScreenId() const override { return Constants::RateUsWindowScreenId; }
    void Open(const RateUsWindowSettings& settings) override;

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    void OnYes();
    void OnNo();
    RateUsWindowSettings _settings;
};

// ---- star (filtered) window -----------------------------------------------------

class RateUsFilteredWindowView : public UI::AbstractWindowView {
public:
    using AbstractWindowView::Subscribe;
    using Layout = RateUsFilteredWindowLayout;
    Layout layout;

    Engine::UI::RectTransform* Root = nullptr;
    Engine::UI::RectTransform* Content = nullptr;
    Engine::UI::RectTransform* StarsRow = nullptr;
    Engine::UI::RectTransform* Button1Rect = nullptr;  // the low answer, on the reading direction's start
    Engine::UI::RectTransform* Button2Rect = nullptr;  // the high answer
    std::vector<Engine::UI::RectTransform*> StarRects;
    std::vector<Engine::UI::Button*> Stars;
    std::vector<Engine::UI::Image*> StarImages;
    RateUsLocalizedText* Title = nullptr;
    RateUsLocalizedText* Description1 = nullptr;
    RateUsLocalizedText* Description2 = nullptr;
    RateUsLocalizedText* Button1 = nullptr;
    RateUsLocalizedText* Button2 = nullptr;
    Engine::UI::Button* ButtonYes = nullptr;
    Engine::UI::Button* ButtonNo = nullptr;
    Engine::UI::Button* Close = nullptr;
    Engine::UI::Button* Background = nullptr;  // optional
    // Set by the controller: gives the texts the current localization.
    std::function<void()> UpdateLocalization;

    // Finds its parts by name: "Content", "Stars" with "Star1".., "Title", "Subtitle", "Description2",
    // "ButtonNo" with "Button1", "ButtonYes" with "Button2", "Close" and "Background".
    void Init() override;
    // `onStars` gets the number of stars tapped (1 to the number of stars).
    void Subscribe(std::function<void()> onYes, std::function<void()> onNo, std::function<void()> onClose,
                   std::function<void(int)> onStars);
    // Fills the first `count` stars.
    void ShowStars(int count);
    void SetStarSprites(RateUsStarSprites sprites) { _sprites = std::move(sprites); }
    // Sizes and places the content, the stars and the answer buttons for the root's width.
    void UpdateLayout();
    [[nodiscard]] const RateUsFilteredLayoutResult& LastLayout() const { return _last; }

protected:
    void LateUpdate() override;
    void OnUnsubscribe() override { _links.Clear(); }

private:
    ButtonLinks _links;
    RateUsStarSprites _sprites;
    RateUsFilteredLayoutResult _last;
    float _rootWidth = 0;
};

class RateUsFilteredWindowController : public UI::AbstractWindowController<RateUsFilteredWindowView>,
                                       public UI::IOpen<RateUsWindowSettings> {
public:
    [[nodiscard]] std::string ScreenId() const override { return Constants::RateUsFilteredWindowScreenId; }
    void Open(const RateUsWindowSettings& settings) override;

protected:
    void OnSubscribe() override;
    void OnInit() override;
    void OnUnsubscribe() override;
    void OnShow(bool playAnimation, UI::Callback onComplete) override;

private:
    void OnHighRating();
    void OnLowRating();
    void OnClose();
    RateUsWindowSettings _settings;
};

// ---- feedback window -----------------------------------------------------------

// Whether the feedback text refuses a typed character (Arabic and Thai letters, whose shaping the field cannot
// show while typing).
[[nodiscard]] bool IsRefusedFeedbackCharacter(char32_t c);
// The text typed into the feedback field less its refused characters.
[[nodiscard]] std::string WithoutRefusedFeedbackCharacters(const std::string& typed);
// The ticket's description: every newline becomes one space.
[[nodiscard]] std::string FeedbackDescription(std::string text);

class FeedbackWindowView : public UI::AbstractWindowView {
public:
    using AbstractWindowView::Subscribe;
    Engine::UI::Button* Send = nullptr;
    Engine::UI::Button* Cancel = nullptr;
    Engine::UI::Button* Close = nullptr;
    Engine::UI::Button* Input = nullptr;             // the text area; a tap selects the field
    FeedbackWindowInputField* InputField = nullptr;  // on "Input": its own, or one added there
    Engine::UI::Text* Message = nullptr;             // the field's text, when present
    Engine::UI::Text* Placeholder = nullptr;         // the field's placeholder, when present
    Engine::UI::Image* Caret = nullptr;              // the field's caret, shown while it is selected
    Engine::GameObject* SendBlocker = nullptr;       // over the send button while the text is empty, when present
    FeedbackWindowScaler* Scaler = nullptr;  // its own, or one added over "Content", "Title", "Input", "Buttons"

    // Finds "Send", "Cancel", "Close", "Input" with its field, and "SendBlocker"; sizes the popup's width for the
    // screen.
    void Init() override;
    // Sizes the popup for the root's height and centres it.
    void ResetLayout(bool animate = false);
    // Whether the on-screen keyboard shows; none: never (the desktop build has no on-screen keyboard).
    std::function<bool()> KeyboardVisible;
    void OnOrientationChanged(UI::QuillScreenOrientation orientation) override;
    void Subscribe(std::function<void()> onSend, std::function<void()> onCancel, std::function<void()> onClose);
    [[nodiscard]] const std::string& Text() const;
    void ClearText();
    // Gives the title and the labels the controllers and the field the placeholder's localization; the texts'
    // fonts from `fonts` when given.
    void SetLocalization(Localization::ILocalizationController* controller,
                         Localization::RichTextFontsControllerBase* fonts = nullptr);

protected:
    void LateUpdate() override;
    void OnUnsubscribe() override;
    void ShowLogic(UI::Callback onComplete) override;
    void OnUnload() override;
    void OnDestroyed() override;

private:
    void Refresh();
    [[nodiscard]] Engine::Rect SafeAreaWithoutKeyboard() const;
    void SetContentHeight(const Engine::Rect& area);
    void SetContentY(float target, bool animate);
    ButtonLinks _links;
    FeedbackKeyboardLayout _keyboardLayout;
    FeedbackKeyboardLayout::Host _host;
    Engine::Anim::Tween _move;
};

class FeedbackWindowController : public UI::AbstractWindowController<FeedbackWindowView>,
                                 public UI::IOpen<FeedbackWindowSettings> {
public:
    [[nodiscard]] std::string ScreenId() const override { return Constants::RateUsFeedbackWindowScreenId; }
    void Open(const FeedbackWindowSettings& settings) override;

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    void OnSend();
    void OnCancel();
    FeedbackWindowSettings _settings;
};

// ---- thanks window ---------------------------------------------------------------

class ThanksWindowView : public UI::AbstractWindowView {
public:
    using AbstractWindowView::Subscribe;
    Engine::UI::Button* Ok = nullptr;
    void Init() override;  // finds "Ok"
    void Subscribe(std::function<void()> onOk);

protected:
    void OnUnsubscribe() override { _links.Clear(); }

private:
    ButtonLinks _links;
};

class ThanksWindowController : public UI::AbstractWindowController<ThanksWindowView>,
                               public UI::IOpen<ThanksWindowSettings> {
public:
    [[nodiscard]] std::string ScreenId() const override { return "rate_us_thanks"; }
    void Open(const ThanksWindowSettings& settings) override;

protected:
    void OnSubscribe() override;

private:
    ThanksWindowSettings _settings;
};

}  // namespace Quillfern::RateUs
