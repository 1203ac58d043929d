/*
 * Plays the tutor pointer's fade and keeps track of the pointers on the table. The view asks
 * ITutorEffectPlaces for a spot, copies the template there, starts the copy's TutorEffect and
 * returns an int handle for later lookup or removal. The end of a fade does not remove a pointer:
 * it stays in the map until DestroyTutorEffect or the destructor.
 */
#include "game/session/views/tutor_effect_view.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace Harrowdeck::Session::Views {

void TutorEffect::SetAlpha(float alpha) {
    for (const auto& sprite : GetGameObject().GetComponentsInChildren<Engine::SpriteRenderer>()) {
        auto color = sprite->GetColor();
        color.a = alpha;
        sprite->SetColor(color);
    }
}

void TutorEffect::Stop() {
    // The member is emptied before the kill, so IsPlaying is already false while Kill runs.
    auto running = std::exchange(_sequence, Engine::Anim::Tween());
    if (running.IsActive()) running.Kill();
}

void TutorEffect::Play(bool isFirst) {
    Stop();
    // Hides the sprites at once; otherwise they would show at their old alpha during the lead-in.
    SetAlpha(0);
    const Engine::Handle<TutorEffect> self(*this);
    const auto fade = [this, self](float from, float to) {
        return Engine::Anim::Float(from, to, _fadeTime, Engine::Guarded(self, [this](float a) { SetAlpha(a); }));
    };
    auto sequence = Engine::Anim::Sequence::Create();
    if (isFirst) sequence.AppendInterval(LeadIn);
    // With the default times this lasts 0.35 + 0.6 + 0.35 = 1.3 s, or 1.8 s with the lead-in.
    sequence.Append(fade(0, 1)).AppendInterval(_holdTime).Append(fade(1, 0));
    sequence.SetLink(GetGameObject());
    _sequence = sequence;
}

TutorEffectView::TutorEffectView(std::shared_ptr<Engine::GameObject> pointerTemplate, Engine::Transform& parent,
                                 const ITutorEffectPlaces& places)
    : _template(std::move(pointerTemplate)), _parent(parent), _places(places) {}

TutorEffectView::~TutorEffectView() {
    for (auto& [handle, pointer] : _live) {
        // A pointer may already be gone along with the pile or card view it was parented to.
        if (!pointer->IsDestroyed()) Engine::Destroy(*pointer);
    }
}

int TutorEffectView::Make(const std::optional<TutorEffectPlace>& place, bool isFirst) {
    if (!place || !_template) return 0;
    auto pointer = Engine::Instantiate(*_template, place->parent ? place->parent : &_parent);
    pointer->SetActive(true);
    pointer->GetTransform().SetPosition(place->position);
    if (auto effect = pointer->GetComponent<TutorEffect>()) effect->Play(isFirst);
    // Taken only after a pointer was made, so refused requests use up no handle.
    const int handle = _next++;
    _live.emplace(handle, std::move(pointer));
    return handle;
}

int TutorEffectView::CreateTutorEffect(ColumnType type, std::int32_t columnId, bool isFirst) {
    return Make(_places.TopCardOrColumn(type, columnId), isFirst);
}

int TutorEffectView::CreateTutorEffectOnCard(std::int32_t cardIndex) {
    return Make(_places.Card(cardIndex), false);
}

int TutorEffectView::CreateTutorEffectForEmptyColumn(ColumnType type, std::int32_t columnId) {
    return Make(_places.Column(type, columnId), false);
}

void TutorEffectView::DestroyTutorEffect(int handle) {
    auto it = _live.find(handle);
    if (it == _live.end()) return;
    if (!it->second->IsDestroyed()) Engine::Destroy(*it->second);
    _live.erase(it);
}

Engine::GameObject* TutorEffectView::Pointer(int handle) const {
    auto it = _live.find(handle);
    return it == _live.end() ? nullptr : it->second.get();
}

}  // namespace Harrowdeck::Session::Views
