#pragma once
// EventPreparationField: the scene's background picture scaled to the
// screen, with a side picture left and right on tablets. On phones the
// whole background covers the field; on tablets its landscape part (the
// part that must stay visible) fits the field's tighter dimension.
// BgScaleFactor, the field units per background pixel, sizes and places
// every decoration item. Main thread only.

#include "engine/core/behaviour.h"
#include "engine/core/vector.h"
#include "sdk/events/types/preparation/assets/event_preparation_items_settings.h"
#include "sdk/events/types/preparation/ui/field/event_preparation_material.h"

namespace Engine::UI {
class CanvasScaler;
class Image;
class RectTransform;
}  // namespace Engine::UI

namespace Quillfern::Event::Preparation {

class EventPreparationField : public Engine::Behaviour {
public:
    // Parts; when null they are found below the field by the names
    // "Center", "LeftSide" and "RightSide" (each an image).
    Engine::UI::Image* _centerImage = nullptr;
    Engine::UI::Image* _leftSideImage = nullptr;
    Engine::UI::Image* _rightSideImage = nullptr;

    EventPreparationField() = default;
    // A copy finds its own parts.
    EventPreparationField(const EventPreparationField& other) : Engine::Behaviour(other) {}
    EventPreparationField& operator=(const EventPreparationField&) = delete;

    // Sets the pictures (a missing side picture leaves that side empty and
    // hidden), keeps `landscapeSize` and lays the field out.
    void Init(EventPreparationPicture centerSprite, EventPreparationPicture leftSideSprite,
              EventPreparationPicture rightSideSprite, Engine::Vector2 landscapeSize);
    void ConfigureFieldLayout();
    void OnOrientationChanged() { ConfigureFieldLayout(); }
    // Gives the background and both sides `material` (null: none).
    void SetMaterial(const MaterialPtr& material);
    [[nodiscard]] const MaterialPtr& GetMaterial() const;

    [[nodiscard]] Engine::UI::RectTransform& RectTransform() const;
    [[nodiscard]] Engine::UI::RectTransform& CenterRectTransform() const;
    [[nodiscard]] Engine::Vector2 LandscapeSize() const { return _landscapeSize; }
    [[nodiscard]] float BgScaleFactor() const { return _bgScaleFactor; }
    void SetBgScaleFactor(float value) { _bgScaleFactor = value; }

private:
    void FindParts();
    Engine::Vector2 _landscapeSize{};
    Engine::UI::CanvasScaler* _canvasScaler = nullptr;
    float _bgScaleFactor = 1;
};

}  // namespace Quillfern::Event::Preparation
