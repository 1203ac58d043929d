#pragma once
// NHSBeatenAnimationVariables2: the high-score panel's row while the record to beat comes and goes.
// Once the all-time record has fallen there is no record left to name: its cell leaves the row
// and the score's cell takes its room; an undo that brings the record back returns the cell to
// its place. The panel lays its cells out by anchors, so the cell's room is handed over by moving
// the score cell's left anchor onto the record cell's (and back).
//
//   layout->Init(shopEnabled, anyRecord, allTimeBeaten);
//   seq.Insert(t, layout->GetPlaySequence(0.5f, ease));   // the record has fallen
//   seq.Join(layout->GetResetSequence(0.5f, ease));        // it is back
//
// Every part is optional: a missing one is skipped.

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/core/routine.h"

namespace Engine::UI {
class RectTransform;
}

namespace Harrowdeck::GameScreen {

class NHSBeatenAnimationVariables2 final : public Engine::Behaviour {
public:
    // Set on the template: the record's cell, the cell that takes its room and the moves value's cell.
    Engine::UI::RectTransform* _lastHighscore = nullptr;
    Engine::UI::RectTransform* _spacing = nullptr;
    Engine::UI::RectTransform* _moves = nullptr;

    // Notes where the cells stand open. Outside the shop layout the moves value pivots on its top
    // centre while a record exists that still stands, else on its top right.
    void Init(bool shopEnabled, bool anyRecord, bool allTimeBeaten);
    // At the end of the frame: the record's room goes to the score (the record was hidden at the start).
    void InstantRoutine();
    void PlayInstant() { InstantRoutine(); }
    // At once: the record's cell is back in the row at its own width.
    void Reset();
    // Over `duration`: the record's cell is hidden and the score's cell widens back to its place,
    // the moves pivot returns to the centre; at the end the record's cell shows again.
    [[nodiscard]] Engine::Anim::Tween GetResetSequence(float duration, Engine::Anim::Ease ease);
    // Over `duration`: the score's cell widens over the record's room and the moves pivot goes right.
    [[nodiscard]] Engine::Anim::Tween GetPlaySequence(float duration, Engine::Anim::Ease ease);

    // Whether the record's room is given to the score now.
    [[nodiscard]] bool Collapsed() const;

private:
    Engine::Routine Instant();
    void SetSpacingLeft(float x);
    void SetMovesPivotX(float x);
    [[nodiscard]] float SpacingLeft() const;

    bool _noted = false;
    float _recordLeft = 0;   // the record cell's left anchor
    float _spacingLeft = 0;  // the score cell's own left anchor
};

}  // namespace Harrowdeck::GameScreen
