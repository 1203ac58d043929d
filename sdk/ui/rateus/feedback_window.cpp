// The feedback window: a typed message, sent to the support desk as a ticket.
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/template_parts.h"
#include "engine/input/input.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/native/support/quill_zendesk.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/ui/rateus/rate_us_controller.h"
#include "sdk/ui/rateus/rate_us_localized_text.h"
#include "sdk/ui/rateus/rate_us_theme_keys.h"
#include "sdk/ui/rateus/rate_us_windows.h"
#include "sdk/ui/windows/i_windows_manager.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Quillfern::RateUs {

using A = RateUsAnalytics;

// The ranges are Unicode blocks of Arabic and Thai letters, the Arabic presentation forms
// included. The last one runs to 0xFEFF, so a byte order mark is refused too.
bool IsRefusedFeedbackCharacter(char32_t c) {
    return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0x08A0 && c <= 0x08FF) ||
           (c >= 0x0E00 && c <= 0x0E7F) || (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

// Walks the UTF-8 text one character at a time, decodes each to its code point and copies the
// original bytes of those that are kept. For example E0 B8 81 has length 3: the lead gives 0, the
// next byte 0x38, the last 0xE01, which is Thai and is dropped.
std::string WithoutRefusedFeedbackCharacters(const std::string& typed) {
    std::string kept;
    std::size_t i = 0;
    while (i < typed.size()) {
        const auto lead = static_cast<unsigned char>(typed[i]);
        // The lead byte's high bits tell the length. A byte that cannot start a character counts
        // as one on its own; its value is at most 0xFF, below the refused ranges, so it is kept.
        std::size_t length = lead < 0x80           ? 1
                             : (lead >> 5) == 0x6  ? 2
                             : (lead >> 4) == 0xE  ? 3
                             : (lead >> 3) == 0x1E ? 4
                                                   : 1;
        // A character cut off at the end of the text is shortened to the bytes there are, so the
        // decoding below does not read past the end.
        if (i + length > typed.size()) length = typed.size() - i;
        // The shift leaves the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07
        // for four.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(typed[i + k]) & 0x3F);
        if (!IsRefusedFeedbackCharacter(c)) kept.append(typed, i, length);
        i += length;
    }
    return kept;
}

// Works on its own copy, so the text in the field keeps its line breaks; "a\nb" is sent as "a b".
std::string FeedbackDescription(std::string text) {
    for (auto& c : text)
        if (c == '\n') c = ' ';
    return text;
}

void FeedbackWindowView::Init() {
    AbstractWindowView::Init();
    Send = Engine::FindPart<Engine::UI::Button>(*this, "Send");
    Cancel = Engine::FindPart<Engine::UI::Button>(*this, "Cancel");
    Close = Engine::FindPart<Engine::UI::Button>(*this, "Close");
    Input = Engine::FindPart<Engine::UI::Button>(*this, "Input");
    if (Input) {
        auto field = Input->GetGameObject().GetComponent<FeedbackWindowInputField>();
        // A field already on the object is reused, so a second Init does not add another one.
        if (!field) field = Input->GetGameObject().AddComponent<FeedbackWindowInputField>();
        InputField = field.get();
        InputField->Init();
        // The window's KeyboardVisible is looked up at each call, so it may be set after Init.
        // Until then a selected field counts as an open keyboard.
        InputField->KeyboardVisible = [this]() -> bool {
            return KeyboardVisible ? KeyboardVisible() : InputField && InputField->IsSelected();
        };
        Message = InputField->TextComponent;
        Placeholder = InputField->Placeholder;
        Caret = InputField->Caret;
    }
    SendBlocker = Engine::FindPartObject(*this, "SendBlocker");
    auto scaler = GetComponent<FeedbackWindowScaler>();
    if (!scaler) {
        // Only a scaler added here gets its rectangles from the template's names; one that was
        // already on the object keeps those it has.
        scaler = GetGameObject().AddComponent<FeedbackWindowScaler>();
        auto rectOf = [this](const char* name) {
            return dynamic_cast<Engine::UI::RectTransform*>(Engine::FindDescendant(GetTransform(), name));
        };
        scaler->Popup = rectOf("Content");
        scaler->Title = rectOf("Title");
        scaler->Input = rectOf("Input");
        scaler->Buttons = rectOf("Buttons");
    }
    Scaler = scaler.get();
    Scaler->ConfigureWidth(dynamic_cast<Engine::UI::RectTransform*>(&GetTransform()));
    // The root may have no height yet, in which case Started stays false and ShowLogic takes the
    // area again.
    _keyboardLayout.Start(SafeAreaWithoutKeyboard());
    if (Send) Send->SetInteractable(false);
}

void FeedbackWindowView::ShowLogic(UI::Callback onComplete) {
    AbstractWindowView::ShowLogic(std::move(onComplete));
    // A view made before its root had a size takes the start-up area now.
    if (!_keyboardLayout.Started()) _keyboardLayout.Start(SafeAreaWithoutKeyboard());
    if (auto* title = Engine::FindPart<RateUsLocalizedText>(*this, "Title")) title->Refresh();
    // Shown in its place at once, without a move.
    ResetLayout(false);
}

Engine::Rect FeedbackWindowView::SafeAreaWithoutKeyboard() const {
    auto* root = dynamic_cast<Engine::UI::RectTransform*>(&GetTransform());
    // An empty rectangle stands for a missing root; its height of 0 keeps the keyboard layout from
    // counting as started.
    return root ? Core::ScreenUtils::ScaledSafeAreaWithoutKeyboard(root->GetRect()) : Engine::Rect{};
}

void FeedbackWindowView::SetContentHeight(const Engine::Rect& area) {
    if (!Scaler) return;
    auto* title = Scaler->Title ? Scaler->Title->GetGameObject().GetComponent<Engine::UI::Text>().get() : nullptr;
    Scaler->ConfigureHeight(area.height, title ? title->PreferredHeight() : 0);
    // Comes after the scaler, because the field measures its scroll area's current height to find
    // how many lines fit.
    if (InputField) InputField->ResizeInput();
}

// `target`: the height of the popup's centre above the root's bottom.
void FeedbackWindowView::SetContentY(float target, bool animate) {
    // A move still running would go on writing its own y over the new target.
    _move.Kill();
    auto* root = dynamic_cast<Engine::UI::RectTransform*>(&GetTransform());
    auto* popup = Scaler ? Scaler->Popup : nullptr;
    if (!root || !popup) return;
    // Anchored y is measured from the popup's anchor, not from the root's bottom. In a root 800
    // high with the anchor at 0.5, a target of 466 becomes 466 - 400 = 66.
    const float anchored = target - root->Size().y * popup->AnchorMin().y;
    if (!animate) {
        popup->SetAnchoredPosition({popup->AnchoredPosition().x, anchored});
        return;
    }
    // The move can outlast the popup, so its callbacks hold a handle and ask for the rectangle at
    // every step; once it is gone they read 0 and write nothing. The x is read afresh each time,
    // so the move changes y alone.
    Engine::Handle<Engine::UI::RectTransform> handle(*popup);
    const auto* curve = Constants::FeedbackPopupMoveCurve;
    _move = Engine::Anim::To<float>(
                [handle] {
                    auto rect = handle.Get();
                    return rect ? rect->AnchoredPosition().y : 0.0f;
                },
                [handle](float y) {
                    if (auto rect = handle.Get()) rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
                },
                anchored, Constants::FeedbackPopupMoveDuration)
                .SetEase(Engine::Anim::CubicBezier{curve[0], curve[1], curve[2], curve[3]})
                .SetUpdate(Engine::Anim::UpdateTime::Unscaled);
}

void FeedbackWindowView::ResetLayout(bool animate) {
    auto* root = dynamic_cast<Engine::UI::RectTransform*>(&GetTransform());
    if (!root || !Scaler) return;
    Scaler->ConfigureWidth(root);
    // Takes the root's whole height, not the safe area. The target below is half of it, so a popup
    // anchored at 0.5 ends at anchored y 0.
    SetContentHeight(Engine::Rect{0, 0, root->Size().x, root->Size().y});
    SetContentY(root->Size().y / 2, animate);
}

void FeedbackWindowView::LateUpdate() {
    if (!Scaler) return;
    // The callbacks are made once, on the first frame with a scaler; SetContentY stands for all
    // four. They look up the scaler and the popup when called, so either may be missing later.
    if (!_host.SetContentY) {
        _host.SetContentHeight = [this](const Engine::Rect& area) { SetContentHeight(area); };
        _host.ContentHeight = [this] { return Scaler && Scaler->Popup ? Scaler->Popup->Size().y : 0.0f; };
        _host.SetContentY = [this](float target, bool animate) { SetContentY(target, animate); };
        _host.ResetLayout = [this](bool animate) { ResetLayout(animate); };
    }
    // Without a KeyboardVisible callback the keyboard counts as hidden here; the field's selection
    // is not asked. Running after the frame's updates, this sees the sizes they left.
    _keyboardLayout.Frame(KeyboardVisible && KeyboardVisible(), Core::ScreenUtils::IsTablet(),
                          SafeAreaWithoutKeyboard(), _host);
}

void FeedbackWindowView::OnOrientationChanged(UI::QuillScreenOrientation orientation) {
    AbstractWindowView::OnOrientationChanged(orientation);
    if (InputField) InputField->Deselect();  // the keyboard closes with the selection
    // Drops a layout held back for the old orientation. The reset below then fits the popup to the
    // root's present size at once, and later frames wait for the keyboard to close.
    _keyboardLayout.OrientationChanged();
    _move.Kill();
    ResetLayout(false);
}

void FeedbackWindowView::OnUnload() {
    // Stopping both the wait and the move leaves nothing that would still place the popup.
    // OnDestroyed does the same again, which is harmless after an unload.
    _keyboardLayout.Stop();
    _move.Kill();
}

void FeedbackWindowView::OnDestroyed() {
    _keyboardLayout.Stop();
    _move.Kill();
    AbstractWindowView::OnDestroyed();
}

void FeedbackWindowView::Subscribe(std::function<void()> onSend, std::function<void()> onCancel,
                                   std::function<void()> onClose) {
    AbstractWindowView::Subscribe();
    // Clearing first means that subscribing twice does not run a handler twice for one click.
    _links.Clear();
    _links.Add(Send, std::move(onSend));
    _links.Add(Cancel, std::move(onCancel));
    _links.Add(Close, std::move(onClose));
    _links.Add(Input, [this] {
        if (InputField) InputField->Select();
    });
    if (InputField) InputField->Subscribe([this](const std::string&) { Refresh(); });
    // Brings Send in line with the present text, since the field reports only later changes.
    Refresh();
}

void FeedbackWindowView::OnUnsubscribe() {
    _links.Clear();
    // This also deselects the field, which hides its caret.
    if (InputField) InputField->Unsubscribe();
}

const std::string& FeedbackWindowView::Text() const {
    // Gives the returned reference something lasting to refer to when there is no field.
    static const std::string none;
    return InputField ? InputField->Text() : none;
}

void FeedbackWindowView::ClearText() {
    if (InputField) InputField->SetText("");
    // The field reports the change only to a subscribed handler, and OnSubscribe clears the text
    // before it subscribes, so the button is refreshed here as well.
    Refresh();
}

void FeedbackWindowView::SetLocalization(Localization::ILocalizationController* controller,
                                         Localization::RichTextFontsControllerBase* fonts) {
    RateUsLocalizedText::Localize(GetGameObject(), controller, fonts);
    if (InputField) InputField->SetLocalization(controller);
}

void FeedbackWindowView::Refresh() {
    // An empty message cannot be sent.
    const bool empty = Text().empty();
    // Send and its blocker are set together from the same test, so the blocker is active just
    // while Send cannot be pressed.
    if (Send) Send->SetInteractable(!empty);
    if (SendBlocker) SendBlocker->SetActive(empty);
}

void FeedbackWindowController::Open(const FeedbackWindowSettings& settings) {
    // Kept for the window's whole life: the button handlers read the controller and the
    // localization facade from here.
    _settings = settings;
    auto* facade = _settings.LocalizationFacade;
    if (facade) _localization = facade->LocalizationListener();
    if (auto* view = View()) {
        // Without a facade the view still gets its call, with null for both, and the placeholder
        // is then left empty.
        view->SetLocalization(facade ? facade->CurrentController() : nullptr,
                              facade ? facade->CurrentOwnFontsController() : nullptr);
        SetRateUsSortingOrder(*view, _settings.SortingOrder);
    }
    // Both the settings' controller and the one inside it may be null; the event needs the success
    // counter of the inner one, so it is left out without them.
    if (_settings.Controller && _settings.Controller->Controller())
        A::SendFeedbackDisplayEvent(_settings.Controller->Controller()->SuccessCounter());
}

void FeedbackWindowController::OnSubscribe() {
    if (auto* view = View()) {
        // Each subscription starts with an empty message, so text from an earlier showing does not
        // come back. Cancel and Close share one handler and count as the same action.
        view->ClearText();
        view->Subscribe([this] { OnSend(); }, [this] { OnCancel(); }, [this] { OnCancel(); });
    }
    // The back key leaves the window open.
    if (_manager) _manager->SetOnEscape([] {});
}

void FeedbackWindowController::OnUnsubscribe() {
    // Takes back the empty handler set in OnSubscribe, which would otherwise go on swallowing the
    // back key after this window.
    if (_manager) _manager->SetOnEscape(nullptr);
}

void FeedbackWindowController::OnSend() {
    auto* controller = _settings.Controller;
    const auto text = View() ? View()->Text() : std::string();
    // Send is already disabled for an empty text; this also covers a missing view. Nothing is
    // reported, played or closed in that case.
    if (text.empty()) return;
    if (controller && controller->Controller())
        A::SendFeedbackActionEvent(controller->Controller()->SuccessCounter(), A::PopupAction::send);
    PlayRateUsClick();
    if (controller && controller->Zendesk()) {
        // The ticket goes out before the window closes. Without a support client the rest still
        // runs, so the player sees the same thanks.
        controller->Zendesk()->SendTicketWithoutUI(0, FeedbackDescription(text),
                                                   {{RateUsController::FeedbackFieldId, "true"}});
    }
    // This window is closed before the next one opens. The settings are read again below, so this
    // object has to live through the Back call.
    if (_manager) _manager->Back();
    // Opening a window needs the concrete manager; with another implementation the feedback window
    // just closes, without the thanks.
    if (auto* windows = dynamic_cast<UI::WindowsManager*>(_manager)) {
        windows->Open<ThanksWindowController, ThanksWindowSettings>(ThanksWindowSettings{_settings.LocalizationFacade},
                                                                    true);
    }
}

void FeedbackWindowController::OnCancel() {
    // Reports the cancel action for both buttons; a typed message is neither sent nor kept.
    if (auto* controller = _settings.Controller; controller && controller->Controller())
        A::SendFeedbackActionEvent(controller->Controller()->SuccessCounter(), A::PopupAction::cancel);
    PlayRateUsClick();
    if (_manager) _manager->Back();
}

}  // namespace Quillfern::RateUs
