/*
 * Builds one tween sequence per text that waits, fades it in and, in the new style, scales it up
 * during the fade. The text itself serves as the sequence's id, which lets Stop find a running
 * sequence and complete it before Play starts another.
 */
#include "game/screen/win_text.h"

#include "engine/anim/tween.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Harrowdeck::GameScreen {
namespace {

void SetAlpha(Engine::UI::Text& text, float alpha) {
    auto color = text.GetColor();
    color.a = alpha;
    text.SetColor(color);
}

void SetScale(Engine::UI::Text& text, float scale) {
    text.GetTransform().SetLocalScale({scale, scale, 1});
}

}  // namespace

void WinText::Stop(Engine::UI::Text& text) {
    Engine::Anim::Kill(text, Engine::Anim::Complete::Yes);
}

void WinText::Play(Engine::UI::Text& text, bool newWinAnimation) {
    Stop(text);
    text.GetGameObject().SetActive(true);
    SetAlpha(text, 0);
    auto* t = &text;
    auto sequence = Engine::Anim::Sequence::Create();
    // Stop kills by this id. The link ends the sequence with the game object, as its callbacks
    // hold a bare pointer to the text.
    sequence.SetId(text).SetLink(text.GetGameObject());
    const auto fade = Engine::Anim::Float(0, 1, FadeDuration, [t](float a) { SetAlpha(*t, a); });
    if (newWinAnimation) {
        sequence.AppendInterval(NewAnimationWait);
        sequence.AppendCallback([t] {
            SetScale(*t, 0);
            if (auto* rect = dynamic_cast<Engine::UI::RectTransform*>(&t->GetTransform())) rect->SetPivot({0.5f, 0.5f});
        });
        sequence.Append(fade);
        // Inserted at 3 s, the growth runs beside the fade, from 3 to 4 s; appended, it would
        // start only at 4 s.
        sequence.Insert(NewAnimationWait, Engine::Anim::Float(0, 1, ScaleDuration, [t](float s) { SetScale(*t, s); }));
        sequence.OnComplete([t] {
            SetScale(*t, 1);
            SetAlpha(*t, 1);
        });
    } else {
        sequence.AppendInterval(Wait);
        sequence.Append(fade);
        sequence.OnComplete([t] { SetAlpha(*t, 1); });
    }
}

}  // namespace Harrowdeck::GameScreen
