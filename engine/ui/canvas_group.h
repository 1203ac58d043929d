#pragma once
// CanvasGroup: alpha, interactable and ray-cast blocking for a whole subtree.
// Groups combine up the hierarchy (alpha multiplies, interactable and
// blocksRaycasts must hold in every group) until a group that ignores its
// parent groups.

#include <span>
#include <vector>

#include "engine/core/behaviour.h"

namespace Engine {
class GameObject;
}

namespace Engine::UI {

class CanvasGroup : public Behaviour {
public:
    float alpha = 1;
    bool interactable = true;
    // False lets ray casts pass through the subtree's graphics.
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    [[nodiscard]] static float GroupAlpha(const GameObject& object);
    // The enabled groups on `object` and up the hierarchy, nearest first,
    // all of them (whether one ignores its parents is read by AlphaOf).
    [[nodiscard]] static std::vector<const CanvasGroup*> GroupsOver(const GameObject& object);
    // The alpha of `groups` as GroupsOver lists them.
    [[nodiscard]] static float AlphaOf(std::span<const CanvasGroup* const> groups);
    [[nodiscard]] static bool IsInteractable(const GameObject& object);
    [[nodiscard]] static bool BlocksRaycasts(const GameObject& object);
};

}  // namespace Engine::UI
