#pragma once
// The flight of gift icons onto the prize places of a leaderboard: one item
// per entry flies from this component's place to the entry's gift, all of
// them landing together, each shrinking and fading as it arrives, while the
// entry plays its gift's appear and scale animations. The items live until
// the sequence's last callback. The caller plays the sequence and may append
// to it.
//
// The item template's parts: "Gift" (an image) and "Shadow"; a Canvas and a
// CanvasGroup on its root.

#include <memory>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/core/vector.h"

namespace Engine {
class GameObject;
class Sprite;
}  // namespace Engine
namespace Engine::UI {
class Canvas;
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace Engine::UI

namespace Quillfern::Tournaments {

// What a leaderboard entry offers the flight (its gift's art, place and
// animations).
class IFlyGiftEntry {
public:
    virtual ~IFlyGiftEntry() = default;
    [[nodiscard]] virtual std::shared_ptr<Engine::Sprite> GetGiftAvatarSprite() const = 0;
    // The world position of the centre of the entry's gift rectangle.
    [[nodiscard]] virtual Engine::Vector3 GetGiftPosition() const = 0;
    virtual void AppendGiftAppearAnimation(Engine::Anim::Sequence& sequence) = 0;
    virtual void AppendGiftScaleAnimation(Engine::Anim::Sequence& sequence) = 0;
};

class TournamentsFlyGiftAnimationItem final : public Engine::Behaviour {
public:
    TournamentsFlyGiftAnimationItem() = default;
    TournamentsFlyGiftAnimationItem(const TournamentsFlyGiftAnimationItem& other) : Engine::Behaviour(other) {}
    TournamentsFlyGiftAnimationItem& operator=(const TournamentsFlyGiftAnimationItem&) = delete;

    [[nodiscard]] Engine::UI::RectTransform* Rt();
    [[nodiscard]] Engine::UI::CanvasGroup* CanvasGroup();
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite);
    void SetShadowState(bool on);
    // Overrides the sorting exactly when `order` is at least 0.
    void SetSortingOrder(int order);

private:
    void Bind();

    Engine::UI::RectTransform* _rectTransform = nullptr;
    Engine::UI::Image* _giftImage = nullptr;
    Engine::GameObject* _shadow = nullptr;
    Engine::UI::CanvasGroup* _canvasGroup = nullptr;
    Engine::UI::Canvas* _canvas = nullptr;
    bool _bound = false;
};

class TournamentsFlyGiftAnimation final : public Engine::Behaviour {
public:
    TournamentsFlyGiftAnimation() = default;
    TournamentsFlyGiftAnimation(const TournamentsFlyGiftAnimation& other)
        : Engine::Behaviour(other), _itemTemplate(other._itemTemplate) {}
    TournamentsFlyGiftAnimation& operator=(const TournamentsFlyGiftAnimation&) = delete;

    std::shared_ptr<Engine::GameObject> _itemTemplate;

    // `entries` must outlive the sequence. Item i sorts at `sortingOrder` + i, the last entry's
    // item carries the shadow; for three entries all land at 0.8 s.
    [[nodiscard]] Engine::Anim::Sequence CreateFlyAnimation(const std::vector<IFlyGiftEntry*>& entries,
                                                            int sortingOrder);
    [[nodiscard]] std::size_t ItemCount() const { return _items.size(); }

private:
    std::vector<std::shared_ptr<Engine::GameObject>> _items;
};

}  // namespace Quillfern::Tournaments
