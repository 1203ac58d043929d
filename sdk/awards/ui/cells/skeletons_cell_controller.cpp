/*
 * Moves an award cell's stub between its states: SetState compares the old state with the new one
 * and switches the shapes, the no-network icon and one shared shimmer sequence to match. Awake
 * gathers the shapes from the cell's children, so it has to run before a state can reach them.
 * Each shape settles in Activate and Deactivate what showing and hiding mean for it; the `fully`
 * flag tells an overriding shape whether to hide itself along with its highlight.
 */
#include "sdk/awards/ui/cells/skeletons_cell_controller.h"

#include "engine/ui/rect_transform.h"
#include "sdk/awards/ui/toast/awards_palette.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::Awards {

namespace {
void Enable(Engine::UI::Image* image, bool on) {
    if (image) image->SetEnabled(on);
}
}  // namespace

// --- the placeholders ------------------------------------------------------------

void AwardSkeletonAbstract::Awake() {
    // A part assigned beforehand is kept; the lookup only fills gaps.
    if (!Background) Background = GetGameObject().GetComponent<Engine::UI::Image>().get();
    if (!ImgMove) ImgMove = UI::FindPart<Engine::UI::Image>(*this, "Move");
}

void AwardSkeletonAbstract::Activate() {
    Enable(ImgMove, true);
}
void AwardSkeletonAbstract::Deactivate(bool /*fully*/) {
    Enable(ImgMove, false);
}

void AwardSkeletonMainIcon::Awake() {
    AwardSkeletonAbstract::Awake();
    if (!Mask) Mask = UI::FindObject(*this, "Mask");
}

void AwardSkeletonMainIcon::Activate() {
    if (Background) Background->SetType(PlaceholderType);
    Enable(Background, true);
    if (Mask) Mask->SetActive(true);
    AwardSkeletonAbstract::Activate();
}

void AwardSkeletonMainIcon::Deactivate(bool fully) {
    Enable(ImgMove, false);
    if (Mask) Mask->SetActive(false);
    // The background survives a partial stop, so the shape can rest under the no-network icon; the
    // highlight and mask go either way.
    if (fully) Enable(Background, false);
}

void AwardSkeletonMainIconEvent::Activate() {
    if (auto* rect = dynamic_cast<Engine::UI::RectTransform*>(&GetTransform())) rect->SetSizeDelta(Size);
    AwardSkeletonMainIcon::Activate();
}

void AwardSkeletonTexts::Awake() {
    AwardSkeletonAbstract::Awake();
    if (!Root) Root = UI::FindObject(*this, "Root");
    // Without a "Root" child the component's own object serves, and a full Deactivate then
    // switches off the very object this component sits on.
    if (!Root) Root = &GetGameObject();
}

void AwardSkeletonTexts::Activate() {
    AwardSkeletonAbstract::Activate();
    if (Root) Root->SetActive(true);
}

void AwardSkeletonTexts::Deactivate(bool fully) {
    if (fully && Root) Root->SetActive(false);
    Enable(ImgMove, false);
}

// --- the controller --------------------------------------------------------------

void SkeletonsCellController::Awake() {
    _noWifi = UI::FindPart<Engine::UI::Image>(*this, "NoWifi");
    _skeletons.clear();
    // Inactive children count too, since a shape may be switched off when the controller wakes.
    // The stored pointers don't own the shapes.
    for (const auto& s : GetGameObject().GetComponentsInChildren<AwardSkeletonAbstract>(Engine::IncludeInactive::Yes)) {
        _skeletons.push_back(s.get());
    }
}

void SkeletonsCellController::Activate() {
    SetColors();
}

void SkeletonsCellController::SetColors() {
    if (_noWifi) _noWifi->SetColor(Palette::awards_cell_no_wifi);
    for (auto* s : _skeletons) {
        if (s->Background) s->Background->SetColor(Palette::awards_cell_skeleton);
        if (s->ImgMove) s->ImgMove->SetColor(Palette::awards_cell_skeleton_light);
    }
}

void SkeletonsCellController::KillSequence() {
    if (_sequence) _sequence->Kill();
    _sequence.reset();
}

void SkeletonsCellController::AllOff(bool fully) {
    KillSequence();
    for (auto* s : _skeletons) s->Deactivate(fully);
}

void SkeletonsCellController::SetState(StubCellState state) {
    if (state == _state) return;
    const StubCellState from = _state;
    // The new state is stored first and `from` decides what to undo: Loading to NoWifi stops the
    // highlights and shows the icon; back to Loading hides the icon and starts a fresh shimmer.
    _state = state;
    switch (state) {
        case StubCellState::Off:
            if (from != StubCellState::None) AllOff(true);
            if (from == StubCellState::NoWifi) Enable(_noWifi, false);
            break;
        case StubCellState::Loading:
            if (from == StubCellState::NoWifi) Enable(_noWifi, false);
            StartShimmer();
            break;
        case StubCellState::NoWifi:
            // The shapes stay under the icon, without shimmer.
            if (from == StubCellState::Loading) AllOff(false);
            Enable(_noWifi, true);
            break;
        case StubCellState::None:
            AllOff(true);
            if (from == StubCellState::NoWifi) Enable(_noWifi, false);
            break;
    }
}

void SkeletonsCellController::StartShimmer() {
    if (_skeletons.empty()) return;
    // The old sequence goes first, so that two never move the same highlights.
    KillSequence();
    auto sequence = Engine::Anim::Sequence::Create();
    for (auto* s : _skeletons) {
        s->Activate();
        auto* rect = s->ImgMove ? dynamic_cast<Engine::UI::RectTransform*>(&s->ImgMove->GetTransform()) : nullptr;
        if (!rect) continue;
        // Set at once, because during the delay the highlight would otherwise wait wherever the
        // last shimmer left it.
        rect->SetAnchoredPosition({s->From, rect->AnchoredPosition().y});
        // Only x is animated: y is read again at each step, so a layout change in between is kept.
        auto tween = Engine::Anim::Float(s->From, s->To, s->Duration, [rect](float x) {
            rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
        });
        tween.SetDelay(s->Delay).SetLink(rect->GetGameObject());
        // Joined tweens run side by side, each after its own delay: with the defaults a highlight
        // waits 0.2 s, then goes from -60 to 60 in 1 s.
        sequence.Join(tween);
    }
    sequence.SetLoops(-1, Engine::Anim::LoopType::Restart).SetLink(GetGameObject());
    sequence.Play();
    _sequence = sequence;
}

}  // namespace Quillfern::Awards
