#pragma once
// The tutor pointer: a small pointer over a card or a pile that fades in and
// out once (after a 0.5 s lead-in for the first of a series). The tutorial
// and the hint presentation ask for pointers by pile or card; the table
// says where those stand.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/core/vector.h"
#include "game/session/tutorial/tutorial_hint_view.h"

namespace Engine {
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Harrowdeck::Session::Views {

// The animation on the pointer's template; it fades the sprite renderers of
// its object and children.
class TutorEffect : public Engine::Behaviour {
public:
    static constexpr float LeadIn = 0.5f;
    float _fadeTime = 0.35f;
    float _holdTime = 0.6f;

    // Fades in, holds and fades out; `isFirst` waits the lead-in first.
    void Play(bool isFirst);
    void Stop();
    [[nodiscard]] bool IsPlaying() const { return _sequence.IsActive(); }

private:
    void SetAlpha(float alpha);
    Engine::Anim::Tween _sequence;
};

// Where a pointer goes: a world position, and the view it follows (a pile's
// or a card's), or none for the pointer view's own parent.
struct TutorEffectPlace {
    Engine::Vector3 position{};
    Engine::Transform* parent = nullptr;
};

// Where the table's piles and cards stand.
class ITutorEffectPlaces {
public:
    virtual ~ITutorEffectPlaces() = default;
    // Over the pile's top card, or the pile itself when it is empty; none for
    // an unknown pile.
    [[nodiscard]] virtual std::optional<TutorEffectPlace> TopCardOrColumn(ColumnType type, std::int32_t id) const = 0;
    [[nodiscard]] virtual std::optional<TutorEffectPlace> Column(ColumnType type, std::int32_t id) const = 0;
    // Over a card, by its index in the game's card list.
    [[nodiscard]] virtual std::optional<TutorEffectPlace> Card(std::int32_t cardIndex) const = 0;
};

// Makes pointers from a template under the place's view (else `parent`);
// handles start at 1, and 0 means no pointer was made (unknown place).
class TutorEffectView final : public ITutorEffectView {
public:
    TutorEffectView(std::shared_ptr<Engine::GameObject> pointerTemplate, Engine::Transform& parent,
                    const ITutorEffectPlaces& places);
    ~TutorEffectView() override;

    int CreateTutorEffect(ColumnType type, std::int32_t columnId, bool isFirst) override;
    int CreateTutorEffectOnCard(std::int32_t cardIndex) override;
    int CreateTutorEffectForEmptyColumn(ColumnType type, std::int32_t columnId) override;
    void DestroyTutorEffect(int handle) override;

    [[nodiscard]] std::size_t LiveCount() const { return _live.size(); }
    [[nodiscard]] Engine::GameObject* Pointer(int handle) const;

private:
    int Make(const std::optional<TutorEffectPlace>& place, bool isFirst);

    std::shared_ptr<Engine::GameObject> _template;
    Engine::Transform& _parent;
    const ITutorEffectPlaces& _places;
    std::map<int, std::shared_ptr<Engine::GameObject>> _live;
    int _next = 1;
};

}  // namespace Harrowdeck::Session::Views
