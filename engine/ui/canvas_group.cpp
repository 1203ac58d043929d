#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"

namespace Engine::UI {
namespace {

template <typename F>
void WalkGroups(const GameObject& object, F visit) {
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        for (const auto& group : t->GetGameObject().GetComponents<CanvasGroup>()) {
            if (!group->IsActiveAndEnabled()) continue;
            visit(*group);
            if (group->ignoreParentGroups) return;
        }
    }
}

}  // namespace

float CanvasGroup::GroupAlpha(const GameObject& object) {
    float a = 1;
    WalkGroups(object, [&](const CanvasGroup& g) { a *= g.alpha; });
    return a;
}

bool CanvasGroup::IsInteractable(const GameObject& object) {
    bool ok = true;
    WalkGroups(object, [&](const CanvasGroup& g) { ok = ok && g.interactable; });
    return ok;
}

bool CanvasGroup::BlocksRaycasts(const GameObject& object) {
    bool ok = true;
    WalkGroups(object, [&](const CanvasGroup& g) { ok = ok && g.blocksRaycasts; });
    return ok;
}

}  // namespace Engine::UI
