/*
 * Runs the overlay of the tutorial game from its start popup through the step bubbles to the win
 * popup. Init stores the services and fills in the texts, Start hooks the buttons, and the press
 * on StartButton subscribes to the step event and shows the first step itself. Each later raise of
 * the event moves _currentState on by one until the figures or the texts run out. Skip and new
 * game pass that counter to the window's handlers, so it tells them how many steps were shown.
 */
#include "game/screen/tutorial/tutorial_vc.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"

namespace Harrowdeck::GameScreen {

namespace Tweens = Engine::UI::Tweens;

std::string TutorialVc::Text(const std::string& key) const {
    return _s.Text ? _s.Text(key) : key;
}

void TutorialVc::Init(TutorialServices services) {
    _s = std::move(services);
    if (Title) Title->SetText(Text("tutorial_start_title"));
    if (Description) Description->SetText(Text("new_tutorial_start_description"));
    if (_s.CountOpening) _s.CountOpening();
    if (_s.SendTutorialDisplay) _s.SendTutorialDisplay("start_window");
    if (_s.SetCurrentScreenId) _s.SetCurrentScreenId("tutorial_popup");
    CameraAnchorsContainer.Init(_s.IsTablet, false);
    const std::string skip = Text(_s.StartedFromFirstLaunch ? "tutorial_skip" : "common_done");
    if (SkipText) SkipText->SetText(skip);
    if (InGameSkipText) InGameSkipText->SetText(skip);
}

void TutorialVc::OnEnable() {
    // Enabling the overlay opens the popup, not Init, so Init has to come first for the texts to
    // be in place when it grows in.
    if (StartPopup && StartPopup->ActiveSelf()) ShowPopup(StartPopup, StartBackground, true);
    if (OnOpenTutorial) OnOpenTutorial();
}

void TutorialVc::Start() {
    // A second run would add every handler again, and one press would then act twice.
    if (_hooked) return;
    _hooked = true;
    const auto hook = [this](Engine::UI::Button* button, std::function<void()> action) {
        if (button) _clicks.emplace_back(button, button->onClick.Add(std::move(action)));
    };
    hook(StartButton, [this] { StartTutorialClick(); });
    hook(SkipButton, [this] { SkipTutorialClick(); });
    hook(InGameSkipButton, [this] { SkipTutorialClick(); });
    hook(NewGameButton, [this] { NewGameClick(); });
}

void TutorialVc::OnDestroy() {
    // After this, a callback still held by the white fade does nothing when it is run.
    _lifetime.Renew();
    for (auto& [button, token] : _clicks) button->onClick.Remove(token);
    _clicks.clear();
    OnOpenTutorial = OnStartTutorial = OnFinish = nullptr;
    OnSkipTutorial = OnNewGame = OnStep = nullptr;
    _stepSubscription.Reset();
}

void TutorialVc::ShowPopup(Engine::GameObject* popup, Engine::UI::Image* background, bool animate) {
    if (!popup) return;
    popup->SetActive(true);
    auto& t = popup->GetTransform();
    if (!animate) {
        t.SetLocalScale({1, 1, 1});
        if (background) {
            auto c = background->GetColor();
            c.a = BackgroundAlpha;
            background->SetColor(c);
        }
        return;
    }
    t.SetLocalScale({0, 0, 1});
    Tweens::Scale(t, 1.0f, ShowDuration).SetEase(Engine::Anim::Ease::OutBack).SetLink(*popup);
    if (background) Tweens::Fade(*background, BackgroundAlpha, ShowDuration).SetLink(*popup);
}

void TutorialVc::StartTutorialClick() {
    if (_s.ClickSound) _s.ClickSound();
    if (StartPopup) {
        Engine::GameObject* popup = StartPopup;
        if (StartBackground) Tweens::Fade(*StartBackground, 0.0f, HideDuration).SetLink(*popup);
        Tweens::Scale(popup->GetTransform(), 0.0f, HideDuration)
            .SetEase(Engine::Anim::Ease::Linear)
            .SetLink(*popup)
            .OnComplete([popup] { popup->SetActive(false); });
    }
    // Subscribing here and not in Init keeps events raised behind the start popup from using up
    // steps. The first bubble needs no event, as OnStepTutorial is called directly below.
    if (_s.StepTutorialKing && !_stepSubscription) {
        _stepSubscription = _s.StepTutorialKing->Subscribe([this] { OnStepTutorial(); });
    }
    if (OnStartTutorial) OnStartTutorial();
    OnStepTutorial();
    if (_s.SetCurrentScreenId) _s.SetCurrentScreenId("game_screen");
}

void TutorialVc::HideKings() {
    for (Engine::GameObject* king : Kings) king->SetActive(false);
}

void TutorialVc::OnStepTutorial() {
    const int kings = static_cast<int>(Kings.size());
    const int keys = static_cast<int>(Keys.size());
    // With 7 figures and 6 texts, states 0 to 5 each show a step. At 6 both tests hold, and the
    // bubble, the skip button and the figures go. The state then stays at 6, so further events
    // show nothing new.
    if (_currentState + 1 == kings || _currentState >= keys) {
        if (Bubble) Bubble->SetActive(false);
        if (InGameSkipButton) InGameSkipButton->GetGameObject().SetActive(false);
        HideKings();
        return;
    }
    if (OnStep) OnStep(_currentState);
    if (Bubble) Bubble->SetActive(true);
    HideKings();
    if (_currentState < kings) Kings[static_cast<std::size_t>(_currentState)]->SetActive(true);
    if (BubbleText) BubbleText->SetText(Text(Keys[static_cast<std::size_t>(_currentState)]));
    ++_currentState;
}

void TutorialVc::SkipTutorialClick() {
    // The count is 0 from the start popup and 1 once the first bubble is up.
    if (OnSkipTutorial) OnSkipTutorial(_currentState);
    if (_s.SetCurrentUIPlacement) _s.SetCurrentUIPlacement(ScreenId);
    if (_s.ClickSound) _s.ClickSound();
    if (_s.FinishTutorial) _s.FinishTutorial();
}

void TutorialVc::NewGameClick() {
    if (_s.ClickSound) _s.ClickSound();
    if (_s.WhiteFadeIn) {
        _s.WhiteFadeIn(_lifetime.Guard([this] { NewGameAction(); }));
    } else {
        NewGameAction();
    }
}

void TutorialVc::NewGameAction() {
    if (_s.FinishTutorial) _s.FinishTutorial();
    if (OnNewGame) OnNewGame(_currentState);
    if (_s.SetCurrentUIPlacement) _s.SetCurrentUIPlacement(ScreenId);
    if (_s.ContinueAfterTutorial) _s.ContinueAfterTutorial();
}

// The provider hears of the end as soon as the deal is won, so it does not depend on the new-game
// press. That press calls FinishTutorial again through NewGameAction.
void TutorialVc::WinEnded(bool animate) {
    HideKings();
    ShowPopup(CompletePopup, CompleteBackground, animate);
    if (_s.SetCurrentScreenId) _s.SetCurrentScreenId("tutorial_popup");
    if (_s.FinishTutorial) _s.FinishTutorial();
    if (OnFinish) OnFinish();
}

}  // namespace Harrowdeck::GameScreen
