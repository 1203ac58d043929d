/*
 * Takes a press from click to reward with a handful of flags. OnClick starts the countdown and
 * listens to the ads manager; from then on OnRewardedState and Update both lead to Earn, where
 * _earned lets one payout through. UpdateState picks the normal or the disabled look and switches
 * on the polling that Update does while _waiting is set. Clear brings the button back to rest on
 * Initialize, after a closed video and on OnDestroy.
 */
#include "game/screen/boosters/play_with_joker_button.h"

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/core/time.h"
#include "engine/net/network_reachability.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "game/screen/boosters/screen_parts.h"
#include "sdk/ads/i_ads_manager.h"

namespace Harrowdeck::Boosters::UI {

using Quillfern::Ads::AdState;

// If Button is already set the lookup is skipped. The names must match those given in
// BuildPlayWithJokerButton; a part that is not found stays null, which the other methods check
// for.
void PlayWithJokerButton::Awake() {
    if (Button) return;
    auto& self = GetTransform();
    const auto find = [&self](const char* name) -> Engine::GameObject* {
        auto* part = Engine::FindDescendant(self, name);
        return part ? &part->GetGameObject() : nullptr;
    };
    if (auto* button = find("Button")) Button = button->GetComponent<Engine::UI::Button>().get();
    DisabledLook = find("DisabledLook");
    CountdownLook = find("CountdownLook");
    if (auto* count = find("Count")) CountdownText = count->GetComponent<Engine::UI::Text>().get();
    AdIcon = find("AdIcon");
}

void PlayWithJokerButton::Start() {
    if (Button && !_hooked) {
        _click = Button->onClick.Add([this] { OnClick(); });
        _hooked = true;
    }
    UpdateState();
}

void PlayWithJokerButton::Initialize() {
    if (AdIcon) AdIcon->SetActive(true);
    Clear();
}

// Leaves _isComplete and _earned alone, since only OnClick resets them. Earn, called after Clear
// when a video closes, can therefore still tell that the countdown has already paid for this
// press.
void PlayWithJokerButton::Clear() {
    _countingDown = false;
    _waiting = false;
    if (CountdownText) CountdownText->SetText("0");
    _isStarted = false;
    UpdateState();
    _rewarded.Reset();
}

void PlayWithJokerButton::SetInteractableState(bool interactable) {
    if (Button) Button->SetInteractable(interactable);
}

void PlayWithJokerButton::UpdateState() {
    if (CountdownLook) CountdownLook->SetActive(false);
    // The network alone is enough: a press without a ready video still pays through the countdown.
    const bool ready = Engine::NetworkReachability::HasInternet() || (Ads && Ads->IsRewardedReady(Placement));
    if (Button) Button->GetGameObject().SetActive(ready);
    if (DisabledLook) DisabledLook->SetActive(!ready);
    // Offline without a video: look again every second of real time.
    _waiting = !ready;
    _waitClock = 0;
}

// The flags and the countdown are set before the video is asked for, so a state that arrives early
// finds them ready. With Ads null only the countdown runs.
void PlayWithJokerButton::OnClick() {
    _isStarted = true;
    _isComplete = false;
    _earned = false;
    _waiting = false;
    if (Button) Button->GetGameObject().SetActive(false);
    if (CountdownLook) CountdownLook->SetActive(true);
    _countingDown = true;
    _countdownClock = 0;
    ShowCountdown(CountdownSeconds);
    if (Ads) {
        // Subscribed before ShowRewardedVideo so that a state raised during that call is not
        // missed. The state is passed as an int because the header does not declare AdState.
        _rewarded =
            Ads->RewardedStateChanged().Subscribe([this](AdState state) { OnRewardedState(static_cast<int>(state)); });
        Ads->ShowRewardedVideo(Placement);
    }
    Clicked.Raise();
}

void PlayWithJokerButton::ShowCountdown(int seconds) {
    _countdown = seconds;
    if (CountdownText) CountdownText->SetText(std::to_string(seconds));
}

void PlayWithJokerButton::OnRewardedState(int state) {
    switch (static_cast<AdState>(state)) {
        case AdState::shown:
            _countingDown = false;
            break;
        case AdState::completed:
            // Only noted here; the reward waits for the closed state.
            _isComplete = true;
            break;
        case AdState::closed: {
            const bool earned = _isComplete;
            Clear();
            if (earned) Earn();
            break;
        }
        default:
            break;
    }
}

void PlayWithJokerButton::Earn() {
    // One joker a press, even when the late video is still watched after the countdown ran out.
    if (_earned) return;
    // Set before the event is raised, so a handler that leads back here cannot earn twice.
    _earned = true;
    Completed.Raise();
}

void PlayWithJokerButton::Update() {
    const float dt = Engine::Time::UnscaledDeltaTime();
    if (_countingDown) {
        _countdownClock += dt;
        // A long frame can hold several seconds: at 7 with 2.5 on the clock the text goes to 6,
        // then 5, and 0.5 is carried over. The joker comes one full second after "1" appears.
        while (_countingDown && _countdownClock >= 1) {
            _countdownClock -= 1;
            if (_countdown > 1) {
                ShowCountdown(_countdown - 1);
            } else {
                // The video never showed: the joker is earned all the same.
                _countingDown = false;
                Earn();
            }
        }
    }
    if (_waiting) {
        _waitClock += dt;
        if (_waitClock >= 1) UpdateState();
    }
}

void PlayWithJokerButton::OnApplicationFocus(bool hasFocus) {
    // During a press this is skipped, because UpdateState would hide the countdown and bring the
    // button back.
    if (hasFocus && !_isStarted) UpdateState();
}

void PlayWithJokerButton::OnDestroy() {
    // Drops the ads subscription, whose callback holds this object; the click callback below is
    // removed for the same reason.
    Clear();
    if (Button && _hooked) Button->onClick.Remove(_click);
    _hooked = false;
}

PlayWithJokerButton& BuildPlayWithJokerButton(Engine::GameObject& parent, Engine::Vector2 center,
                                              const std::string& label) {
    using GameScreen::Parts::Palette;
    const Engine::Vector2 size{240, 52};
    auto root = GameScreen::Parts::Rect("PlayWithJokerButton", parent, center, size);
    auto view = root->AddComponent<PlayWithJokerButton>();
    view->Button = GameScreen::Parts::TextButton("Button", *root, {0, 0}, size, label, Palette::Green);
    // The mark's centre lies 22 units in from the left edge: -240 / 2 + 22 = -98.
    auto ad = GameScreen::Parts::Panel("AdIcon", view->Button->GetGameObject(), {-size.x / 2 + 22, 0}, {26, 26},
                                       Palette::Gold);
    GameScreen::Parts::Label("Mark", *ad, {0, 0}, {26, 26}, "\u25B6", 14, Palette::White, true);
    view->AdIcon = ad.get();
    auto disabled = GameScreen::Parts::Panel("DisabledLook", *root, {0, 0}, size, Palette::Grey);
    GameScreen::Parts::Label("Text", *disabled, {0, 0}, size, label, 20, Palette::White, true);
    disabled->SetActive(false);
    view->DisabledLook = disabled.get();
    auto countdown = GameScreen::Parts::Panel("CountdownLook", *root, {0, 0}, size, Palette::Grey);
    view->CountdownText = GameScreen::Parts::Label("Count", *countdown, {0, 0}, size, "0", 24, Palette::White, true);
    countdown->SetActive(false);
    view->CountdownLook = countdown.get();
    return *view;
}

}  // namespace Harrowdeck::Boosters::UI
