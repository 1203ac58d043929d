#pragma once
// EventPreparationAwardsPopupContent: the picture of the award the finish-win
// popup announces (the UI sub-controller's FirstAwardId), inside the
// popup's content block. Parts by name: "Loading", "NoInternet" and "Image".
//
// Each enable shows the loading part and hides the other two; unless a
// request is pending it asks the awards service for the picture one frame
// later. The answer hides the loading part and shows the picture, or the
// no-internet part when there is none. Once disabled the content ignores
// answers for good (each popup makes its own copy, so a copy that is shown
// again does not arise there). Main thread only.

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/routine.h"
#include "sdk/events/core/awards/i_event_awards_service.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Image;
}
namespace Quillfern::Events::Core {
class SubControllerAwards;
}

namespace Quillfern::Event::Preparation {

class EventPreparationAwardsPopupContent : public Engine::Behaviour {
public:
    // Taken from the type's controller on creation, unless set before.
    Events::Core::SubControllerAwards* _awardsController = nullptr;
    std::uint32_t _awardId = 0;
    bool HasAwardId = false;

    EventPreparationAwardsPopupContent() = default;
    EventPreparationAwardsPopupContent(const EventPreparationAwardsPopupContent& other);
    EventPreparationAwardsPopupContent& operator=(const EventPreparationAwardsPopupContent&) = delete;

    [[nodiscard]] bool IsLoading() const { return _isLoading; }
    [[nodiscard]] bool IsDisabled() const { return _isDisabled; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine RequestNextFrame();
    void OnSprite(bool success, const Events::Core::AwardSprite& sprite);

    Engine::GameObject* _loading = nullptr;
    Engine::GameObject* _noInternet = nullptr;
    Engine::UI::Image* _image = nullptr;
    bool _isDisabled = false;
    bool _isLoading = false;
};

}  // namespace Quillfern::Event::Preparation
