/*
 * Implements the card shared by event widgets and its action button. Initialize hands the data to
 * the timer and button and spawns the content from its template; Show and Hide then toggle the
 * object, forward to the content and raise the card's events. The content reports back in two
 * ways: a height callback that reruns the layout and a hide event held by a token. The button
 * keeps its own language and theme subscriptions, and refreshes its text when the card is shown or
 * the language changes.
 */
#include "sdk/ui/widgets/quill_base_widget.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/services/themes/theme_manager.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/standard/language_font.h"
#include "sdk/ui/standard/theme_colors.h"

namespace Quillfern::Ui::Widgets {

using Engine::UI::Axis;
using Engine::UI::RectTransform;

// ---- button --------------------------------------------------------------------

QuillWidgetButton::QuillWidgetButton(const QuillWidgetButton& other)
    : Engine::Behaviour(other),
      ThemeKeyBackground(other.ThemeKeyBackground),
      ThemeKeyText(other.ThemeKeyText),
      MinWidth(other.MinWidth),
      Paddings(other.Paddings),
      FontStyle(other.FontStyle) {}

// The subscriptions capture this button, so they have to be dropped before it goes away.
QuillWidgetButton::~QuillWidgetButton() {
    InternalUnsubscribe();
}

void QuillWidgetButton::FindParts() {
    if (_found) return;
    // Set even if a part is missing: the lookup is not repeated, and users of the pointers must
    // check them for null.
    _found = true;
    _button = UI::FindPart<Engine::UI::Button>(*this, ".");
    _background = UI::FindPart<Engine::UI::Image>(*this, ".");
    _text = UI::FindPart<Engine::UI::Text>(*this, "Text");
}

void QuillWidgetButton::Initialize(std::shared_ptr<QuillWidgetButtonData> data,
                                   std::shared_ptr<QuillAbstractWidgetControllerData> widgetData) {
    FindParts();
    _data = std::move(data);
    _widgetData = std::move(widgetData);
    UpdateButtonColors();
}

void QuillWidgetButton::Subscribe() {
    FindParts();
    if (_button) _button->onClick.Add([this] { OnClick(); });
    InternalSubscribe();
}

void QuillWidgetButton::Unsubscribe() {
    FindParts();
    if (_button) _button->onClick.Clear();
    InternalUnsubscribe();
}

void QuillWidgetButton::InternalSubscribe() {
    // Makes repeated calls harmless: the tokens are taken once and InternalUnsubscribe releases
    // them once.
    if (_isSubscribed) return;
    _isSubscribed = true;
    // Without a localization instance the button still follows theme changes.
    if (auto* localization = Localization::LocalizationControllerBase::Instance())
        _languageToken = localization->OnLanguageChange().Subscribe([this] {
            if (_data) UpdateText();
        });
    _themeToken = Themes::ThemeManager::OnThemeChanged().Subscribe([this] { UpdateButtonColors(); });
}

void QuillWidgetButton::InternalUnsubscribe() {
    if (!_isSubscribed) return;
    _languageToken.Reset();
    _themeToken.Reset();
    _isSubscribed = false;
}

void QuillWidgetButton::UpdateButtonColors() {
    FindParts();
    // Colours from the data win over the theme, but need both the flag and the getter; otherwise
    // the theme keys apply. Theme changes run through here too, so an override survives them.
    if (_data && _data->Ui && _data->Ui->OverrideColors && _data->Ui->GetColors) {
        const auto [background, text] = _data->Ui->GetColors();
        if (_background) _background->SetColor(background);
        if (_text) _text->SetColor(text);
        return;
    }
    UI::SetColorIfThemed(_background, ThemeKeyBackground);
    UI::SetColorIfThemed(_text, ThemeKeyText);
}

void QuillWidgetButton::UpdateText() {
    FindParts();
    // Does nothing while the button is inactive, so a language change on a hidden card takes
    // effect when Show calls this again.
    if (!_data || !GetGameObject().ActiveInHierarchy() || !_text) return;
    _text->SetText(_data->GetButtonText());
    // The font has to be applied before measuring, because the preferred width depends on it.
    _font = UI::ApplyLanguageFont(_text, FontStyle, false);
    const float w = _text->PreferredWidth();
    // With MinWidth 100 and Paddings 20, a text 90 wide gives a button of 130, while one 40 wide
    // gives 100 instead of 80. The text's own rect gets the bare width.
    static_cast<RectTransform&>(GetTransform())
        .SetSizeWithCurrentAnchors(Axis::Horizontal, std::max(MinWidth, w + 2 * Paddings));
    static_cast<RectTransform&>(_text->GetTransform()).SetSizeWithCurrentAnchors(Axis::Horizontal, w);
}

// The handler receives the card's data rather than the button's, so nothing is called until
// Initialize has supplied both.
void QuillWidgetButton::OnClick() {
    if (_data && _data->Click && _widgetData) _data->Click(*_widgetData);
}

// ---- card ----------------------------------------------------------------------

QuillBaseWidgetController::QuillBaseWidgetController(const QuillBaseWidgetController& other)
    : AbstractWidgetController(other), HeaderHeight(other.HeaderHeight), UpdateRectHeight(other.UpdateRectHeight) {}

Engine::UI::CanvasGroup* QuillBaseWidgetController::Group() {
    return UI::FindPart<Engine::UI::CanvasGroup>(*this, ".");
}
RectTransform* QuillBaseWidgetController::ContentParent() {
    return UI::FindRect(*this, "Content");
}

void QuillBaseWidgetController::Initialize(const std::shared_ptr<QuillAbstractWidgetControllerData>& data) {
    // Data of another type casts to null and ends the setup here; GetWidgetStateOnShow then
    // returns false.
    _data = std::dynamic_pointer_cast<QuillBaseWidgetData>(data);
    if (!_data) return;
    if (auto* timer = UI::FindPart<QuillWidgetTimer>(*this, "Timer")) {
        if (_data->TimerData)
            timer->Initialize(_data->TimerData);
        else
            timer->GetGameObject().SetActive(false);
    }
    if (auto* button = UI::FindPart<QuillWidgetButton>(*this, "Button")) {
        if (_data->ButtonData) {
            // The button data takes over the card's id, replacing whatever it held.
            _data->ButtonData->Id = _data->Id;
            button->Initialize(_data->ButtonData, _data);
        } else {
            button->GetGameObject().SetActive(false);
        }
    }
    // Content is created once; a repeated Initialize updates the timer and button but keeps the
    // existing content.
    if (!_content && _data->ContentData.Data) {
        // Set before the content is created, so a height change reported during OnInit is already
        // handled. `_content` is still null at that point, and UpdateLayout counts its height as
        // 0.
        _data->ContentData.Data->ContentHeightUpdate = [this] { UpdateLayout(); };
        _content = CreateContent(_data->ContentData.ContentTemplate, _data->ContentData.Data);
    }
    // A card without usable content hides itself at once, which also raises the hide event from
    // within Initialize.
    if (!_content || !_content->IsInitialized()) Hide();
}

QuillAbstractWidgetContent* QuillBaseWidgetController::CreateContent(
    const std::shared_ptr<Engine::GameObject>& contentTemplate,
    const std::shared_ptr<QuillAbstractWidgetContentData>& data) {
    auto* parent = UI::FindRect(*this, "InternalContent");
    if (!contentTemplate || !parent) return nullptr;
    auto object = UI::Spawn(*contentTemplate, parent);
    auto* content = object->GetComponent<QuillAbstractWidgetContent>().get();
    // The hide event is followed only if OnInit succeeds. Content that fails is still returned,
    // and Initialize judges it by IsInitialized.
    if (content && content->OnInit(data)) _hideToken = content->Hide.Subscribe([this] { OnContentHideRequest(); });
    return content;
}

bool QuillBaseWidgetController::GetWidgetStateOnShow() const {
    return _data && _content && _content->IsInitialized();
}

void QuillBaseWidgetController::Subscribe() {
    if (_content) _content->OnSubscribe();
    if (auto* button = UI::FindPart<QuillWidgetButton>(*this, "Button")) button->Subscribe();
}

void QuillBaseWidgetController::Unsubscribe() {
    if (_content) _content->OnUnsubscribe();
    if (auto* button = UI::FindPart<QuillWidgetButton>(*this, "Button")) button->Unsubscribe();
}

void QuillBaseWidgetController::Show() {
    // Must come first: the button's UpdateText below returns early while its object is inactive in
    // the hierarchy.
    GetGameObject().SetActive(true);
    if (_content) _content->ShowLogic();
    // Runs after ShowLogic so that the measured height includes what the content changed there.
    UpdateLayout();
    if (auto* timer = UI::FindPart<QuillWidgetTimer>(*this, "Timer")) timer->StartTimer();
    if (auto* button = UI::FindPart<QuillWidgetButton>(*this, "Button")) button->UpdateText();
    _onShow.Raise();
    if (_data && _data->AnalyticsData && _data->AnalyticsData->WidgetShow) _data->AnalyticsData->WidgetShow(*_data);
}

void QuillBaseWidgetController::Hide() {
    GetGameObject().SetActive(false);
    if (_content) _content->HideLogic();
    if (auto* timer = UI::FindPart<QuillWidgetTimer>(*this, "Timer")) timer->StopTimer(false);
    _onHide.Raise();
}

void QuillBaseWidgetController::UpdateLayout() {
    // A header of 80 with content of 200 gives 280; without content the card is as high as its
    // header.
    const float height = (_content ? _content->GetContentHeight() : 0) + HeaderHeight;
    if (auto* element = UI::FindPart<Engine::UI::LayoutElement>(*this, ".")) {
        element->SetPreferredHeight(height);
        // The minimum equals the preferred height, so a layout group short of space does not
        // squeeze the card.
        element->SetMinHeight(height);
    }
    if (UpdateRectHeight) static_cast<RectTransform&>(GetTransform()).SetSizeWithCurrentAnchors(Axis::Vertical, height);
}

void QuillBaseWidgetController::OnScreenShow() {
    _isInternalSubscribed = true;
    if (_content) _content->OnScreenShow();
}

void QuillBaseWidgetController::OnScreenHide() {
    _isInternalSubscribed = false;
    if (_content) _content->OnScreenHide();
}

void QuillBaseWidgetController::OnOrientationChanged() {
    if (_content) _content->OnOrientationChanged();
}

// Without content there is nothing to play, so completion is reported immediately. An empty
// callback is skipped, since calling an empty std::function throws.
void QuillBaseWidgetController::LaunchAnimation(std::function<void()> onComplete) {
    if (_content)
        _content->LaunchAnimation(std::move(onComplete));
    else if (onComplete)
        onComplete();
}

void QuillBaseWidgetController::OnWidgetTerminationRequest(const QuillWidgetId& id) {
    // Requests for other ids are ignored; a match takes the same path as a hide request from the
    // content itself.
    if (_content && _data && _data->Id == id) OnContentHideRequest();
}

void QuillBaseWidgetController::OnDestroy() {
    if (_content) {
        // Released before OnUnload, so a hide event raised while unloading cannot reach a card
        // that is being destroyed.
        _hideToken.Reset();
        _content->OnUnload();
    }
}

}  // namespace Quillfern::Ui::Widgets
