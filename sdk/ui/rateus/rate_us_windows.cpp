/*
 * Runs the star, feedback and thanks windows: the views turn taps and typed keys into callbacks,
 * and the controllers pass them to the RateUsController or, in the thanks window, go back. Open
 * stores the settings and the localization listener; OnSubscribe reads them to localize the texts
 * and connect the buttons, so it relies on Open having run first. It also resets the view, with no
 * star lit and an empty feedback text. The star and feedback windows hold the back key from
 * OnSubscribe to OnUnsubscribe.
 */
#include "sdk/ui/rateus/rate_us_windows.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "sdk/ui/rateus/rate_us_controller.h"

namespace Quillfern::RateUs {

namespace {
const Engine::Color StarOn{1.0f, 0.78f, 0.2f, 1};
const Engine::Color StarOff{0.55f, 0.52f, 0.48f, 1};
// Returns null when the child or its component is missing, so callers have to check. The pointer
// is not owning: the component belongs to the child's object and the pointer is good only as long
// as that object lives.
template <typename T>
T* Part(Engine::Component& owner, const std::string& name) {
    auto* child = owner.GetTransform().Find(name);
    return child ? child->GetGameObject().GetComponent<T>().get() : nullptr;
}
}  // namespace

void RateUsFilteredWindowView::Init() {
    AbstractWindowView::Init();
    for (std::size_t i = 0; i < Stars.size(); ++i) {
        // Names count from 1 and indices from 0, so index 0 looks for "Star1". The button and the
        // image are taken from the same object.
        const std::string name = "Star" + std::to_string(i + 1);
        Stars[i] = Part<Engine::UI::Button>(*this, name);
        StarImages[i] = Part<Engine::UI::Image>(*this, name);
    }
    Close = Part<Engine::UI::Button>(*this, "Close");
    Background = Part<Engine::UI::Button>(*this, "Background");
}

void FeedbackWindowView::Init() {
    AbstractWindowView::Init();
    Send = Part<Engine::UI::Button>(*this, "Send");
    Cancel = Part<Engine::UI::Button>(*this, "Cancel");
    Close = Part<Engine::UI::Button>(*this, "Close");
    Input = Part<Engine::UI::Button>(*this, "Input");
    // The message is searched for under the input area, so without that area there is none.
    Message = Input ? Part<Engine::UI::Text>(*Input, "Message") : nullptr;
}

void ThanksWindowView::Init() {
    AbstractWindowView::Init();
    Ok = Part<Engine::UI::Button>(*this, "Ok");
}

void RateUsFilteredWindowView::Subscribe(std::function<void(int)> onStars, std::function<void()> onClose) {
    AbstractWindowView::Subscribe();
    _links.Clear();
    for (int i = 0; i < static_cast<int>(Stars.size()); ++i) {
        // The index is captured by value, so each link keeps its own: the third star has i = 2,
        // lights three stars and reports 3. The stars are lit before onStars runs, as the answer
        // may close the window.
        _links.Add(Stars[static_cast<std::size_t>(i)], [this, onStars, i] {
            ShowStars(i + 1);
            onStars(i + 1);
        });
    }
    _links.Add(Close, onClose);
    // A tap beside the content counts as closing.
    _links.Add(Background, onClose);
}

void RateUsFilteredWindowView::ShowStars(int count) {
    for (int i = 0; i < static_cast<int>(StarImages.size()); ++i) {
        auto* image = StarImages[static_cast<std::size_t>(i)];
        if (!image) continue;
        const bool on = i < count;
        // With a count of 3 the indices 0 to 2 are lit and the rest are dark; a count of 0 darkens
        // them all. When the wanted sprite is missing, the image keeps its picture and only its
        // tint changes.
        if (const auto& sprite = on ? _sprites.Filled : _sprites.Empty) {
            image->SetSprite(sprite);
            image->preserveAspect = true;
        }
        image->SetColor(on ? StarOn : StarOff);
    }
}

// Each window follows the localization it was opened with: its listener mirrors the window in a right-to-left
// language, its controller gives the texts.
void RateUsFilteredWindowController::Open(const RateUsWindowSettings& settings) {
    _settings = settings;
    // Without a listener in the settings the one already held stays.
    if (_settings.Localization.Listener) _localization = _settings.Localization.Listener;
}

void RateUsFilteredWindowController::OnSubscribe() {
    if (auto* view = View()) {
        RateUsLocalizedText::Localize(view->GetGameObject(), _settings.Localization);
        // The sprites have to be set before ShowStars, which draws with them.
        view->SetStarSprites(_settings.Stars);
        view->ShowStars(0);
        // Five stars are the high rating, so a tap on the fourth goes to OnLowRating.
        view->Subscribe([this](int stars) { stars >= 5 ? OnHighRating() : OnLowRating(); }, [this] { OnClose(); });
    }
    // The back key leaves the prompt open.
    if (_manager) _manager->SetOnEscape([] {});
}

void RateUsFilteredWindowController::OnUnsubscribe() {
    if (_manager) _manager->SetOnEscape(nullptr);
}

// Like the two handlers below, this does not close the window itself: what follows an answer is
// left to the controller.
void RateUsFilteredWindowController::OnHighRating() {
    if (_settings.Controller) _settings.Controller->RateHigh(_settings.Placement);
}
void RateUsFilteredWindowController::OnLowRating() {
    if (_settings.Controller) _settings.Controller->RateLow(_settings.Placement, _settings.NoButtonMode);
}
void RateUsFilteredWindowController::OnClose() {
    if (_settings.Controller) _settings.Controller->CloseFiltered(_settings.Placement);
}

void FeedbackWindowView::Subscribe(std::function<void()> onSend, std::function<void()> onCancel) {
    AbstractWindowView::Subscribe();
    _links.Clear();
    _links.Add(Send, std::move(onSend));
    _links.Add(Cancel, onCancel);
    _links.Add(Close, onCancel);
    // Typed keys are ignored until this tap; the focus then lasts until OnUnsubscribe.
    _links.Add(Input, [this] { _focused = true; });
    _listening = true;
    Refresh();
}

void FeedbackWindowView::OnUnsubscribe() {
    _links.Clear();
    _listening = false;
    _focused = false;
}

void FeedbackWindowView::ClearText() {
    _text.clear();
    Refresh();
}

// Works in a fixed order within one frame: typed text is appended, then Backspace removes a
// character, then Return adds a newline. A letter typed in the same frame as Backspace is
// therefore the one removed.
void FeedbackWindowView::Update() {
    if (!_listening || !_focused) return;
    const auto& typed = Engine::Input::Current().TextInput();
    bool changed = !typed.empty();
    _text += typed;
    // The emptiness check keeps size() - 1 from wrapping around. The loop steps back over UTF-8
    // continuation bytes (10xxxxxx) to the character's first byte: for "aé", the bytes 61 C3 A9,
    // end goes from 2 to 1 and the erase leaves "a".
    if (Engine::Input::Current().GetKeyDown(Engine::Input::KeyCode::Backspace) && !_text.empty()) {
        // Drop one UTF-8 character.
        auto end = _text.size() - 1;
        while (end > 0 && (static_cast<unsigned char>(_text[end]) & 0xC0) == 0x80) --end;
        _text.erase(end);
        changed = true;
    }
    if (Engine::Input::Current().GetKeyDown(Engine::Input::KeyCode::Return)) {
        _text += '\n';
        changed = true;
    }
    if (changed) Refresh();
}

// Brings the send button and the shown message in line with _text, so each change of _text must be
// followed by a call to this.
void FeedbackWindowView::Refresh() {
    // An empty message cannot be sent.
    if (Send) Send->SetInteractable(!_text.empty());
    if (Message) Message->SetText(_text);
}

void FeedbackWindowController::Open(const FeedbackWindowSettings& settings) {
    _settings = settings;
    if (_settings.Localization.Listener) _localization = _settings.Localization.Listener;
}

void FeedbackWindowController::OnSubscribe() {
    if (auto* view = View()) {
        RateUsLocalizedText::Localize(view->GetGameObject(), _settings.Localization);
        // Cleared before subscribing, so a text from an earlier opening is neither shown nor sent
        // again.
        view->ClearText();
        view->Subscribe(
            [this] {
                // The view is asked for again when the tap comes, and without one nothing is sent.
                if (_settings.Controller && View()) _settings.Controller->SendFeedback(View()->Text());
            },
            [this] {
                if (_settings.Controller) _settings.Controller->CancelFeedback();
            });
    }
    if (_manager) _manager->SetOnEscape([] {});
}

void FeedbackWindowController::OnUnsubscribe() {
    if (_manager) _manager->SetOnEscape(nullptr);
}

void ThanksWindowView::Subscribe(std::function<void()> onOk) {
    AbstractWindowView::Subscribe();
    _links.Clear();
    _links.Add(Ok, std::move(onOk));
}

void ThanksWindowController::Open(const ThanksWindowSettings& settings) {
    _settings = settings;
    if (_settings.Localization.Listener) _localization = _settings.Localization.Listener;
}

void ThanksWindowController::OnSubscribe() {
    if (auto* view = View()) {
        RateUsLocalizedText::Localize(view->GetGameObject(), _settings.Localization);
        view->Subscribe([this] {
            if (_manager) _manager->Back();
        });
    }
}

void ThanksWindowController::OnUnsubscribe() {}

}  // namespace Quillfern::RateUs
