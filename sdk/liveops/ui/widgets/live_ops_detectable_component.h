#pragma once
// LiveOpsDetectableComponent: marks a live-ops view with an id so that the
// host can find it (the play button, "play_button"). Live instances are
// listed in creation order; the first with the id answers.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

namespace LiveOps::Scripts::Runtime::UI {

class LiveOpsDetectableComponent : public Engine::Behaviour {
public:
    static constexpr const char* PlayButton = "play_button";

    std::string _id;

    LiveOpsDetectableComponent() = default;
    LiveOpsDetectableComponent(const LiveOpsDetectableComponent& other) : Engine::Behaviour(other), _id(other._id) {}
    ~LiveOpsDetectableComponent() override { Forget(); }

    // The component M on the object of the first live instance with `id`;
    // null when there is none or that object has no M.
    template <typename M>
    [[nodiscard]] static std::shared_ptr<M> GetComponent(const std::string& id) {
        for (auto* instance : Instances()) {
            if (instance->_id != id) continue;
            auto* object = instance->GameObjectOrNull();
            return object ? object->template GetComponent<M>() : nullptr;
        }
        return nullptr;
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Forget();
    static std::vector<LiveOpsDetectableComponent*>& Instances();
};

}  // namespace LiveOps::Scripts::Runtime::UI
