#pragma once
// EventPreparationItem: one decoration item on the field, a picture placed
// and sized by its settings in background pixels times the field's
// BgScaleFactor, coloured by its settings, drawn through a material when a
// lighting covers it. Made from the container's item template; its picture
// is the template's image (the first one below the item).

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/vector.h"
#include "sdk/events/types/preparation/assets/event_preparation_items_settings.h"
#include "sdk/events/types/preparation/ui/field/event_preparation_item_animation.h"
#include "sdk/events/types/preparation/ui/field/event_preparation_material.h"

namespace Engine::UI {
class Image;
class RectTransform;
}  // namespace Engine::UI

namespace Quillfern::Event::Preparation {

class EventPreparationField;

class EventPreparationItem : public Engine::Behaviour {
public:
    EventPreparationItem() = default;
    // A copy finds its own picture.
    EventPreparationItem(const EventPreparationItem& other) : Engine::Behaviour(other) {}
    EventPreparationItem& operator=(const EventPreparationItem&) = delete;

    // Keeps the settings and field, sets the picture and makes the animation
    // of the settings' type (none for an unknown type).
    void Init(const EventPreparationItemSettings& settings, EventPreparationField& field,
              EventPreparationPicture sprite);
    // Sizes and places the item for the field's current scale.
    void CalculateSizeDelta();
    // Keeps the picture's colour, replaces its alpha.
    void SetAlpha(float value);
    // The picture takes the settings colour.
    void ResetColor();
    // The swell and dip scales: the shorter side of the picture grows by 8
    // or shrinks by 3 units, the aspect kept.
    struct Scales {
        Engine::Vector3 Swell;
        Engine::Vector3 Dip;
    };
    [[nodiscard]] Scales GetScalesForAnimations() const;

    [[nodiscard]] const EventPreparationItemSettings& Settings() const { return _settings; }
    [[nodiscard]] EventPreparationField* Field() const { return _field; }
    [[nodiscard]] Engine::Color ColorClear() const { return _colorClear; }
    [[nodiscard]] const MaterialPtr& GetMaterial() const;
    void SetMaterial(const MaterialPtr& material);
    [[nodiscard]] Engine::UI::RectTransform& RectTransform() const;
    [[nodiscard]] Engine::UI::Image* Image() const { return _image; }
    // The picture's rectangle; null when the picture is the item itself.
    [[nodiscard]] Engine::UI::RectTransform* ImageRectTransform() const;
    // Null for an item of unknown animation type.
    [[nodiscard]] EventPreparationItemAnimationBase* Animation() const { return _animation.get(); }

private:
    void FindParts();
    EventPreparationItemSettings _settings;
    EventPreparationField* _field = nullptr;
    Engine::UI::Image* _image = nullptr;
    Engine::Color _colorClear = Engine::Color::Clear();
    std::unique_ptr<EventPreparationItemAnimationBase> _animation;
};

}  // namespace Quillfern::Event::Preparation
