/*
 * Sizes, tints and assigns materials to one field picture, and leaves motion to an animation
 * object picked by type. Init has to run first: it finds the picture and stores the settings and
 * field that the rest reads, and without a field CalculateSizeDelta returns at once. The scales
 * handed to the animations come from the size CalculateSizeDelta last set, so sizing comes before
 * building tweens.
 */
#include "sdk/events/types/preparation/ui/field/event_preparation_item.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "sdk/events/types/preparation/ui/field/event_preparation_field.h"
#include "sdk/events/types/preparation/ui/field/preparation_animation_constants.h"

namespace Quillfern::Event::Preparation {

void EventPreparationItem::FindParts() {
    // Inactive objects are searched too, because the container runs Init before it activates a new
    // item.
    if (!_image) _image = GetGameObject().GetComponentInChildren<Engine::UI::Image>(Engine::IncludeInactive::Yes).get();
}

Engine::UI::RectTransform& EventPreparationItem::RectTransform() const {
    return static_cast<Engine::UI::RectTransform&>(GetTransform());
}

Engine::UI::RectTransform* EventPreparationItem::ImageRectTransform() const {
    // A picture on the item's own object shares the item's rectangle, so null tells callers to use
    // that one and not size it twice.
    if (!_image || &_image->GetGameObject() == &GetGameObject()) return nullptr;
    return &_image->Rect();
}

void EventPreparationItem::Init(const EventPreparationItemSettings& settings, EventPreparationField& field,
                                EventPreparationPicture sprite) {
    FindParts();
    _settings = settings;
    _field = &field;
    // Same red, green and blue with zero alpha, so a fade to it changes the opacity and not the
    // tint.
    _colorClear = settings.Color();
    _colorClear.a = 0;
    if (_image) _image->SetSprite(std::move(sprite));
    switch (settings.Animation()) {
        case AnimationType::Lighting:
            _animation = std::make_unique<EventPreparationItemAnimationLighting>(*this);
            break;
        case AnimationType::Object:
            _animation = std::make_unique<EventPreparationItemAnimationObject>(*this);
            break;
        default:
            // Also drops the animation of an earlier Init; callers of Animation() must check for
            // null.
            _animation.reset();
            break;
    }
}

void EventPreparationItem::CalculateSizeDelta() {
    if (!_field) return;
    const float k = _field->BgScaleFactor();
    auto& rect = RectTransform();
    Engine::Vector2 size{};
    switch (_settings.Size()) {
        case SizeType::Original: {
            rect.SetPivot({0, 0});
            rect.SetAnchors({0, 0}, {0, 0});
            Engine::Vector2 pixels = _settings.OriginalSize();
            // The sprite's own size steps in when both sides are near zero: a 200 by 100 sprite at
            // k = 0.5 gives 100 by 50. Without a sprite the size stays zero.
            if (std::abs(pixels.x) < 1e-5f && std::abs(pixels.y) < 1e-5f) {
                pixels = {};
                if (_image && _image->Sprite())
                    pixels = {_image->Sprite()->GetRect().width, _image->Sprite()->GetRect().height};
            }
            size = pixels * k;
            rect.SetSizeDelta(size);
            rect.SetAnchoredPosition(_settings.Position() * k);
            break;
        }
        case SizeType::FullField:
            // Taken from a laid-out rectangle, so k is not applied, here or for FullScreen.
            size = _field->CenterRectTransform().Size();
            rect.SetSizeDelta(size);
            break;
        case SizeType::FullFieldLandscape:
            size = _field->LandscapeSize() * k;
            rect.SetSizeDelta(size);
            break;
        case SizeType::FullScreen:
            size = _field->RectTransform().Size();
            rect.SetSizeDelta(size);
            break;
    }
    if (auto* picture = ImageRectTransform()) picture->SetSizeDelta(size);
}

void EventPreparationItem::SetAlpha(float value) {
    if (!_image) return;
    auto c = _image->GetColor();
    c.a = value;
    _image->SetColor(c);
}

void EventPreparationItem::ResetColor() {
    if (_image) _image->SetColor(_settings.Color());
}

EventPreparationItem::Scales EventPreparationItem::GetScalesForAnimations() const {
    const auto* picture = ImageRectTransform();
    const auto size = (picture ? *picture : RectTransform()).SizeDelta();
    // A 100 by 200 picture has s = 100, so 8 more units give a swell of 1.08 and 3 fewer a dip of
    // 0.97; the longer side then grows by 16.
    const float s = std::min(size.x, size.y);
    // An item without a size keeps scale 1 instead of dividing by zero.
    if (s <= 0) return {{1, 1, 1}, {1, 1, 1}};
    const float swell = 1 + AnimationConstants::ItemAdditionalSize1 / s;
    const float dip = 1 + AnimationConstants::ItemAdditionalSize2 / s;
    return {{swell, swell, 1}, {dip, dip, 1}};
}

const MaterialPtr& EventPreparationItem::GetMaterial() const {
    // The function returns a reference, so the empty result needs an object that outlives the
    // call.
    static const MaterialPtr none;
    if (!_image) return none;
    auto renderer = _image->GetGameObject().GetComponent<EventPreparationMaterialRenderer>();
    return renderer ? renderer->GetMaterial() : none;
}

void EventPreparationItem::SetMaterial(const MaterialPtr& material) {
    if (_image) MaterialRendererOf(*_image).SetMaterial(material);
}

}  // namespace Quillfern::Event::Preparation
