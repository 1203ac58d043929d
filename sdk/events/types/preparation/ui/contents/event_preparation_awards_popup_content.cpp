/*
 * Drives three child objects, a loading mark, a no-internet mark and an image, from one
 * asynchronous sprite request. Awake resolves the parts and the award, OnEnable resets the view
 * and starts the routine, and the routine's answer ends in OnSprite. _isLoading spans the time
 * from the enable to the answer and keeps requests from overlapping.
 */
#include "sdk/events/types/preparation/ui/contents/event_preparation_awards_popup_content.h"

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/template_parts.h"
#include "engine/ui/image.h"
#include "sdk/events/core/awards/sub_controller_awards.h"
#include "sdk/events/types/preparation/controller/event_preparation_controller.h"
#include "sdk/events/types/preparation/ui/contents/event_preparation_ui_services.h"

namespace Quillfern::Event::Preparation {

namespace {

void SetActive(Engine::GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

}  // namespace

// Part pointers and the two state flags are left at their defaults, since they belong to the
// source's own children and request; Awake finds the copy's parts.
EventPreparationAwardsPopupContent::EventPreparationAwardsPopupContent(const EventPreparationAwardsPopupContent& other)
    : Engine::Behaviour(other),
      _awardsController(other._awardsController),
      _awardId(other._awardId),
      HasAwardId(other.HasAwardId) {}

void EventPreparationAwardsPopupContent::Awake() {
    _loading = Engine::FindPartObject(*this, "Loading");
    _noInternet = Engine::FindPartObject(*this, "NoInternet");
    _image = Engine::FindPart<Engine::UI::Image>(*this, "Image");
    if (_awardsController == nullptr) _awardsController = PreparationAwards();
    // The flag, not the number, tells whether an award was chosen, so an id of 0 set beforehand is
    // kept.
    if (!HasAwardId) {
        if (auto* controller = EventPreparationController::Instance()) {
            _awardId = controller->Ui.FirstAwardId;
            HasAwardId = true;
        }
    }
}

void EventPreparationAwardsPopupContent::OnEnable() {
    SetActive(_loading, true);
    SetActive(_noInternet, false);
    if (_image != nullptr) _image->GetGameObject().SetActive(false);
    if (_isLoading) return;
    _isLoading = true;
    StartRoutine(RequestNextFrame());
}

void EventPreparationAwardsPopupContent::OnDisable() {
    _isDisabled = true;
}

Engine::Routine EventPreparationAwardsPopupContent::RequestNextFrame() {
    co_await Engine::Wait::NextFrame();
    // The answer may come after this component is gone, so the callback holds a handle and drops
    // the answer when it no longer resolves.
    Engine::Handle<EventPreparationAwardsPopupContent> self(*this);
    auto answer = [self](bool success, const Events::Core::AwardSprite& sprite) {
        if (auto content = self.Get()) content->OnSprite(success, sprite);
    };
    if (_awardsController == nullptr) {
        answer(false, nullptr);
        co_return;
    }
    _awardsController->GetAwardSprite(_awardId, answer);
}

void EventPreparationAwardsPopupContent::OnSprite(bool success, const Events::Core::AwardSprite& sprite) {
    // Cleared before the disabled check, so a late answer still ends the pending state.
    _isLoading = false;
    if (_isDisabled) return;
    SetActive(_loading, false);
    if (success && sprite) {
        SetActive(_noInternet, false);
        if (_image != nullptr) {
            _image->GetGameObject().SetActive(true);
            _image->SetSprite(sprite);
        }
        return;
    }
    SetActive(_noInternet, true);
    if (_image != nullptr) _image->GetGameObject().SetActive(false);
}

}  // namespace Quillfern::Event::Preparation
