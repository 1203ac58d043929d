/*
 * Answers what the groups above an object add up to by climbing its Transform parents on every
 * call. Alpha goes through a list that can be kept and evaluated later, while the two flags are
 * read during the climb.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"

namespace Engine::UI {
namespace {

template <typename F>
void WalkGroups(const GameObject& object, F visit) {
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        for (const auto& group : t->GetGameObject().GetComponents<CanvasGroup>()) {
            // Tested before ignoreParentGroups, so a disabled group cannot end the climb.
            if (!group->IsActiveAndEnabled()) continue;
            visit(*group);
            if (group->ignoreParentGroups) return;
        }
    }
}

}  // namespace

float CanvasGroup::GroupAlpha(const GameObject& object) {
    return AlphaOf(GroupsOver(object));
}

std::vector<const CanvasGroup*> CanvasGroup::GroupsOver(const GameObject& object) {
    std::vector<const CanvasGroup*> groups;
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        for (const auto& group : t->GetGameObject().GetComponents<CanvasGroup>())
            if (group->IsActiveAndEnabled()) groups.push_back(group.get());
    }
    // These pointers own nothing, so a kept list goes stale once a group is destroyed, switched or
    // reparented.
    return groups;
}

float CanvasGroup::AlphaOf(std::span<const CanvasGroup* const> groups) {
    float a = 1;
    for (const CanvasGroup* group : groups) {
        a *= group->alpha;
        // Breaks after multiplying: alphas 0.5, 0.8 (ignoring parents), 0.1 give 0.4. An empty
        // list gives 1.
        if (group->ignoreParentGroups) break;
    }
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
