/*
 * Hands the record cell's room to the score cell and back by moving one value, the x of the score
 * cell's left anchor, between two places noted by Init. Init must therefore run before the other
 * calls. The instant and the animated ways end in the same state: anchor on the record's left with
 * its cell hidden, or anchor at its own left with the cell shown. Collapsed reads that state from
 * the anchor instead of keeping a flag.
 */
#include "game/screen/animations/nhs_beaten_animation_variables2.h"

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/rect_transform.h"

namespace Harrowdeck::GameScreen {

void NHSBeatenAnimationVariables2::Init(bool shopEnabled, bool anyRecord, bool allTimeBeaten) {
    // Noted once only: a later Init may find the score cell already widened, and reading it then
    // would take the widened place for the open one.
    if (!_noted) {
        _recordLeft = _lastHighscore ? _lastHighscore->AnchorMin().x : 0;
        _spacingLeft = SpacingLeft();
        _noted = true;
    }
    if (!shopEnabled) SetMovesPivotX(anyRecord && !allTimeBeaten ? 0.5f : 1.0f);
}

float NHSBeatenAnimationVariables2::SpacingLeft() const {
    return _spacing ? _spacing->AnchorMin().x : 0;
}

void NHSBeatenAnimationVariables2::SetSpacingLeft(float x) {
    if (!_spacing) return;
    auto min = _spacing->AnchorMin();
    min.x = x;
    _spacing->SetAnchorMin(min);
}

void NHSBeatenAnimationVariables2::SetMovesPivotX(float x) {
    if (!_moves) return;
    auto pivot = _moves->Pivot();
    pivot.x = x;
    _moves->SetPivot(pivot);
}

bool NHSBeatenAnimationVariables2::Collapsed() const {
    // With the record's left at 0.2 and the score's own at 0.42, this turns true only when the
    // anchor has come all the way to 0.2.
    return _spacing && _lastHighscore && SpacingLeft() <= _recordLeft;
}

void NHSBeatenAnimationVariables2::InstantRoutine() {
    StartRoutine(Instant());
}

Engine::Routine NHSBeatenAnimationVariables2::Instant() {
    co_await Engine::Wait::EndOfFrame();
    // Without a record cell _recordLeft is 0, and the score cell would stretch to the row's left
    // edge.
    if (!_lastHighscore || !_spacing) co_return;
    SetSpacingLeft(_recordLeft);
    _lastHighscore->GetGameObject().SetActive(false);
}

// Leaves the moves pivot as it is; GetResetSequence is the one that eases it back to 0.5.
void NHSBeatenAnimationVariables2::Reset() {
    SetSpacingLeft(_spacingLeft);
    if (_lastHighscore) _lastHighscore->GetGameObject().SetActive(true);
}

Engine::Anim::Tween NHSBeatenAnimationVariables2::GetResetSequence(float duration, Engine::Anim::Ease ease) {
    auto seq = Engine::Anim::Sequence::Create();
    seq.SetLink(GetGameObject());
    Engine::GameObject* record = _lastHighscore ? &_lastHighscore->GetGameObject() : nullptr;
    // The cell stays out of sight until the score has given its room back.
    if (record) record->SetActive(false);
    const Engine::Handle<NHSBeatenAnimationVariables2> self(*this);
    // Read as the tween is built, so a reset begun part way goes on from there: from 0.31 to 0.42,
    // t = 0.5 gives 0.365.
    const float from = SpacingLeft(), to = _spacingLeft;
    const float pivotFrom = _moves ? _moves->Pivot().x : 0.5f;
    seq.Insert(0, Engine::Anim::Float(0, 1, duration,
                                      Engine::Guarded(self,
                                                      [this, from, to, pivotFrom](float t) {
                                                          SetSpacingLeft(from + (to - from) * t);
                                                          SetMovesPivotX(pivotFrom + (0.5f - pivotFrom) * t);
                                                      }))
                      .SetEase(ease));
    seq.OnComplete(Engine::Guarded(self, [this] {
        SetSpacingLeft(_spacingLeft);
        if (_lastHighscore) _lastHighscore->GetGameObject().SetActive(true);
    }));
    return seq;
}

Engine::Anim::Tween NHSBeatenAnimationVariables2::GetPlaySequence(float duration, Engine::Anim::Ease ease) {
    auto seq = Engine::Anim::Sequence::Create();
    seq.SetLink(GetGameObject());
    const Engine::Handle<NHSBeatenAnimationVariables2> self(*this);
    // Read when the step starts: the record may have come back meanwhile.
    auto from = std::make_shared<float>(0);
    // Shared, because the start callback fills these values and the tween reads them after this
    // function has returned.
    auto pivotFrom = std::make_shared<float>(0.5f);
    seq.OnStart(Engine::Guarded(self, [this, from, pivotFrom] {
        *from = SpacingLeft();
        *pivotFrom = _moves ? _moves->Pivot().x : 0.5f;
    }));
    seq.Insert(0, Engine::Anim::Float(0, 1, duration,
                                      Engine::Guarded(self,
                                                      [this, from, pivotFrom](float t) {
                                                          SetSpacingLeft(*from + (_recordLeft - *from) * t);
                                                          SetMovesPivotX(*pivotFrom + (1.0f - *pivotFrom) * t);
                                                      }))
                      .SetEase(ease));
    // The record's cell stays active until the score cell has covered its room. The anchor is set
    // once more because the interpolated end may round to just above _recordLeft, and Collapsed
    // would then stay false.
    seq.OnComplete(Engine::Guarded(self, [this] {
        SetSpacingLeft(_recordLeft);
        if (_lastHighscore) _lastHighscore->GetGameObject().SetActive(false);
    }));
    return seq;
}

}  // namespace Harrowdeck::GameScreen
