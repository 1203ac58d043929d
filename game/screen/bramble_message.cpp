/*
 * Shows a timed message over the game screen, at most once per session in a Bramble game, and
 * keeps the bottom bar unsubscribed meanwhile. The message fades in, stays, and leaves through
 * Hide, either when its time is up or on the close button. Hide ends in Finish, which runs the
 * callback that subscribes the bar again.
 */
#include "game/screen/bramble_message.h"

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/rules/model/game_base.h"
#include "game/save/player_profile.h"
#include "game/screen/find_in.h"
#include "game/screen/game_screen_template.h"
#include "game/screen/game_screen_vc.h"

namespace Harrowdeck::GameScreen {

// A message still up is finished first, so its callback runs before the new one replaces it.
// Without a Group there is no timer, and the message waits for the close button.
void BrambleMessage::Show(const std::string& text, std::function<void()> onFinished) {
    if (_shown) Finish();
    _shown = true;
    _onFinished = std::move(onFinished);
    GetGameObject().SetActive(true);
    if (Text) Text->SetText(text);
    if (CloseButton && !_click) _click = CloseButton->onClick.Add([this] { Hide(); });
    if (!Group) return;
    Group->alpha = 0;
    auto seq = Engine::Anim::Sequence::Create();
    seq.SetLink(GetGameObject());
    seq.Append(Engine::UI::Tweens::Fade(*Group, 1, FadeDuration));
    seq.AppendInterval(ShowTime);
    const Engine::Handle<BrambleMessage> self(*this);
    seq.OnComplete(Engine::Guarded(self, [this] {
        _sequence = {};
        Hide();
    }));
    _sequence = seq;
}

void BrambleMessage::Hide() {
    if (!_shown) return;
    // Killed without completing, since completing the show sequence would call Hide again.
    if (_sequence.IsActive()) _sequence.Kill(Engine::Anim::Complete::No);
    _sequence = {};
    if (!Group) {
        Finish();
        return;
    }
    const Engine::Handle<BrambleMessage> self(*this);
    _sequence = Engine::UI::Tweens::Fade(*Group, 0, FadeDuration)
                    .SetLink(GetGameObject())
                    .OnComplete(Engine::Guarded(self, [this] {
                        _sequence = {};
                        Finish();
                    }));
}

void BrambleMessage::Finish() {
    _shown = false;
    GetGameObject().SetActive(false);
    // The callback is moved out and the field cleared before it runs, so a callback that calls
    // Show again keeps the new one it sets.
    auto done = std::move(_onFinished);
    _onFinished = nullptr;
    if (done) done();
}

void BrambleMessage::OnDestroy() {
    if (CloseButton && _click) CloseButton->onClick.Remove(_click);
    _click = {};
    if (_sequence.IsActive()) _sequence.Kill(Engine::Anim::Complete::No);
    _onFinished = nullptr;
}

bool ShowBrambleMessage(GameScreenVc& window) {
    const auto* game = window.Services().Game;
    if (!game || game->GameMode != Core::GameMode::Bramble) return false;
    auto profile = window.Menu().profile;
    auto* message = FindIn<BrambleMessage>(window.GetGameObject(), GameScreenTemplates::QuestMessage);
    if (!profile || !message) return false;
    auto& record = profile->Analytics;
    const std::int32_t session = record.Session();
    // With 7 stored by an earlier showing, session 7 stops here and session 8 goes on. The bar has
    // not been unsubscribed yet, so returning leaves it working.
    if (record.SessionShowMessageFtc() == session) return false;
    auto* bar = window.BottomButtons();
    if (bar) bar->Unsubscribe();
    const Engine::Handle<GameScreenVc> host(window);
    message->Show(window.Text(BrambleMessage::TextKey), Engine::Guarded(host, [&window] {
                      if (auto* b = window.BottomButtons()) b->Subscribe();
                  }));
    record.SetSessionShowMessageFtc(session);
    record.Save();
    return true;
}

}  // namespace Harrowdeck::GameScreen
